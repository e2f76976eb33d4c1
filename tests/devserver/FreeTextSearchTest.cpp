/*
 * Checks the development server's free-text and category search replies for paging and ordering.
 * The paging test follows one hit list of a query from page to page. It collects each page's ids
 * with idsOnPage and finds the next address with nextHref, and it fails on repeated ids, empty
 * pages or absolute links. Another test asks for a later page of one type and expects the other
 * lists to be empty. The ordering test recomputes each nearby hit's distance with metresBetween
 * and expects distances never to fall, with hits that isUsable rejects placed last.
 */
#include "DevServerTestSupport.h"

#include <QJsonArray>
#include <QSet>

#include <cmath>
#include <limits>

namespace {
// One hit list of the free-text reply. rel names the _links entry that leads to its next page, and
// replyKey names the reply's array. grouped says whether that array holds groups with a nested
// "hits" array (true) or flat items read by displayValue (false).
struct ListCase {
    const char* rel;
    const char* replyKey;
    bool grouped;
};

// Lets GoogleTest print the case by its rel name in test output rather than as raw bytes.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.rel;
}

// Ids of a page's hits of one list: result ids, or display values for places.
QStringList idsOnPage(const QJsonObject& page, const ListCase& list) {
    QStringList ids;
    for (const QJsonValue& item : page[QLatin1String(list.replyKey)].toArray()) {
        if (!list.grouped) {
            ids.append(item["displayValue"].toString());
            continue;
        }
        for (const QJsonValue& hit : item["hits"].toArray())
            ids.append(hit["resultId"].toString());
    }
    return ids;
}

// Returns the href of the first _links entry whose rel matches, or an empty string when none does;
// that empty result is what ends the paging loop.
QString nextHref(const QJsonObject& page, const char* rel) {
    for (const QJsonValue& link : page["_links"].toArray()) {
        if (link["rel"] == QLatin1String(rel))
            return link["href"].toString();
    }
    return {};
}

// Great-circle distance by the haversine formula on a sphere of radius 6371000 m. Angles arrive in
// degrees and are scaled by pi/180 before use.
double metresBetween(double lat1, double lon1, double lat2, double lon2) {
    const double toRadians = M_PI / 180;
    const double a = std::pow(std::sin((lat2 - lat1) * toRadians / 2), 2) +
                     std::cos(lat1 * toRadians) * std::cos(lat2 * toRadians) *
                         std::pow(std::sin((lon2 - lon1) * toRadians / 2), 2);
    return 2 * 6371000 * std::asin(std::sqrt(a));
}

// A coordinate counts only when both lat and lon exceed 1 in magnitude. A missing field reads as
// 0, so a hit without lat or lon, or one placed at 0,0, counts as having no position.
bool isUsable(const QJsonValue& coordinate) {
    return std::abs(coordinate["lat"].toDouble()) > 1 && std::abs(coordinate["lon"].toDouble()) > 1;
}
} // namespace

class FreeTextPagingTest : public DevServerTest, public testing::WithParamInterface<ListCase> {};

TEST_P(FreeTextPagingTest, PagesOfOneQueryAreLinkedEndToEnd) {
    const ListCase& list = GetParam();
    QString href = "kvserver/api/v1/search/freetext?q=hansen&lat=59.92&lon=10.75";
    QSet<QString> seen;
    int pages = 0;
    // Follows next links until one is missing. The cap of 20 pages stops an endless chain of
    // links, and reaching it fails the check after the loop.
    while (!href.isEmpty() && pages < 20) {
        // Relative hrefs, with "client-id" appended as the client does.
        const Exchange exchange = get(href + "&client-id=test");
        ASSERT_EQ(exchange.status, 200) << href.toStdString();
        const QJsonObject page = exchange.json();
        ASSERT_EQ(page["resultCode"], "SUCCESS");
        const QStringList ids = idsOnPage(page, list);
        EXPECT_FALSE(ids.isEmpty()) << href.toStdString();
        for (const QString& id : ids)
            EXPECT_FALSE(seen.contains(id)) << "repeated " << id.toStdString();
        // seen grows page by page, so an id that appears again on any later page is caught.
        seen.unite(QSet<QString>(ids.begin(), ids.end()));
        ++pages;
        href = nextHref(page, list.rel);
        // A relative href passes, and so does the final empty one, since neither has a scheme;
        // only an address with a scheme fails.
        EXPECT_FALSE(QUrl(href).isValid() && !QUrl(href).isRelative()) << "absolute link";
    }
    // A list must span at least three pages and must end by itself before the cap.
    EXPECT_GE(pages, 3);
    EXPECT_LT(pages, 20);
}

