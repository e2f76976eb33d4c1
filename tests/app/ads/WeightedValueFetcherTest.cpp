/*
 * Tests how ad network weights are fetched and one network is chosen. PLIXWeightedValueDataSource
 * runs against a local dev server whose address goes into the PlixBaseURL bundle constant. fetch()
 * starts a request and runs the event loop until the completion fires, returning an empty list if
 * it never does. JSON parsing is tested directly. WeightedValueFetcher gets a FixedDataSource that
 * completes at once, so its choice needs no event loop.
 */
#include <gtest/gtest.h>

#include "app/ads/PLIXWeightedValueDataSource.h"
#include "app/ads/WeightedValueFetcher.h"
#include "devserver/DevServer.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

namespace {

// Turns values into name=weight strings so lists compare and print readably.
QStringList describe(const QList<WeightedValue>& values) {
    QStringList described;
    for (const WeightedValue& value : values)
        described.append(QStringLiteral("%1=%2").arg(value.value()).arg(value.weight()));
    return described;
}

class PLIXWeightedValueDataSourceTest : public testing::Test {
protected:
    void SetUp() override {
        // Port 0 lets the system pick a free port; baseUrl then gives the real one.
        ASSERT_TRUE(m_server.listen(0));
        m_environment.useBundleWithConstants(
            {{QStringLiteral("PlixBaseURL"), m_server.baseUrl().toString() + QStringLiteral("plix/")}});
    }

    QList<WeightedValue> fetch() {
        PLIXWeightedValueDataSource dataSource;
        std::optional<QList<WeightedValue>> fetched;
        dataSource.fetchWeightedValues([&](const QList<WeightedValue>& values) { fetched = values; });
        EXPECT_TRUE(processEventsUntil([&] { return fetched.has_value(); }));
        return fetched.value_or(QList<WeightedValue>());
    }

    TestEnvironment m_environment;
    devserver::DevServer m_server;
};

TEST_F(PLIXWeightedValueDataSourceTest, TheLocatorsWeightsArriveOnTheGuiThread) {
    // The expected text uses the float 0.3f widened to double, so the weights carry float
    // precision rather than the double 0.3.
    EXPECT_EQ(describe(fetch()), (QStringList{"adform=0", QStringLiteral("mads=%1").arg(double(0.3f)),
                                              QStringLiteral("widespace=%1").arg(double(0.7f))}));
    // The locator is asked for the weight entry through the name query item.
    EXPECT_EQ(m_server.requests().first().query.queryItemValue(QStringLiteral("name")),
              QStringLiteral("5775kv-adweight"));
}

TEST_F(PLIXWeightedValueDataSourceTest, AFailingLocatorGivesTheFallbackWeights) {
    // The /plix request fails with status 500, so the fixed fallback weights come back instead.
    m_server.pushFault({.status = 500, .pathPrefix = QStringLiteral("/plix")});

    EXPECT_EQ(describe(fetch()), (QStringList{"adform=0", "mads=0.5", "widespace=0.5"}));
}

struct DictCase {
    const char* name;
    QString json;
    QStringList values;
};

class WeightedValuesFromJsonTest : public testing::TestWithParam<DictCase> {};

TEST_P(WeightedValuesFromJsonTest, EachEntryIsANetworkWithItsWeight) {
    EXPECT_EQ(describe(PLIXWeightedValueDataSource::weightedValuesFromJson(GetParam().json)),
              GetParam().values);
}

// Text weights are read as numbers and unreadable ones as 0. A non-JSON string or a JSON array
// gives no values.
INSTANTIATE_TEST_SUITE_P(
    Json, WeightedValuesFromJsonTest,
    testing::Values(
        DictCase{"textWeights", R"({"mads":"0.25","widespace":"0.75"})", {"mads=0.25", "widespace=0.75"}},
        DictCase{"numberWeights", R"({"mads":1,"widespace":3})", {"mads=1", "widespace=3"}},
        DictCase{"unreadableWeightIsZero", R"({"mads":"much"})", {"mads=0"}},
        DictCase{"notJson", "http://ads.example.com/", {}}, DictCase{"notAnObject", "[0.5, 0.5]", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Hands out fixed values, as a data source that has them at once.
class FixedDataSource : public WeightedValueDataSource {
    Q_OBJECT

public:
    explicit FixedDataSource(QList<WeightedValue> values)
        : m_values(std::move(values)) {}
    void fetchWeightedValues(Completion done) override { done(m_values); }

private:
    QList<WeightedValue> m_values;
};

struct WeightedSelectionCase {
    const char* name;
    QList<WeightedValue> values;
    QStringList chosen;
};

class WeightedValueFetcherTest : public testing::TestWithParam<WeightedSelectionCase> {};

TEST_P(WeightedValueFetcherTest, TheChosenValueReachesTheCallerOnlyWhenThereIsAChoice) {
    WeightedValueFetcher fetcher(std::make_unique<FixedDataSource>(GetParam().values));
    QStringList chosen;

    fetcher.performWeightedSelection([&](const QString& value) { chosen.append(value); });

    EXPECT_EQ(chosen, GetParam().chosen);
}

// The callback runs only when some value has a positive weight. Zero weights alone, or no values,
// leave it uncalled.
INSTANTIATE_TEST_SUITE_P(
    Selections, WeightedValueFetcherTest,
    testing::Values(WeightedSelectionCase{"oneWeighted", {{"adform", 0.0}, {"mads", 2.0}}, {"mads"}},
                    WeightedSelectionCase{"noneWeighted", {{"adform", 0.0}}, {}},
                    WeightedSelectionCase{"noValues", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WeightedValueFetcherBaseTest, TheBaseDataSourceGivesNoChoice) {
    WeightedValueFetcher fetcher(std::make_unique<WeightedValueDataSource>());
    bool called = false;

    fetcher.performWeightedSelection([&](const QString&) { called = true; });
    // The second call passes an empty completion; with no choice, nothing is called either way.
    fetcher.performWeightedSelection({});

    EXPECT_FALSE(called);
}

} // namespace

#include "WeightedValueFetcherTest.moc"
