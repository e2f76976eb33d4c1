/*
 * Builds the optional action rows of an entry's detail page. Each factory returns no row when its
 * data is missing or the device cannot carry out the action. Otherwise it returns a DetailData
 * with an icon, a title, a value and a tap action. Tap actions capture what they need by value or
 * by shared pointer and pass the entry id on to ClientEventUtils for calling, messaging, mapping
 * or opening an address. Sharing builds a text message from the entry's fields when tapped.
 * Facebook taps prefer a profile link in the app and look up a numeric page id in the background
 * through one shared task slot.
 */
#include "ActionDetailsDataFactory.h"

#include <QRegularExpression>

#include "app/AppDelegate.h"
#include "app/alerts/DialogFactory.h"
#include "client/config/Constants.h"
#include "client/logging/SharedClientLogger.h"
#include "client/model/CompanyEntry.h"
#include "client/model/PersonEntry.h"
#include "details/actions/ClientEventUtils.h"
#include "details/actions/FacebookIdParser.h"
#include "details/actions/ModalControllerDismisser.h"
#include "details/media/VideoUtils.h"
#include "details/rows/CommonDetailsDataFactory.h"
#include "details/rows/EntryDetailsDataFactory.h"
#include "lib/QVAsyncTask.h"
#include "lib/QVString.h"
#include "lib/QVUrlHelper.h"
#include "maps/ActionDetailsNavigationDataSource.h"
#include "maps/MapEntry.h"
#include "maps/NavigationManager.h"
#include "platform/compose/MessageComposeViewController.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Application.h"

using foundation::Strings;

namespace {

// Passed to canOpenUrl at tap time to tell whether an app handles this scheme; the result picks
// the app path or the plain address path.
const QString kFacebookAppProbe = QStringLiteral("fb://");
// openFacebookUrl uses this prefix to tell links built here from addresses taken from an entry.
const QString kFacebookProfile = QStringLiteral("fb://profile/");
// detailDataWithLabel puts the encoded utm content between these two halves; the start already
// holds "?", so the path in front must carry no query of its own.
const QString kVindhovQueryStart =
    QStringLiteral("?utm_source=5775%20App%20iOS&utm_medium=Link&utm_content=");
const QString kVindhovQueryEnd = QStringLiteral("&utm_campaign=Finance%20Link");

// Icon names are passed as given, with the file extension included.
ui::Image icon(const char* name) {
    return ui::Image::named(QString::fromLatin1(name));
}

DetailData row(const char* iconName, const QString& title, const QString& value, DetailData::Action action) {
    return DetailData::dataWithIcon(icon(iconName), title, value, std::move(action));
}

// Non-empty parts joined by single blanks.
QString joined(const QStringList& parts) {
    QStringList present;
    for (const QString& part : parts) {
        if (!part.isEmpty())
            present.append(part);
    }
    // For example, street "Storgata", house number "1" and an empty entrance give "Storgata 1";
    // all parts empty give an empty string.
    return present.join(QLatin1Char(' '));
}

bool isPageId(const QString& id) {
    // The pattern needs at least one character and only digits, so "" and "abc123" both fail; the
    // static expression is compiled once.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(id).hasMatch();
}

} // namespace

ActionDetailsDataFactory::Row ActionDetailsDataFactory::callNumberDetailWithNumber(const QString& number,
                                                                                   const QString& title,
                                                                                   const QString& entryId) {
    // The row is hidden when there is no number or the device cannot place calls.
    if (number.isEmpty() || !QVUrlHelper::canCall())
        return std::nullopt;
    // An empty title falls back to a localized default before it is filled into the
    // "CallNumberTitle" text.
    const QString shownTitle = title.isEmpty() ? Strings::localized("CallNumberDefaultTitle") : title;
    return row("icon_phone_green_circle.png",
               foundation::Format::fill(Strings::localized("CallNumberTitle"), {shownTitle}), number,
               [dialled = trimmedNumber(number), entryId](ui::View*) {
                   ClientEventUtils::callNumber(dialled, entryId);
               });
}

