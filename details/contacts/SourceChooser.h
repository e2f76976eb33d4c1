#pragma once

// The action sheet that asks which address-book source a new contact goes into, shared by the
// screens that create contacts. GUI thread only.

#include <functional>

#include <QHash>
#include <QList>
#include <QString>

#include "lib/QVAddressBookSource.h"

class QObject;

namespace ui {
class ActionSheet;
}

class SourceChooser {
public:
    // Button index text ("%d") -> the source that button stands for.
    using ButtonSources = QHash<QString, QVAddressBookSource>;
    using ButtonHandler = std::function<void(ui::ActionSheet* sheet, int buttonIndex)>;

    // Shows the sheet titled "MarketingContactControllerChooseSource" with Cancel and one button per
    // source that has a name, in order, each recorded in buttonSources. The screen hears the tapped
    // button only while it still exists.
    static void show(const QList<QVAddressBookSource>& sources, ButtonSources& buttonSources, QObject* screen,
                     ButtonHandler onButton);
};
