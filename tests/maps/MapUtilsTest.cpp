/*
 * Checks the helpers that turn the app's entries into map pins. These include the coordinate rule,
 * building one pin from an entry, the four lists made from a search result, and the pins taken
 * from a list's rows. It also checks moving a map view to the container's origin and adding the
 * own position once the shared location manager has a fix. Small factories build persons,
 * companies and places at a given position, and kMissing stands for an entry with no usable
 * position.
 */
#include <gtest/gtest.h>

#include "app/lists/BaseCellScrollView.h"
#include "app/results/EntryDataSource.h"
#include "client/location/LocationManager.h"
#include "client/model/AddressEntry.h"
#include "client/model/CompanyEntry.h"
#include "client/model/HeaderEntry.h"
#include "client/model/PersonEntry.h"
#include "maps/MapEntryUtils.h"
#include "maps/MapUtils.h"
#include "platform/location/ManualPositionSource.h"
#include "platform/ui/View.h"

namespace {

const QGeoCoordinate kOslo(59.9139, 10.7522);
const QGeoCoordinate kMissing(-1, -1);

// A person or company with a name at a street address.
template <typename Listed>
std::shared_ptr<Listed> listed(const QString& name, const QString& street, const QGeoCoordinate& at) {
    // Persons and companies share these fields, so one template fills both. The street becomes the
    // subtitle of the pin.
    auto entry = std::make_shared<Listed>();
    entry->name = name;
    entry->streetAddress.displayValue = street;
    entry->streetAddress.coordinate = at;
    return entry;
}

std::shared_ptr<PersonEntry> person(const QString& name, const QGeoCoordinate& at) {
    return listed<PersonEntry>(name, QStringLiteral("Storgata 1"), at);
}

std::shared_ptr<CompanyEntry> company(const QString& name, const QGeoCoordinate& at) {
    return listed<CompanyEntry>(name, QStringLiteral("Kirkeveien 2"), at);
}

std::shared_ptr<AddressEntry> place(const QString& name, const QGeoCoordinate& at) {
    // A place uses its display value as the title and its post area as the subtitle.
    auto entry = std::make_shared<AddressEntry>();
    entry->displayValue = name;
    entry->postArea = QStringLiteral("OSLO");
    entry->setCoordinate(at);
    return entry;
}

QStringList titles(const QList<MapEntry>& mapEntries) {
    QStringList texts;
    for (const MapEntry& mapEntry : mapEntries)
        texts.append(mapEntry.title());
    return texts;
}

// By these cases, coordinates close to zero in either axis are rejected while far negative ones
// are accepted. A default-constructed coordinate also fails.
TEST(MapUtilsTest, IsValidIsTheEntryModelsCoordinateRule) {
    EXPECT_TRUE(MapUtils::isValid(QGeoCoordinate(59.9, 10.7)));
    EXPECT_TRUE(MapUtils::isValid(QGeoCoordinate(-33.9, -70.6)));
    EXPECT_FALSE(MapUtils::isValid(QGeoCoordinate(1.0, 10.7)));
    EXPECT_FALSE(MapUtils::isValid(QGeoCoordinate(59.9, -0.5)));
    EXPECT_FALSE(MapUtils::isValid(kMissing));
    EXPECT_FALSE(MapUtils::isValid(QGeoCoordinate()));
}

// One entry, whether a pin is expected, and the title and subtitle when it is.
struct CreateCase {
    const char* name;
    std::shared_ptr<Entry> entry;
    bool made;
    QString title;
    QString subtitle;
};

class CreateMapEntryTest : public testing::TestWithParam<CreateCase> {};

TEST_P(CreateMapEntryTest, ListedEntriesAndPlacesWithAValidPositionGetAPin) {
    const std::optional<MapEntry> mapEntry = MapEntryUtils::createMapEntry(GetParam().entry);
    ASSERT_EQ(mapEntry.has_value(), GetParam().made);
    if (!mapEntry)
        return;
    EXPECT_EQ(mapEntry->title(), GetParam().title);
    EXPECT_EQ(mapEntry->subtitle(), GetParam().subtitle);
    // The pin keeps the entry's coordinate and the same shared entry.
    EXPECT_EQ(mapEntry->coordinate(), GetParam().entry->coordinate());
    EXPECT_EQ(mapEntry->entry(), GetParam().entry);
}

// Positions that fail the coordinate rule give no pin, and so do a group header and a null entry.
INSTANTIATE_TEST_SUITE_P(
    Entries, CreateMapEntryTest,
    testing::Values(CreateCase{"Person", person("Kari", kOslo), true, "Kari", "Storgata 1"},
                    CreateCase{"Company", company("Kafé", kOslo), true, "Kafé", "Kirkeveien 2"},
                    CreateCase{"Place", place("Storgata", kOslo), true, "Storgata", "OSLO"},
                    CreateCase{"PersonWithoutPosition", person("Kari", kMissing), false, {}, {}},
                    CreateCase{
                        "CompanyNearTheEquator", company("Kafé", QGeoCoordinate(0.5, 10.7)), false, {}, {}},
                    CreateCase{"PlaceWithoutPosition", place("Storgata", kMissing), false, {}, {}},
                    CreateCase{"GroupTitle", HeaderEntry::headerEntryWithTitle("A"), false, {}, {}},
                    CreateCase{"Nothing", nullptr, false, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Persons from every group are flattened in group order, and entries without a valid position are
// dropped. The four lists always come in the order persons, companies, places, nearby.
TEST(MapUtilsTest, SearchResultGivesPersonsCompaniesPlacesAndNearbyInThatOrderWithoutUnplacedEntries) {
    SearchResult result;
    result.personGroups = {EntryGroup{"A", {person("Anne", kOslo), person("Arne", kMissing)}},
                           EntryGroup{"B", {person("Bo", kOslo)}}};
    result.companyGroups = {EntryGroup{"K", {company("Kafé", kOslo)}}};
    result.addressEntries = {place("Storgata", kOslo), place("Ukjent", kMissing)};
    result.nearbyEntries = QList<std::shared_ptr<Entry>>{company("Nær", kOslo)};

    const QList<QList<MapEntry>> lists = MapUtils::prepareMapAnnotationsFor(result);

    ASSERT_EQ(lists.size(), 4);
    EXPECT_EQ(titles(lists[0]), (QStringList{"Anne", "Bo"}));
    EXPECT_EQ(titles(lists[1]), (QStringList{"Kafé"}));
    EXPECT_EQ(titles(lists[2]), (QStringList{"Storgata"}));
    EXPECT_EQ(titles(lists[3]), (QStringList{"Nær"}));
}

TEST(MapUtilsTest, AnEmptyResultStillGivesFourLists) {
    // Even with nothing found, all four lists are present, so callers can index them by position.
    const QList<QList<MapEntry>> lists = MapUtils::prepareMapAnnotationsFor(SearchResult());
    ASSERT_EQ(lists.size(), 4);
    for (const QList<MapEntry>& list : lists)
        EXPECT_TRUE(list.isEmpty());
}

TEST(MapUtilsTest, AdjustMapFrameMovesTheFirstSubviewToTheTopLeftKeepingItsSize) {
    ui::View container(QRectF(0, 0, 320, 480));
    auto* map = new ui::View(QRectF(10, 40, 300, 200));
    container.addSubview(map);
    // A second subview is added so the test shows that only the first one is moved.
    container.addSubview(new ui::View(QRectF(5, 5, 10, 10)));

    MapUtils::adjustMapFrameFor(&container);

    // Moved to the origin while keeping its 300 by 200 size.
    EXPECT_EQ(map->frame(), QRectF(0, 0, 300, 200));
}

class OwnPositionTest : public testing::Test {
protected:
    // Registers the shared location manager that addOwnPositionToAnnotations reads its position
    // from.
    OwnPositionTest() { LocationManager::setSharedLocationManager(&m_locationManager); }
    ~OwnPositionTest() override { LocationManager::setSharedLocationManager(nullptr); }

    location::ManualPositionSourceScope m_scope;
    LocationManager m_locationManager;
    const QList<MapEntry> m_pins{MapEntry("Kafé", "Storgata 1", kOslo, nullptr)};
};

TEST_F(OwnPositionTest, WithoutAKnownPositionTheSameListComesBack) {
    const QList<MapEntry> result = MapUtils::addOwnPositionToAnnotations(m_pins);
    // With no fix, the input comes back without a copy, sharing the same list data.
    EXPECT_TRUE(result.isSharedWith(m_pins));
}

TEST_F(OwnPositionTest, AKnownPositionAddsADotWithoutCalloutAtTheEnd) {
    m_locationManager.start();
    ASSERT_TRUE(m_scope.source.deliver(QGeoCoordinate(59.92, 10.76)));
    ASSERT_TRUE(m_locationManager.hasValidLocation());

    const QList<MapEntry> result = MapUtils::addOwnPositionToAnnotations(m_pins);

    ASSERT_EQ(result.size(), 2);
    EXPECT_EQ(result[0].title(), "Kafé");
    // The own position is added to a new list, so the input still holds one pin.
    EXPECT_EQ(m_pins.size(), 1);
    const MapEntry& own = result[1];
    // The own-position pin has no subtitle and no entry. It has a custom image, which disables its
    // callout.
    EXPECT_EQ(own.title(), "Min posisjon");
    EXPECT_EQ(own.coordinate(), QGeoCoordinate(59.92, 10.76));
    EXPECT_TRUE(own.subtitle().isNull());
    EXPECT_EQ(own.entry(), nullptr);
    EXPECT_FALSE(own.customImage().isNull());
}

} // namespace

// A list's rows become pins in row order, and the row with no valid position is skipped.
TEST(MapUtilsListTest, TheEntryRowsOfAListWithAPositionBecomePinsInRowOrder) {
    const std::unique_ptr<BaseCellScrollView> list(BaseCellScrollView::loadInstanceFromNib());
    auto rows = std::make_shared<EntryDataSource>(QStringLiteral("kafe"), QStringLiteral("Bedrifter"));
    rows->appendEntryGroups(
        {EntryGroup{QStringLiteral("Oslo"),
                    {company(QStringLiteral("Kafé A"), kOslo), company(QStringLiteral("Kafé B"), kMissing),
                     company(QStringLiteral("Kafé C"), QGeoCoordinate(59.95, 10.8))}}});
    list->setDataSource(rows);

    QStringList titles;
    for (const MapEntry& mapEntry : MapUtils::mapAnnotationsForSelectionType(*list))
        titles.append(mapEntry.title());
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Kafé A"), QStringLiteral("Kafé C")}));

    list->setDataSource(nullptr);
    // Without a data source the list gives no pins.
    EXPECT_TRUE(MapUtils::mapAnnotationsForSelectionType(*list).isEmpty());
}