ActionDetailsDataFactory::Row ActionDetailsDataFactory::sendMessageDetailWithNumber(const QString& number,
                                                                                    const QString& entryId) {
    // The same rule as for calls, checked against the texting capability.
    if (number.isEmpty() || !QVUrlHelper::canText())
        return std::nullopt;
    return row("icon_message_green.png", Strings::localized("SendMessageTitle"), number,
               [recipient = trimmedNumber(number), entryId](ui::View*) {
                   ClientEventUtils::textMessageTo(recipient, entryId);
               });
}

ActionDetailsDataFactory::Row ActionDetailsDataFactory::sendMailDetailWithAddress(const QString& address,
                                                                                  const QString& entryId) {
    // Only an empty address hides the row; no capability is checked here.
    if (address.isEmpty())
        return std::nullopt;
    return row("icon_email.png", Strings::localized("SendEmailTitle"), address,
               [address, entryId](ui::View*) { ClientEventUtils::sendEmail(address, entryId); });
}

ActionDetailsDataFactory::Row ActionDetailsDataFactory::showHomePageDetailWithUrl(const QString& url,
                                                                                  const QString& displayValue,
                                                                                  const QString& entryId) {
    // The shared builder may already return no row; a row it returns without an action is dropped
    // as well.
    Row row = CommonDetailsDataFactory::detailDataFrom(url, displayValue, QStringLiteral("icon_homepage.png"),
                                                       Strings::localized("ShowHomePageTitle"), entryId);
    // Offered only for a page the device opens.
    if (row && !row->action)
        return std::nullopt;
    return row;
}

ActionDetailsDataFactory::Row ActionDetailsDataFactory::showVideoDetailWithUrl(const QString& url,
                                                                               const QString& entryId) {
    if (!VideoUtils::canShowVideoUrl(url))
        return std::nullopt;
    // No value text is shown; VideoUtils decided above whether the address can be played.
    return row("icon_play.png", Strings::localized("ShowVideoTitle"), QString(),
               [url, entryId](ui::View*) { VideoUtils::sharedInstance().showVideoUrl(url, entryId); });
}

ActionDetailsDataFactory::Row ActionDetailsDataFactory::showAddressInMap(const StreetAddress& address,
                                                                         const QString& entryId) {
    // Both map rows need a valid coordinate; the displayed address alone is not enough.
    if (!address.hasValidCoordinate())
        return std::nullopt;
    // The pin shows the street line as its title and the postcode line under it, and carries no
    // entry object.
    const MapEntry pin(joined({address.street, address.houseNumber, address.entrance}),
                       joined({address.postCode, address.postArea}), address.coordinate, nullptr);
    return row("icon_map.png", Strings::localized("ShowInMapTitle"), address.displayValue,
               [pin, entryId](ui::View*) { ClientEventUtils::pushMapControllerWithEntry(pin, entryId); });
}

ActionDetailsDataFactory::Row
ActionDetailsDataFactory::showDirectionsFromHereToAddress(const StreetAddress& address,
                                                          const QString& entryId) {
    if (!address.hasValidCoordinate())
        return std::nullopt;
    // The localized subtitle gets the address's display value filled in.
    return row(
        "icon_directions.png", Strings::localized("DirectionsFromHereTitle"),
        foundation::Format::fill(Strings::localized("DirectionsFromHereSubTitle"), {address.displayValue}),
        [address, entryId](ui::View*) { ClientEventUtils::pushDirectionControllerWith(address, entryId); });
}

ActionDetailsDataFactory::Row ActionDetailsDataFactory::navigateEntryId(
    const QString& /*entryId*/, const std::shared_ptr<ActionDetailsNavigationDataSource>& navDatasource) {
    // All four checks must pass; the entry id parameter is not used, and openNavigation takes the
    // id from the data source's entry.
    if (!navDatasource || !navDatasource->entry() || !navDatasource->entry()->hasValidCoordinate() ||
        NavigationManager::supportedNavigationSchemes().isEmpty())
        return std::nullopt;
    return row("icon_nav_app.png", Strings::localized("NavigationTitle"),
               Strings::localized("NavigationSubTitle"),
               [navDatasource](ui::View* rowView) { openNavigation(navDatasource, rowView); });
}

