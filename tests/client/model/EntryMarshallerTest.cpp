/*
 * Checks how the marshallers turn wire records into model objects: contact point types from their
 * wire text, company and person entries from hits, photo albums, roles, grouped search results,
 * address entries and the stunts record. Records come either from inline JSON through readRecord,
 * which falls back to a default record when the text is not a JSON object, or from the company
 * details reply file. Two parameter tables cover the type mapping and the photo album cases. The
 * remaining tests check each kind of record field by field, including what comes out when fields
 * are absent.
 */
#include <gtest/gtest.h>

#include "WireJson.h"
#include "client/model/AddressEntryMarshaller.h"
#include "client/model/CompanyEntryMarshaller.h"
#include "client/model/PersonEntryMarshaller.h"
#include "client/model/PhotoAlbumMarshaller.h"
#include "client/model/RoleMarshaller.h"
#include "client/model/SearchResultMarshaller.h"
#include "client/wire/TDetailsResult.h"
#include "client/wire/TSearchResultList.h"

namespace {

// The wire text is spliced into a JSON "type" string, and the expected model type is compared
// against what toContactPoint returns.
struct TypeCase {
    QString wireText;
    ContactPointType type;
};

class ContactPointTypeMappingTest : public testing::TestWithParam<TypeCase> {};

// photos holds the whole hit JSON. If imageUrls is empty (nullopt), no album is expected.
// imageTitles must line up index by index with imageUrls.
struct PhotosCase {
    const char* photos;
    std::optional<QStringList> imageUrls; // nothing: no album
    QStringList imageTitles;
};

class PhotoAlbumMarshallerTest : public testing::TestWithParam<PhotosCase> {};

// If the reply has no contact, value_or hands over an empty hit, so the field checks fail instead
// of dereferencing nothing.
std::shared_ptr<CompanyEntry> goldenCompany() {
    const auto details = readRecord<TDetailsResult>(replyFile(QStringLiteral("details-company.json")));
    return CompanyEntryMarshaller::toCompanyEntry(details.contact.value_or(THit()));
}

} // namespace

TEST_P(ContactPointTypeMappingTest, GoesThroughTheWireText) {
    // The text is concatenated without escaping, so a case text must not contain a quote or a
    // backslash.
    const auto point = readRecord<TContactPoint>(R"({"type": ")" + GetParam().wireText.toUtf8() + R"("})");
    EXPECT_EQ(PersonEntryMarshaller::toContactPoint(point).type, GetParam().type)
        << GetParam().wireText.toStdString();
}

// The last cases show unmatched text falls back to Unknown. "SMS" has no wire entry, and lowercase
// "phone" fails because the match is case-sensitive.
INSTANTIATE_TEST_SUITE_P(AllTypes, ContactPointTypeMappingTest,
                         testing::Values(TypeCase{QStringLiteral("EMAIL"), ContactPointTypeEmail},
                                         TypeCase{QStringLiteral("FAX"), ContactPointTypeFax},
                                         TypeCase{QStringLiteral("WEBADDRESS"), ContactPointTypeWebAddress},
                                         TypeCase{QStringLiteral("MOBILE_PHONE"),
                                                  ContactPointTypeMobilePhone},
                                         TypeCase{QStringLiteral("PHONE"), ContactPointTypePhone},
                                         TypeCase{QStringLiteral("FACEBOOK"), ContactPointTypeFacebook},
                                         TypeCase{QStringLiteral("GOOGLE_PLUS"), ContactPointTypeGooglePlus},
                                         TypeCase{QStringLiteral("LINKEDIN"), ContactPointTypeLinkedIn},
                                         TypeCase{QStringLiteral("TWITTER"), ContactPointTypeTwitter},
                                         TypeCase{QStringLiteral("BIIP"), ContactPointTypeBiip},
                                         TypeCase{QStringLiteral("INSTAGRAM"), ContactPointTypeInstagram},
                                         TypeCase{QStringLiteral("PINTEREST"), ContactPointTypePinterest},
                                         TypeCase{QStringLiteral("SKYPE"), ContactPointTypeSkype},
                                         TypeCase{QStringLiteral("YOUTUBE"), ContactPointTypeYouTube},
                                         TypeCase{QStringLiteral("UNKNOWN"), ContactPointTypeUnknown},
                                         TypeCase{QStringLiteral("TEXT"), ContactPointTypeText},
                                         TypeCase{QStringLiteral("SMS"), ContactPointTypeUnknown},
                                         TypeCase{QStringLiteral("phone"), ContactPointTypeUnknown}));

