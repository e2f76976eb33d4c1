/*
 * Picks the alert's message key by the URL scheme and shows an untitled alert with one localised
 * OK button. Schemes outside the table, including "HTTP" in capitals since the lookup is
 * case-sensitive, get the general message. Once shown, the alert belongs to the view that shows
 * it.
 */
#include "HandOffRefusedAlert.h"

#include <QHash>

#include "AlertView.h"
#include "platform/foundation/Strings.h"

namespace ui {
namespace {

// The alert's message by the URL's scheme.
const QHash<QString, QString> kMessagesByScheme{
    {QStringLiteral("http"), QStringLiteral("HandOffRefusedWebPage")},
    {QStringLiteral("https"), QStringLiteral("HandOffRefusedWebPage")},
    {QStringLiteral("mailto"), QStringLiteral("HandOffRefusedEmail")}};

} // namespace

void HandOffRefusedAlert::show(const QString& scheme) {
    const QString message = kMessagesByScheme.value(scheme, QStringLiteral("HandOffRefused"));
    (new AlertView(QString(), foundation::Strings::localized(message), QString(),
                   {foundation::Strings::localized(QStringLiteral("Ok"))}))
        ->show();
}

} // namespace ui