void ActionDetailsDataFactory::openNavigation(
    const std::shared_ptr<ActionDetailsNavigationDataSource>& navDatasource, ui::View* rowView) {
    // The scheme list is read again at tap time. Exactly one scheme opens directly; none or
    // several show the chooser, which with none offers only Cancel.
    const QStringList apps = NavigationManager::supportedNavigationSchemes();
    if (apps.size() != 1) {
        showNavigationChooser(navDatasource, rowView);
        return;
    }
    const std::shared_ptr<Entry>& entry = navDatasource->entry();
    // The coordinate is passed as degree text, together with the data source's name, the single
    // scheme and the entry id.
    NavigationManager::openNavigationWithLatitude(
        NavigationManager::degreesText(entry->coordinate().latitude()),
        NavigationManager::degreesText(entry->coordinate().longitude()), navDatasource->name(), apps.first(),
        entry->entryId());
}

void ActionDetailsDataFactory::showNavigationChooser(
    const std::shared_ptr<ActionDetailsNavigationDataSource>& navDatasource, ui::View* rowView) {
    // The data source receives the row view and the button map before the sheet appears, because
    // the dismissal callback only passes the sheet and an index.
    navDatasource->setView(rowView);
    const QStringList apps = NavigationManager::supportedNavigationSchemes();
    auto* chooser = new ui::ActionSheet(Strings::localized("EntryDetailsChooseNavApp"),
                                        Strings::localized("Cancel"), QString(), apps);
    ActionDetailsNavigationDataSource::ButtonIndexAndProviderMap buttons;
    // Buttons map in list order: with two schemes, the first maps to 0 and the second to 1.
    for (int index = 0; index < apps.size(); ++index)
        buttons.insert(apps.at(index), index);
    navDatasource->setButtonIndexAndProviderMap(buttons);
    // The callback captures the data source by shared pointer and the sheet by raw pointer, and
    // hands both the sheet and the pressed index to the data source.
    chooser->setCallback([navDatasource, chooser](int buttonIndex) {
        navDatasource->actionSheetDidDismissWithButtonIndex(chooser, buttonIndex);
    });
    chooser->show();
}

ActionDetailsDataFactory::Row
ActionDetailsDataFactory::saveContactDetailWithEntry(const std::shared_ptr<Entry>& entry,
                                                     const QString& entryId) {
    // A null entry gives no row; any non-null entry is offered for saving.
    if (!entry)
        return std::nullopt;
    return row("icon_vcard.png", Strings::localized("SaveContactTitle"), QString(),
               [entry, entryId](ui::View*) {
                   ClientEventUtils::pushSaveContactControllerWithEntry(entry, entryId);
               });
}

ActionDetailsDataFactory::Row
ActionDetailsDataFactory::shareContactDetailWithEntry(const std::shared_ptr<Entry>& entry,
                                                      const QString& entryId) {
    // The texting capability is checked before the entry type is looked at.
    if (!compose::MessageComposeViewController::canSendText())
        return std::nullopt;
    ShareAction share;
    // Only person and company entries can be shared; any other type, or null, leaves the action
    // empty.
    if (auto person = std::dynamic_pointer_cast<PersonEntry>(entry))
        share = shareContactActionFromPersonEntry(person);
    else if (auto company = std::dynamic_pointer_cast<CompanyEntry>(entry))
        share = shareContactActionFromCompanyEntry(company);
    // An empty function means no row.
    if (!share)
        return std::nullopt;
    return row("icon_share.png", Strings::localized("ShareContactTitle"),
               Strings::localized("ShareContactSubTitle"), [share, entryId](ui::View*) {
                   // The share event is logged before the composer opens.
                   ClientEventUtils::logWithType(QStringLiteral("share"), entryId);
                   share();
               });
}

QString ActionDetailsDataFactory::trimmedNumber(const QString& number) {
    return EntryDetailsDataFactory::trimmedNumber(number);
}

QString ActionDetailsDataFactory::body(const QString& body, const QString& title, const QString& value) {
    // An empty value leaves the body unchanged, so a missing field adds no line.
    if (value.isEmpty())
        return body;
    // For example, body("", "Telefon", "22334455") gives "Telefon:  22334455\n", with two blanks
    // after the colon.
    return body + title + QStringLiteral(":  ") + value + QLatin1Char('\n');
}

