#pragma once

// The state of the navigation row's chooser sheet: the entry whose position is handed over, the
// destination name, the view the sheet was shown in and which button stands for which app. A
// chosen app gets the destination through NavigationManager. GUI thread only.

#include <memory>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include "client/model/Entry.h"
#include "platform/ui/View.h"

namespace ui {
class DialogView;
}

class ActionDetailsNavigationDataSource : public QObject {
    Q_OBJECT

public:
    using ButtonIndexAndProviderMap = QHash<QString, int>;

    using QObject::QObject;

    const std::shared_ptr<Entry>& entry() const { return m_entry; }
    void setEntry(std::shared_ptr<Entry> entry) { m_entry = std::move(entry); }
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    ui::View* view() const { return m_view; }
    void setView(ui::View* view) { m_view = view; }
    // App name -> button index of the open sheet.
    const ButtonIndexAndProviderMap& buttonIndexAndProviderMap() const { return m_buttonIndexAndProviderMap; }
    void setButtonIndexAndProviderMap(ButtonIndexAndProviderMap map) {
        m_buttonIndexAndProviderMap = std::move(map);
    }

    // Hands the destination to the app of the pressed button; nothing for cancel.
    void actionSheetDidDismissWithButtonIndex(const ui::DialogView* actionSheet, int buttonIndex);

private:
    std::shared_ptr<Entry> m_entry;
    QString m_name;
    QPointer<ui::View> m_view;
    ButtonIndexAndProviderMap m_buttonIndexAndProviderMap;
};