// Compares each mapped field against the values in the company details reply file.
TEST(EntryMarshallerTest, CompanyTakesEveryPartOfTheHit) {
    const auto company = goldenCompany();
    EXPECT_EQ(company->entryId(), QStringLiteral("c-100"));
    EXPECT_EQ(company->name, QStringLiteral("Fjordkafé AS"));
    EXPECT_EQ(company->businessName, QStringLiteral("Fjordkafeen"));
    EXPECT_EQ(company->organizationNumber, QStringLiteral("912345678"));
    EXPECT_EQ(company->distanceDisplayValue, QStringLiteral("1,2 km"));
    EXPECT_EQ(company->distance, 0);
    EXPECT_EQ(company->openingHours, QStringLiteral("08-16"));
    // The position is the street address's, not the hit's own coordinate.
    EXPECT_EQ(company->coordinate(), QGeoCoordinate(59.9075, 10.7372));
    EXPECT_EQ(company->streetAddress.displayValue, QStringLiteral("Bryggegata 7B, 0250 Oslo"));
    EXPECT_EQ(company->postAddress.box, QStringLiteral("Postboks 12"));
    ASSERT_EQ(company->contactPoints.size(), 3);
    EXPECT_EQ(company->contactPoints[0].type, ContactPointTypePhone);
    EXPECT_TRUE(company->contactPoints[0].mainInfo);
    EXPECT_EQ(company->contactPoints[1].label, QStringLiteral("Hjemmeside"));
    // The reply has three contact points, and all three are kept even when one maps to Unknown.
    EXPECT_EQ(company->contactPoints[2].type, ContactPointTypeUnknown);
    // The logo takes the hit's resultId, so it can be tied back to its entry.
    EXPECT_EQ(company->logo.resultId, QStringLiteral("c-100"));
    EXPECT_EQ(company->logo.imageUri, QStringLiteral("http://img.example/logo.png"));
    EXPECT_EQ(company->video.thumbnailUri, QStringLiteral("http://img.example/thumb.jpg"));
    EXPECT_EQ(company->creditRating.ratingDescription(), QStringLiteral("AA - Svært god"));
    ASSERT_TRUE(company->photoAlbum);
    EXPECT_EQ(company->photoAlbum->thumbnailUrl, QStringLiteral("http://img.example/1.jpg"));
    EXPECT_TRUE(company->photoAlbum->hasMultiplePhotos());
    ASSERT_EQ(company->authorizationMarks->size(), 1);
    EXPECT_EQ(company->authorizationMarks->at(0).caption, QStringLiteral("Godkjent lærebedrift"));
    ASSERT_EQ(company->links.size(), 1);
    EXPECT_EQ(company->links[0].rel, QStringLiteral("details"));
}

// A hit holding only a resultId gives null strings rather than empty ones, the missing coordinate,
// absent optional lists and an empty contact point list.
TEST(EntryMarshallerTest, BareCompanyGetsFixedSubstitutes) {
    const auto company = CompanyEntryMarshaller::toCompanyEntry(readRecord<THit>(R"({"resultId": "c-2"})"));
    EXPECT_EQ(company->logo.resultId, QStringLiteral("c-2"));
    EXPECT_TRUE(company->logo.imageUri.isNull());
    EXPECT_TRUE(company->video.videoUri.isNull());
    EXPECT_TRUE(company->creditRating.ratingDescription().isNull());
    EXPECT_EQ(company->coordinate(), EntryCoordinate::missing());
    EXPECT_FALSE(company->hasValidCoordinate());
    EXPECT_TRUE(company->streetAddress.street.isNull());
    EXPECT_EQ(company->authorizationMarks, std::nullopt);
    EXPECT_EQ(company->photoAlbum, std::nullopt);
    EXPECT_TRUE(company->contactPoints.isEmpty());

    // An empty authorizationMarks array gives a present but empty list. The absent key gave
    // nullopt, and the test tells the two apart. Photos and roles behave differently: their empty
    // arrays give no value at all.
    const auto noMarks =
        CompanyEntryMarshaller::toCompanyEntry(readRecord<THit>(R"({"authorizationMarks": []})"));
    ASSERT_TRUE(noMarks->authorizationMarks);
    EXPECT_TRUE(noMarks->authorizationMarks->isEmpty());
}