QList<ContactPoint>
ActionDetailsDataFactory::firstTwoPhoneContactPoints(const QList<ContactPoint>& contactPoints) {
    QList<ContactPoint> phones;
    for (const ContactPoint& point : contactPoints) {
        // The loop runs over every point but appends only while fewer than two are kept, so the
        // first two phone points are kept in order.
        if (phones.size() < 2 && point.isPhoneNumber())
            phones.append(point);
    }
    return phones;
}

std::optional<ContactPoint>
ActionDetailsDataFactory::emailContactPointFromContactPoints(const QList<ContactPoint>& contactPoints) {
    for (const ContactPoint& point : contactPoints) {
        // Only the first e-mail point counts; later ones are ignored.
        if (point.type == ContactPointTypeEmail)
            return point;
    }
    return std::nullopt;
}

QString ActionDetailsDataFactory::appendContactPoints(const QString& message,
                                                      const QList<ContactPoint>& contactPoints) {
    QString appended = message;
    for (const ContactPoint& phone : firstTwoPhoneContactPoints(contactPoints))
        appended = body(appended, phone.label, phone.value);
    if (const std::optional<ContactPoint> email = emailContactPointFromContactPoints(contactPoints))
        appended = body(appended, QStringLiteral("E-post"), email->displayValue);
    return appended;
}

QString ActionDetailsDataFactory::withShareFooter(const QString& body) {
    // The footer follows a line feed: the "Delt via 5775" line, then the app store address.
    return body + QStringLiteral("\nDelt via 5775\n") + Constants::appStoreUrl();
}

QString ActionDetailsDataFactory::personShareBody(const PersonEntry& entry) {
    // Person order: name, address, main phone, up to two phone points and one e-mail, then the
    // footer.
    QString message = body(QString(), QStringLiteral("Navn"), entry.name);
    message = body(message, QStringLiteral("Adresse"), entry.streetAddress.displayValue);
    message = body(message, QStringLiteral("Telefon"), entry.phoneNumber);
    return withShareFooter(appendContactPoints(message, entry.contactPoints));
}

QString ActionDetailsDataFactory::companyShareBody(const CompanyEntry& entry) {
    QString message = body(QString(), QStringLiteral("Navn"), entry.name);
    message = body(message, QStringLiteral("Adresse"), entry.streetAddress.displayValue);
    message = body(message, QStringLiteral("Telefon"), entry.phoneNumber);
    // For a company, the contact points come before the organisation number and the industry.
    message = appendContactPoints(message, entry.contactPoints);
    message = body(message, QStringLiteral("Org-nr"), entry.organizationNumber);
    message = body(message, QStringLiteral("Bransje"), entry.businessName);
    return withShareFooter(message);
}

ActionDetailsDataFactory::ShareAction
ActionDetailsDataFactory::shareContactActionFromPersonEntry(const std::shared_ptr<PersonEntry>& entry) {
    // A null entry gives an empty function, which shareContactDetailWithEntry turns into no row.
    if (!entry)
        return {};
    // The message is built when tapped, from the entry's fields at that moment; the shared pointer
    // keeps the entry alive until then.
    return [entry] {
        showMessageControllerWithTextBody(personShareBody(*entry));
    };
}

ActionDetailsDataFactory::ShareAction
ActionDetailsDataFactory::shareContactActionFromCompanyEntry(const std::shared_ptr<CompanyEntry>& entry) {
    if (!entry)
        return {};
    return [entry] {
        showMessageControllerWithTextBody(companyShareBody(*entry));
    };
}

void ActionDetailsDataFactory::showMessageControllerWithTextBody(const QString& body) {
    ui::ViewController* frontMost = AppDelegate::appDelegate()->frontMostController();
    // With no front-most controller, the tap does nothing.
    if (!frontMost)
        return;
    auto* composer = new compose::MessageComposeViewController;
    composer->setBody(body);
    // The dismisser is built around the controller that presents the composer.
    composer->setMessageComposeDelegate(ModalControllerDismisser::initWithViewController(frontMost));
    frontMost->presentViewController(composer, true);
}

