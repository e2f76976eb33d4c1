#include "ClientEventUtils.h"

#include <QUrl>

#include "app/AppDelegate.h"
#include "client/logging/SharedClientLogger.h"
#include "client/model/Entry.h"
#include "client/model/Logo.h"
#include "client/model/StreetAddress.h"
#include "client/phone/Phonenumber.h"
#include "details/contacts/SaveContactController.h"
#include "lib/QVString.h"
#include "lib/QVUrlHelper.h"
#include "maps/DirectionsController.h"
#include "maps/MapEntry.h"
#include "maps/MapPhoneController.h"
#include "platform/ui/Application.h"

namespace {

const QString kHomeCountryLetters = QStringLiteral("NO");
constexpr qsizetype kNationalNumberLength = 8;
const QString kWebScheme = QStringLiteral("http");

// What an address from a reply may open for a contact point of the type: a web page, and for
// Skype its own "skype:" address too. No other app is started through a reply's address.
bool hasSchemeOfType(const QString& openable, ContactPointType type) {
    const QString scheme = QUrl(openable).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           (type == ContactPointTypeSkype && scheme == QLatin1String("skype"));
}

// The number as a dialler takes it: its digits and a leading "+". Separators, signs such as
// "*" and letters are left out, so nothing but a number reaches tel:. An extension after "#",
// "," or ";" is left out too, so that its digits do not make another number.
QString dialledDigits(const QString& number) {
    QString digits;
    for (const QChar character : number) {
        if (!digits.isEmpty() && QStringLiteral("#,;").contains(character))
            break;
        const bool leadingPlus = character == QLatin1Char('+') && digits.isEmpty();
        if (leadingPlus || (character >= QLatin1Char('0') && character <= QLatin1Char('9')))
            digits.append(character);
    }
    return digits;
}

} // namespace

void ClientEventUtils::logWithType(const QString& type, const QString& entryId) {
    if (QVString::notNilOrEmpty(entryId))
        SharedClientLogger::logWithType(type, entryId);
}

QString ClientEventUtils::dialledNumber(const QString& number) {
    const QString digits = dialledDigits(number);
    const std::optional<Phonenumber> phoneNumber = Phonenumber::number(digits);
    if (!phoneNumber || phoneNumber->number().isEmpty())
        return {};
    // A country code in front of a short number would make another number of it.
    if (!Phonenumber::numberIsPrefixed(digits) && phoneNumber->number().size() != kNationalNumberLength)
        return digits;
    return phoneNumber->fullNumberWithCountryCode(kHomeCountryLetters, true);
}

void ClientEventUtils::callNumber(const QString& number, const QString& entryId) {
    logWithType(QStringLiteral("call"), entryId);
    const QString dialled = dialledNumber(number);
    if (!dialled.isEmpty())
        QVUrlHelper::callNumber(dialled);
}

void ClientEventUtils::textMessageTo(const QString& number, const QString& entryId) {
    logWithType(QStringLiteral("msg"), entryId);
    const QString recipient = dialledNumber(number);
    if (!recipient.isEmpty())
        QVUrlHelper::textMessageTo(recipient);
}

void ClientEventUtils::sendEmail(const QString& address, const QString& entryId) {
    logWithType(QStringLiteral("mail"), entryId);
    QVUrlHelper::sendEmail(address);
}

void ClientEventUtils::openUrl(const QString& url, const QString& entryId) {
    logWithType(QStringLiteral("homepage"), entryId);
    openWebAddress(url);
}

ClientEventUtils::LogoAction ClientEventUtils::makeLogoViewAction(const Logo& logo) {
    if (QVString::isNilOrEmpty(logo.webAddress))
        return {};
    return [resultId = logo.resultId, address = completedWebAddress(logo.webAddress)] {
        logWithType(QStringLiteral("logo"), resultId);
        openWebAddress(address);
    };
}

// The blanks around an address would hide its scheme.
QString ClientEventUtils::openableAddress(const QString& address) {
    return address.trimmed();
}

QString ClientEventUtils::completedWebAddress(const QString& address) {
    const QString openable = openableAddress(address);
    // A dotted name before a colon is a host with its port ("www.firma.no:8080"), not a scheme.
    const QString scheme = QUrl(openable).scheme();
    if (!scheme.isEmpty() && !scheme.contains(QLatin1Char('.')))
        return openable;
    return kWebScheme + QStringLiteral("://") + openable;
}

bool ClientEventUtils::canOpenAddress(const QString& address, ContactPointType type) {
    const QString openable = openableAddress(address);
    return hasSchemeOfType(openable, type) && ui::Application::shared().canOpenURL(QUrl(openable));
}

void ClientEventUtils::openAddress(const QString& address, ContactPointType type) {
    const QString openable = openableAddress(address);
    if (hasSchemeOfType(openable, type))
        AppDelegate::openUrl(openable);
}

void ClientEventUtils::openWebAddress(const QString& address) {
    openAddress(address, ContactPointTypeWebAddress);
}

void ClientEventUtils::pushSaveContactControllerWithEntry(const std::shared_ptr<Entry>& entry,
                                                          const QString& entryId) {
    logWithType(QStringLiteral("save"), entryId);
    AppDelegate::appDelegate()->pushNewController(new SaveContactController(entry));
}

void ClientEventUtils::pushMapControllerWithEntry(const std::optional<MapEntry>& mapEntry,
                                                  const QString& entryId) {
    logWithType(QStringLiteral("map"), entryId);
    AppDelegate::appDelegate()->pushNewController(new MapPhoneController(mapEntry));
}

void ClientEventUtils::pushDirectionControllerWith(const StreetAddress& address, const QString& entryId) {
    logWithType(QStringLiteral("direction"), entryId);
    const DirectionsPoint destination(address.coordinate, address.displayValue);
    AppDelegate::appDelegate()->pushNewController(
        DirectionsController::directionsControllerWithDestination(destination));
}