TEST(EntryMarshallerTest, PersonTakesItsFieldsAndStreetPosition) {
    const auto person = PersonEntryMarshaller::toPersonEntry(readRecord<THit>(R"({
        "unitId": "u-1", "resultId": "p-1", "firstName": "Kari", "lastName": "Nordmann", "name": "Kari Nordmann",
        "phoneNumber": "99 88 77 66", "profilePictures": ["http://img.example/kari.jpg"],
        "streetAddress": {"street": "Storgata", "coordinate": {"lat": 63.43, "lon": 10.39}},
        "contactPoints": [{"type": "MOBILE_PHONE", "value": "99887766", "mainInfo": true}],
        "photos": [{"caption": "Kari", "imagePath": "http://img.example/k1.jpg"}],
        "_links": [{"rel": "self", "href": "x"}]})"));
    EXPECT_EQ(person->unitId, QStringLiteral("u-1"));
    EXPECT_EQ(person->entryId(), QStringLiteral("p-1"));
    EXPECT_EQ(person->lastName, QStringLiteral("Nordmann"));
    EXPECT_EQ(person->profilePictures, QStringList{QStringLiteral("http://img.example/kari.jpg")});
    EXPECT_EQ(person->coordinate(), QGeoCoordinate(63.43, 10.39));
    EXPECT_TRUE(person->hasValidCoordinate());
    EXPECT_EQ(person->contactPoints.at(0).type, ContactPointTypeMobilePhone);
    // With only one photo, the album reports it has no more than one.
    EXPECT_FALSE(person->photoAlbum->hasMultiplePhotos());
    EXPECT_EQ(person->links.at(0).href, QStringLiteral("x"));

    // A street address without a coordinate leaves the person at (-1, -1), the missing position,
    // which counts as invalid.
    const auto unplaced = PersonEntryMarshaller::toPersonEntry(readRecord<THit>(R"({"streetAddress": {}})"));
    EXPECT_EQ(unplaced->coordinate(), QGeoCoordinate(-1, -1));
    EXPECT_FALSE(unplaced->hasValidCoordinate());
}

// The album must be present exactly when URLs are expected. Its thumbnail is the first image path.
TEST_P(PhotoAlbumMarshallerTest, KeepsTitlesAndPathsAligned) {
    const auto album = PhotoAlbumMarshaller::toPhotoAlbum(readRecord<THit>(GetParam().photos).photos);
    ASSERT_EQ(album.has_value(), GetParam().imageUrls.has_value()) << GetParam().photos;
    if (!album)
        return;
    EXPECT_EQ(album->imageUrls, *GetParam().imageUrls);
    EXPECT_EQ(album->imageTitles, GetParam().imageTitles);
    EXPECT_EQ(album->thumbnailUrl, GetParam().imageUrls->first());
}

// The cases, in order: no photos key or an empty array gives no album. The photo's own thumbnail
// field is ignored, so "1.jpg" becomes the thumbnail URL. A photo without imagePath is dropped
// together with its caption, while a path without a caption gets the empty title, so titles and
// URLs stay aligned. If only pathless photos came, there is no album.
INSTANTIATE_TEST_SUITE_P(
    Photos, PhotoAlbumMarshallerTest,
    testing::Values(PhotosCase{R"({})", std::nullopt, {}}, PhotosCase{R"({"photos": []})", std::nullopt, {}},
                    PhotosCase{
                        R"({"photos": [{"caption": "a", "imagePath": "1.jpg", "thumbnail": "1s.jpg"}]})",
                        QStringList{"1.jpg"}, QStringList{"a"}},
                    PhotosCase{R"({"photos": [{"caption": "no path"}, {"imagePath": "2.jpg"}]})",
                               QStringList{"2.jpg"}, QStringList{""}},
                    PhotosCase{R"({"photos": [{"caption": "no path"}]})", std::nullopt, {}}));