ActionDetailsDataFactory::Row
ActionDetailsDataFactory::showFacebookDetailWithAddress(const QString& url, const QString& entryId) {
    // The row appears only when ClientEventUtils accepts the address for the Facebook type.
    if (!ClientEventUtils::canOpenAddress(url, ContactPointTypeFacebook))
        return std::nullopt;
    return row("icon_facebook.png", Strings::localized("ShowFacebookProfileTitle"), QString(),
               [url = ClientEventUtils::openableAddress(url), entryId](ui::View* rowView) {
                   if (QVUrlHelper::canOpenUrl(kFacebookAppProbe))
                       openFacebookAppWithUrl(url, entryId, rowView);
                   else
                       openFacebookUrl(url, entryId);
               });
}

void ActionDetailsDataFactory::openFacebookAppWithUrl(const QString& url, const QString& entryId,
                                                      ui::View* rowView) {
    // A numeric id found locally opens the profile at once and skips the network lookup.
    const QString pageId = FacebookIdParser::parseId(url);
    if (isPageId(pageId))
        openFacebookUrl(toFacebookAppProfileUrl(pageId), entryId);
    else
        openFacebookAppByFetchingIdWithUrl(url, entryId, rowView);
}

void ActionDetailsDataFactory::openFacebookAppByFetchingIdWithUrl(const QString& url, const QString& entryId,
                                                                  ui::View* rowView) {
    // Only one lookup runs at a time, through the function-local slot shared by every row;
    // starting a new one cancels the previous one.
    std::shared_ptr<QVAsyncTask>& task = lookupTask();
    if (task)
        task->cancel();
    task.reset();
    // The spinner is held through a QPointer, so closeSpinner does nothing once the dialog is
    // already gone.
    const QPointer<AlertView> spinner = DialogFactory::showFetchingFacebookId();
    const auto closeSpinner = [spinner] {
        if (spinner)
            spinner->dismiss();
    };
    task = QVAsyncTask::startAsyncBlock(
        [url]() -> QVariant {
            std::optional<foundation::Error> error;
            const QString pageId = FacebookIdParser::fetchId(url, error);
            return error ? QVariant::fromValue(*error) : QVariant(pageId);
        },
        [url, entryId, closeSpinner](const QVariant& result) {
            closeSpinner();
            const QString pageId = result.toString();
            // A fetched id that is not all digits falls back to the original address, so a
            // successful reply always opens something.
            openFacebookUrl(isPageId(pageId) ? toFacebookAppProfileUrl(pageId) : url, entryId);
        },
        [closeSpinner](const foundation::Error&) {
            closeSpinner();
            DialogFactory::showFetchingFacebookIdFailed();
        });
    // The lookup belongs to the page it was started from.
    if (rowView) {
        QObject::connect(rowView, &QObject::destroyed, rowView,
                         [lookup = std::weak_ptr<QVAsyncTask>(task), closeSpinner] {
                             if (const std::shared_ptr<QVAsyncTask> running = lookup.lock())
                                 running->cancel();
                             closeSpinner();
                         });
    }
}

void ActionDetailsDataFactory::openFacebookUrl(const QString& url, const QString& entryId) {
    // The tap is logged before either way of opening.
    ClientEventUtils::logWithType(QStringLiteral("facebook"), entryId);
    // The app's own profile links are made here; any other address came with the reply.
    if (url.startsWith(kFacebookProfile))
        AppDelegate::openUrl(url);
    else
        ClientEventUtils::openAddress(url, ContactPointTypeFacebook);
}

QString ActionDetailsDataFactory::toFacebookAppProfileUrl(const QString& pageId) {
    return kFacebookProfile + pageId;
}

std::shared_ptr<QVAsyncTask>& ActionDetailsDataFactory::lookupTask() {
    // The slot is created on first use and keeps the last task, even after it has finished, until
    // the next lookup replaces it.
    static std::shared_ptr<QVAsyncTask> task;
    return task;
}

const std::shared_ptr<QVAsyncTask>& ActionDetailsDataFactory::facebookLookupTask() {
    // Read-only access to the same slot that openFacebookAppByFetchingIdWithUrl writes.
    return lookupTask();
}

