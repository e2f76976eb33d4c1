/*
 * Builds the source action sheet and fills the caller's map from button index to source, which the
 * caller reads when the tap comes back.
 */
#include "SourceChooser.h"

#include <QPointer>

#include "platform/foundation/Strings.h"
#include "platform/ui/ActionSheet.h"

void SourceChooser::show(const QList<QVAddressBookSource>& sources, ButtonSources& buttonSources,
                         QObject* screen, ButtonHandler onButton) {
    // Cleared first, so keys from an earlier sheet cannot match a tap on this one.
    buttonSources.clear();
    QStringList titles;
    for (const QVAddressBookSource& source : sources) {
        if (source.nameOrType().isEmpty())
            continue;
        // Keys count only named sources. For sources A, an unnamed one, and B, the keys are "0"
        // for A and "1" for B.
        buttonSources.insert(QString::number(titles.size()), source);
        titles.append(source.nameOrType());
    }
    auto* chooser = new ui::ActionSheet(
        foundation::Strings::localized(QStringLiteral("MarketingContactControllerChooseSource")),
        foundation::Strings::localized(QStringLiteral("Cancel")), QString(), titles);
    chooser->setCallback(
        [guard = QPointer<QObject>(screen), chooser, onButton = std::move(onButton)](int buttonIndex) {
            if (guard)
                onButton(chooser, buttonIndex);
        });
    chooser->show();
}