INSTANTIATE_TEST_SUITE_P(EveryList, FreeTextPagingTest,
                         testing::Values(ListCase{"person-next", "personHits", true},
                                         ListCase{"company-next", "companyHits", true},
                                         ListCase{"address-next", "addressHits", false},
                                         ListCase{"proximity-next", "proximityHits", true}));

TEST_F(DevServerTest, LaterPagesHoldOnlyTheirOwnList) {
    const QJsonObject page = get("kvserver/api/v1/search/freetext?q=hansen&type=company&page=2").json();

    EXPECT_EQ(page["suggestedType"], "COMPANY");
    EXPECT_FALSE(page["companyHits"].toArray().isEmpty());
    for (const char* other : {"personHits", "addressHits", "proximityHits"})
        EXPECT_TRUE(page[QLatin1String(other)].toArray().isEmpty()) << other;
}

struct NearbyCase {
    const char* url;
    const char* listKey;
    double lat;
    double lon;
};

void PrintTo(const NearbyCase& c, std::ostream* os) {
    *os << c.url;
}

class NearbyOrderTest : public DevServerTest, public testing::WithParamInterface<NearbyCase> {};

TEST_P(NearbyOrderTest, NearbyHitsAreSortedByDistanceWithoutPositionLast) {
    const NearbyCase& c = GetParam();
    const QJsonObject reply = get(QString::fromLatin1(c.url)).json();

    // Starts at 0, so the first positioned hit always passes the ordering check.
    double previous = 0;
    bool positionlessSeen = false;
    int hits = 0;
    for (const QJsonValue& group : reply[QLatin1String(c.listKey)].toArray()) {
        for (const QJsonValue& hit : group["hits"].toArray()) {
            ++hits;
            const QJsonValue coordinate = hit["streetAddress"]["coordinate"];
            if (!isUsable(coordinate)) {
                positionlessSeen = true;
                EXPECT_FALSE(hit.toObject().contains("distance"));
                continue;
            }
            // Once a positionless hit has appeared, every later hit must also lack a position.
            EXPECT_FALSE(positionlessSeen) << "a hit with a position after one without";
            const double metres =
                metresBetween(c.lat, c.lon, coordinate["lat"].toDouble(), coordinate["lon"].toDouble());
            EXPECT_GE(metres, previous);
            EXPECT_FALSE(hit["distance"].toString().isEmpty());
            previous = metres;
        }
    }
    EXPECT_GT(hits, 3);
}

INSTANTIATE_TEST_SUITE_P(
    FreeTextAndCategory, NearbyOrderTest,
    testing::Values(
        NearbyCase{"kvserver/api/v1/search/freetext?q=hansen&lat=59.9&lon=10.8", "proximityHits", 59.9, 10.8},
        NearbyCase{"kvserver/api/v1/search/freetext?q=hansen&lat=59.95&lon=10.55&type=proximity&page=3",
                   "proximityHits", 59.95, 10.55},
        NearbyCase{"kvserver/api/v1/search/category/RESTAURANT?lat=59.93&lon=10.79", "categoryHits", 59.93,
                   10.79}));