ActionDetailsDataFactory::Row
ActionDetailsDataFactory::showSocialMediaWithAddress(const QString& url, const QString& entryId,
                                                     const SocialProfile& profile) {
    // The row is hidden when ClientEventUtils cannot open the address for the profile's contact
    // point type.
    if (!ClientEventUtils::canOpenAddress(url, profile.type))
        return std::nullopt;
    return DetailData::dataWithIcon(ui::Image::named(profile.icon), Strings::localized(profile.titleKey),
                                    QString(), actionWithUrl(url, profile.eventType, entryId, profile.type));
}

DetailData::Action ActionDetailsDataFactory::actionWithUrl(const QString& url, const QString& eventType,
                                                           const QString& entryId, ContactPointType type) {
    // The action captures copies of its values, logs the event type, and then opens the address
    // unchanged.
    return [url, eventType, entryId, type](ui::View*) {
        ClientEventUtils::logWithType(eventType, entryId);
        ClientEventUtils::openAddress(url, type);
    };
}

ActionDetailsDataFactory::Row
ActionDetailsDataFactory::showGooglePlusDetailWithAddress(const QString& url, const QString& entryId) {
    // Each social row passes a fixed profile of contact point type, icon name, localized title key
    // and logged event type.
    return showSocialMediaWithAddress(url, entryId,
                                      {ContactPointTypeGooglePlus, QStringLiteral("icon_google_plus.png"),
                                       QStringLiteral("ShowGPlusProfileTitle"),
                                       QStringLiteral("googleplus")});
}

ActionDetailsDataFactory::Row
ActionDetailsDataFactory::showLinkedInDetailWithAddress(const QString& url, const QString& entryId) {
    return showSocialMediaWithAddress(url, entryId,
                                      {ContactPointTypeLinkedIn, QStringLiteral("icon_linkedin.png"),
                                       QStringLiteral("ShowLinkedInProfileTitle"),
                                       QStringLiteral("linkedin")});
}

ActionDetailsDataFactory::Row ActionDetailsDataFactory::showTwitterDetailWithAddress(const QString& url,
                                                                                     const QString& entryId) {
    return showSocialMediaWithAddress(url, entryId,
                                      {ContactPointTypeTwitter, QStringLiteral("icon_twitter.png"),
                                       QStringLiteral("ShowTwitterProfileTitle"), QStringLiteral("twitter")});
}

ActionDetailsDataFactory::Row ActionDetailsDataFactory::showBiipDetailWithAddress(const QString& url,
                                                                                  const QString& entryId) {
    return showSocialMediaWithAddress(url, entryId,
                                      {ContactPointTypeBiip, QStringLiteral("icon_biip.png"),
                                       QStringLiteral("ShowBiipProfileTitle"), QStringLiteral("biip")});
}

ActionDetailsDataFactory::Row
ActionDetailsDataFactory::showInstagramDetailWithAddress(const QString& url, const QString& entryId) {
    return showSocialMediaWithAddress(url, entryId,
                                      {ContactPointTypeInstagram, QStringLiteral("icon_instagram.png"),
                                       QStringLiteral("ShowInstagramProfileTitle"),
                                       QStringLiteral("instagram")});
}

ActionDetailsDataFactory::Row
ActionDetailsDataFactory::showPinterestDetailWithAddress(const QString& url, const QString& entryId) {
    return showSocialMediaWithAddress(url, entryId,
                                      {ContactPointTypePinterest, QStringLiteral("icon_pinterest.png"),
                                       QStringLiteral("ShowPinterestProfileTitle"),
                                       QStringLiteral("pinterest")});
}

ActionDetailsDataFactory::Row ActionDetailsDataFactory::showSkypeDetailWithAddress(const QString& url,
                                                                                   const QString& entryId) {
    return showSocialMediaWithAddress(url, entryId,
                                      {ContactPointTypeSkype, QStringLiteral("icon_skype.png"),
                                       QStringLiteral("ShowSkypeProfileTitle"), QStringLiteral("skype")});
}

ActionDetailsDataFactory::Row ActionDetailsDataFactory::showYouTubeDetailWithAddress(const QString& url,
                                                                                     const QString& entryId) {
    return showSocialMediaWithAddress(url, entryId,
                                      {ContactPointTypeYouTube, QStringLiteral("icon_youtube.png"),
                                       QStringLiteral("ShowYouTubeProfileTitle"), QStringLiteral("youtube")});
}

