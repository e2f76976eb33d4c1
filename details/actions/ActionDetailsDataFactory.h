#pragma once

// Makes the action rows of a details page: call, text, e-mail, home page, social profiles,
// video, map, route, navigation app, save, share and financial figures. A maker whose condition
// fails gives no row. Every tap logs its usage event (when an entry id is given) before it acts.
// Class-level only; GUI thread only. The one page-id look-up in progress is kept process-wide.

#include <memory>
#include <optional>

#include <QList>
#include <QString>

#include "client/model/ContactPoint.h"
#include "client/model/Role.h"
#include "details/rows/DetailData.h"

class ActionDetailsNavigationDataSource;
class CompanyEntry;
class Entry;
class PersonEntry;
class QVAsyncTask;
struct StreetAddress;

class ActionDetailsDataFactory {
public:
    using Row = std::optional<DetailData>;
    using ShareAction = std::function<void()>;

    static Row callNumberDetailWithNumber(const QString& number, const QString& title, const QString& entryId);
    static Row sendMessageDetailWithNumber(const QString& number, const QString& entryId);
    static Row sendMailDetailWithAddress(const QString& address, const QString& entryId);
    // Only where the device opens the page.
    static Row showHomePageDetailWithUrl(const QString& url, const QString& displayValue, const QString& entryId);
    // Only for an address the video player takes.
    static Row showVideoDetailWithUrl(const QString& url, const QString& entryId);
    static Row showAddressInMap(const StreetAddress& address, const QString& entryId);
    static Row showDirectionsFromHereToAddress(const StreetAddress& address, const QString& entryId);
    // The hand-off logs with the id of the data source's entry; the id given here is not used.
    static Row navigateEntryId(const QString& entryId,
                               const std::shared_ptr<ActionDetailsNavigationDataSource>& navDatasource);
    static Row saveContactDetailWithEntry(const std::shared_ptr<Entry>& entry, const QString& entryId);
    static Row shareContactDetailWithEntry(const std::shared_ptr<Entry>& entry, const QString& entryId);

    static Row showFacebookDetailWithAddress(const QString& url, const QString& entryId);
    static Row showGooglePlusDetailWithAddress(const QString& url, const QString& entryId);
    static Row showLinkedInDetailWithAddress(const QString& url, const QString& entryId);
    static Row showTwitterDetailWithAddress(const QString& url, const QString& entryId);
    static Row showBiipDetailWithAddress(const QString& url, const QString& entryId);
    static Row showInstagramDetailWithAddress(const QString& url, const QString& entryId);
    static Row showPinterestDetailWithAddress(const QString& url, const QString& entryId);
    static Row showSkypeDetailWithAddress(const QString& url, const QString& entryId);
    static Row showYouTubeDetailWithAddress(const QString& url, const QString& entryId);
    // What a profile row of one contact-point type shows and logs.
    struct SocialProfile {
        ContactPointType type;
        QString icon;
        QString titleKey;
        QString eventType;
    };
    // Offered only for an address the profile's type may open on this device.
    static Row showSocialMediaWithAddress(const QString& url, const QString& entryId,
                                          const SocialProfile& profile);
    // Logs the event type with the entry id (when there is one), then opens the address when a row
    // of the type may open it.
    static DetailData::Action actionWithUrl(const QString& url, const QString& eventType,
                                            const QString& entryId, ContactPointType type);

    // Only for a person with roles and a unit id.
    static Row personVindhovUrlWithPersonEntry(const PersonEntry& entry, const std::optional<QList<Role>>& roles);
    static Row companyVindhovUrlWithCompanyEntry(const CompanyEntry& entry);
    // The shape of a financial-figures address: prefix, name, separator, id, then the query.
    struct VindhovAddressFormat {
        QString pathPrefix;
        QString separator;
        QString utmContent;
    };
    // A tap logs "vindhov" with the log id and opens the address, in which the encoded name and
    // the address id are each percent-encoded once.
    static DetailData detailDataWithLabel(const QString& labelKey, const QString& entryName,
                                          const QString& urlEntryId, const QString& logId,
                                          const VindhovAddressFormat& urlFormat);
    // The name as the financial-figures site spells it in its addresses.
    static QString encodeVindhovName(const QString& name);

    static QString trimmedNumber(const QString& number);
    // Appends "title:  value" and a line feed when the value is not empty.
    static QString body(const QString& body, const QString& title, const QString& value);
    static QList<ContactPoint> firstTwoPhoneContactPoints(const QList<ContactPoint>& contactPoints);
    static std::optional<ContactPoint> emailContactPointFromContactPoints(const QList<ContactPoint>& contactPoints);
    // Compose the share message of the entry; empty for no entry.
    static ShareAction shareContactActionFromPersonEntry(const std::shared_ptr<PersonEntry>& entry);
    static ShareAction shareContactActionFromCompanyEntry(const std::shared_ptr<CompanyEntry>& entry);
    // The message composer with the body, over the front-most screen, closed when it finishes.
    static void showMessageControllerWithTextBody(const QString& body);

    static void openFacebookAppWithUrl(const QString& url, const QString& entryId, ui::View* rowView);
    // Looks the page id up on a background thread under a spinner; a lookup in progress is
    // cancelled first, and the lookup ends when the row view goes.
    static void openFacebookAppByFetchingIdWithUrl(const QString& url, const QString& entryId, ui::View* rowView);
    static void openFacebookUrl(const QString& url, const QString& entryId);
    static QString toFacebookAppProfileUrl(const QString& pageId);
    static const std::shared_ptr<QVAsyncTask>& facebookLookupTask();

private:
    static void openNavigation(const std::shared_ptr<ActionDetailsNavigationDataSource>& navDatasource,
                               ui::View* rowView);
    static void showNavigationChooser(const std::shared_ptr<ActionDetailsNavigationDataSource>& navDatasource,
                                      ui::View* rowView);
    static QString appendContactPoints(const QString& body, const QList<ContactPoint>& contactPoints);
    static QString withShareFooter(const QString& body);
    static QString personShareBody(const PersonEntry& entry);
    static QString companyShareBody(const CompanyEntry& entry);
    static std::shared_ptr<QVAsyncTask>& lookupTask();
};