// Both a missing key and an empty roles array give no list. The reply file yields one role, with
// its entity id kept as text.
TEST(EntryMarshallerTest, RolesAreAbsentWhenNoneCame) {
    EXPECT_EQ(RoleMarshaller::toRoles(readRecord<TDetailsResult>(R"({})").roles), std::nullopt);
    EXPECT_EQ(RoleMarshaller::toRoles(readRecord<TDetailsResult>(R"({"roles": []})").roles), std::nullopt);
    const auto roles =
        RoleMarshaller::toRoles(readRecord<TDetailsResult>(replyFile("details-company.json")).roles);
    ASSERT_EQ(roles->size(), 1);
    EXPECT_EQ(roles->at(0).name, QStringLiteral("Kari Nordmann"));
    EXPECT_EQ(roles->at(0).entityDescription, QStringLiteral("Daglig leder"));
    EXPECT_EQ(roles->at(0).resultId, QStringLiteral("p-7"));
    EXPECT_EQ(roles->at(0).entityId, QStringLiteral("17"));
}

// Each wire group becomes one EntryGroup in order. Person groups hold PersonEntry objects, while
// proximity groups go through the company marshalling.
TEST(EntryMarshallerTest, SearchListsBecomeGroupsAndEntriesInOrder) {
    const auto list = readRecord<TSearchResultList>(R"({
        "personHits": [{"name": "Oslo", "hits": [{"resultId": "p-1"}, {"resultId": "p-2"}]}, {"name": "Bergen"}],
        "proximityHits": [{"name": "Nær", "hits": [{"resultId": "c-9"}]}],
        "addressHits": [{"street": "Storgata", "coordinate": {"lat": 59.91, "lon": 10.75}}, {"street": "Lia"}]})");

    const QList<EntryGroup> persons = SearchResultMarshaller::marshalPersonGroupsFromArray(list.personHits);
    ASSERT_EQ(persons.size(), 2);
    EXPECT_EQ(persons[0].name, QStringLiteral("Oslo"));
    ASSERT_EQ(persons[0].entries.size(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<PersonEntry>(persons[0].entries[1]));
    EXPECT_EQ(persons[0].entries[1]->entryId(), QStringLiteral("p-2"));
    // A group without hits is still kept, with no entries.
    EXPECT_TRUE(persons[1].entries.isEmpty());

    const QList<EntryGroup> nearby =
        SearchResultMarshaller::marshalCompanyGroupsFromArray(list.proximityHits);
    ASSERT_EQ(nearby.size(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<CompanyEntry>(nearby[0].entries[0]));
    // A list kind that is absent from the reply gives an empty list of groups.
    EXPECT_TRUE(SearchResultMarshaller::marshalCompanyGroupsFromArray(list.companyHits).isEmpty());

    const auto places = SearchResultMarshaller::marshalAddressEntriesFromArray(list.addressHits);
    ASSERT_EQ(places.size(), 2);
    EXPECT_EQ(places[0]->street, QStringLiteral("Storgata"));
    EXPECT_EQ(places[0]->coordinate(), QGeoCoordinate(59.91, 10.75));
    // An address without a coordinate gets the missing position, and address entries have no id.
    EXPECT_EQ(places[1]->coordinate(), EntryCoordinate::missing());
    EXPECT_TRUE(places[1]->entryId().isNull());

    // Absent stunts give no value, while a present object carries both URLs.
    EXPECT_EQ(SearchResultMarshaller::fromStuntsTransport(list.stunts), std::nullopt);
    const auto stunts = SearchResultMarshaller::fromStuntsTransport(
        readRecord<TSearchResultList>(R"({"stunts": {"touchUrl": "http://p", "tabletUrl": "http://t"}})")
            .stunts);
    EXPECT_EQ(stunts->touchUrl, QStringLiteral("http://p"));
    EXPECT_EQ(stunts->tabletUrl, QStringLiteral("http://t"));
}
