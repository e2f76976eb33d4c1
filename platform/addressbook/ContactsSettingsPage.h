#pragma once

// The app's page in the system settings, as a window of its own: the app's access to the contacts
// with a switch that gives it back or takes it away. The switch shows the answer the store keeps
// (off while none is kept); flipping it stores the new answer and leaves the contacts as they are.
// Escape and Ctrl+W close the page. GUI thread only.

#include "platform/ui/SettingsPage.h"
#include "platform/ui/View.h"

namespace ui {
class Label;
class Switch;
} // namespace ui

namespace addressbook {

class ContactsSettingsPage final : public ui::View, public ui::SettingsPage {
    Q_OBJECT

public:
    static inline const QString kWindowTitle = QStringLiteral("Innstillinger");
    static inline const QString kContactsTitle = QStringLiteral("Kontakter");

    ContactsSettingsPage();

    void open() override;

    ui::Label* contactsLabel() const { return m_contactsLabel; }
    ui::Switch* accessSwitch() const { return m_accessSwitch; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addContactsRow(qreal top);
    void showStoredAnswer();
    void accessSwitched();

    ui::Label* m_contactsLabel = nullptr;
    ui::Switch* m_accessSwitch = nullptr;
};

} // namespace addressbook