ActionDetailsDataFactory::Row
ActionDetailsDataFactory::personVindhovUrlWithPersonEntry(const PersonEntry& entry,
                                                          const std::optional<QList<Role>>& roles) {
    // The row needs at least one role and a unit id; the unit id goes into the address, while the
    // entry id is used for logging.
    if (!roles || roles->isEmpty() || entry.unitId.isEmpty())
        return std::nullopt;
    return detailDataWithLabel(
        QStringLiteral("ShowVindhovRolesTitle"), entry.name, entry.unitId, entry.entryId(),
        {QStringLiteral("roller-"), QStringLiteral("_"), QStringLiteral("Vis roller")});
}

ActionDetailsDataFactory::Row
ActionDetailsDataFactory::companyVindhovUrlWithCompanyEntry(const CompanyEntry& entry) {
    // A company's entry id serves both as the id in the address and as the logged id; there is no
    // condition, so a row is always returned.
    return detailDataWithLabel(
        QStringLiteral("ShowVindhovInfoTitle"), entry.name, entry.entryId(), entry.entryId(),
        {QStringLiteral("informasjon-om-"), QStringLiteral("-"), QStringLiteral("Vis mer informasjon")});
}

DetailData ActionDetailsDataFactory::detailDataWithLabel(const QString& labelKey, const QString& entryName,
                                                         const QString& urlEntryId, const QString& logId,
                                                         const VindhovAddressFormat& urlFormat) {
    // The address is built from the figures base address, the path prefix, the encoded name, the
    // separator, the id, and then the utm content between the fixed query halves; name, id and utm
    // content are each URL-encoded.
    const QString url = Constants::financialFiguresUrl() + urlFormat.pathPrefix +
                        QVString::urlEncodeValue(encodeVindhovName(entryName)) + urlFormat.separator +
                        QVString::urlEncodeValue(urlEntryId) + kVindhovQueryStart +
                        QVString::urlEncodeValue(urlFormat.utmContent) + kVindhovQueryEnd;
    return DetailData::dataWithIcon(
        icon("icon_vindhov"), Strings::localized(labelKey), QString(),
        actionWithUrl(url, QStringLiteral("vindhov"), logId, ContactPointTypeWebAddress));
}

QString ActionDetailsDataFactory::encodeVindhovName(const QString& name) {
    // The table is built once and applied in list order, so "&" becomes "-og-" before the later
    // entries run.
    static const QList<std::pair<QString, QString>> replacements = [] {
        QList<std::pair<QString, QString>> table{
            {QStringLiteral("æ"), QStringLiteral("ae")}, {QStringLiteral("ø"), QStringLiteral("oe")},
            {QStringLiteral("å"), QStringLiteral("aa")}, {QStringLiteral("ä"), QStringLiteral("a")},
            {QStringLiteral("ë"), QStringLiteral("e")},  {QStringLiteral("ï"), QStringLiteral("i")},
            {QStringLiteral("ö"), QStringLiteral("o")},  {QStringLiteral("ü"), QStringLiteral("u")},
            {QStringLiteral("é"), QStringLiteral("e")},  {QStringLiteral("&"), QStringLiteral("-og-")},
            {QStringLiteral(" "), QStringLiteral("-")},  {QStringLiteral("\\"), QStringLiteral("-")},
            {QStringLiteral("/"), QStringLiteral("-")},  {QStringLiteral("_"), QStringLiteral("-")}};
        // Each character in this string is removed wherever it appears.
        for (const QChar removed : QStringLiteral("><()'`.:,%!?*#\""))
            table.append({QString(removed), QString()});
        return table;
    }();
    QString encoded = name;
    // Dash runs and " & " are handled in the original text, before the table turns blanks into
    // dashes; "Bakeri & Co" becomes "Bakeri-og-Co".
    encoded.replace(QStringLiteral("---"), QStringLiteral("-"))
        .replace(QStringLiteral("--"), QStringLiteral("-"))
        .replace(QStringLiteral(" & "), QStringLiteral("-og-"));
    for (const auto& [from, to] : replacements)
        encoded.replace(from, to);
    // Lowercasing comes last; for example, "Tønsberg Bil" becomes "Toensberg-Bil" and then
    // "toensberg-bil".
    return encoded.toLower();
}
