/*
 * Checks that QVUrlBuilder percent-encodes each parameter name and value exactly once and appends
 * them to the path after "?", joined by "&". builderWith makes a builder for the path "search"
 * with a case's encoding and adds its parameters in order. An empty value leaves only the bare
 * name. Characters go through the chosen text encoding before escaping, so one character can
 * become one or two escaped bytes. The factory tests show that builderWithBaseUrl escapes as
 * Latin-1 and utf8BuilderWithBaseUrl as UTF-8.
 */
#include <gtest/gtest.h>

#include <QUrlQuery>

#include "lib/QVUrlBuilder.h"

namespace {

const QUrl kBase(QStringLiteral("http://127.0.0.1:5775/kvserver/api/v1/"));

struct Parameter {
    const char* name;
    const char* value;
};

struct QueryCase {
    const char* name;
    QStringConverter::Encoding encoding;
    QList<Parameter> parameters;
    const char* pathAndParameters;
};

QVUrlBuilder builderWith(const QueryCase& query) {
    QVUrlBuilder builder(kBase, QStringLiteral("search"), query.encoding);
    // Names and values are read as UTF-8 so that cases such as "ø" and "€" reach the builder as
    // the intended characters.
    for (const Parameter& parameter : query.parameters)
        builder.addParameter(QString::fromUtf8(parameter.name), QString::fromUtf8(parameter.value));
    return builder;
}

class QVUrlBuilderTest : public testing::TestWithParam<QueryCase> {};

} // namespace

TEST_P(QVUrlBuilderTest, EscapesEachNameAndValueOnce) {
    const QVUrlBuilder builder = builderWith(GetParam());
    EXPECT_EQ(builder.pathAndParameters(), QString::fromUtf8(GetParam().pathAndParameters));
}

// The built URL keeps the escapes, and reading its query gives back exactly the values put in.
TEST_P(QVUrlBuilderTest, BuiltUrlCarriesTheValuesAsGiven) {
    const QUrl url = builderWith(GetParam()).buildUrl();
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              kBase.toString() + QString::fromUtf8(GetParam().pathAndParameters));
    if (GetParam().encoding != QStringConverter::Utf8)
        return; // Qt reads queries as UTF-8
    // Decoding the query fully must give back the same pairs in the same order, which shows that
    // no "&" or "=" in a value split a parameter.
    const QList<std::pair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), GetParam().parameters.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].first, QString::fromUtf8(GetParam().parameters[i].name));
        EXPECT_EQ(items[i].second, QString::fromUtf8(GetParam().parameters[i].value));
    }
}

// The last argument gives each instance the case's name, so a failing row is named in the test
// output.
INSTANTIATE_TEST_SUITE_P(
    Queries, QVUrlBuilderTest,
    testing::Values(
        QueryCase{"NoParameters", QStringConverter::Utf8, {}, "search"},
        QueryCase{"EmptyValueLeavesTheBareName",
                  QStringConverter::Utf8,
                  {{"q", "a b&c"}, {"flag", ""}},
                  "search?q=a%20b%26c&flag"},
        QueryCase{"ReservedCharactersInValue",
                  QStringConverter::Utf8,
                  {{"q", "!*'();:@&=+$,/?%#[]"}},
                  "search?q=%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%25%23%5B%5D"},
        QueryCase{"ValueCannotAddAParameter",
                  QStringConverter::Utf8,
                  {{"q", "x&admin=1"}},
                  "search?q=x%26admin%3D1"},
        QueryCase{"NameIsEscapedToo", QStringConverter::Utf8, {{"a=b", "1"}}, "search?a%3Db=1"},
        QueryCase{"EscapesAreNotTakenAsEscapes", QStringConverter::Utf8, {{"q", "%20"}}, "search?q=%2520"},
        QueryCase{"Utf8", QStringConverter::Utf8, {{"q", "ø"}}, "search?q=%C3%B8"},
        QueryCase{"Latin1", QStringConverter::Latin1, {{"q", "ø"}}, "search?q=%F8"},
        QueryCase{"Latin1CannotHoldTheEuroSign", QStringConverter::Latin1, {{"q", "5€"}}, "search?q=5%3F"}),
    [](const testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

TEST(QVUrlBuilderFactoryTest, FactoriesChooseTheEncoding) {
    EXPECT_EQ(QVUrlBuilder::builderWithBaseUrl(kBase, QStringLiteral("p")).urlEncode(QStringLiteral("ø")),
              QStringLiteral("%F8"));
    EXPECT_EQ(QVUrlBuilder::utf8BuilderWithBaseUrl(kBase, QStringLiteral("p")).urlEncode(QStringLiteral("ø")),
              QStringLiteral("%C3%B8"));
}

TEST(QVUrlBuilderFactoryTest, CallsChain) {
    QVUrlBuilder builder = QVUrlBuilder::utf8BuilderWithBaseUrl(kBase, QStringLiteral("p"));
    // addParameter returns the builder, which lets calls chain, and an empty QString value gives
    // the bare name "b".
    builder.addParameter(QStringLiteral("a"), QStringLiteral("1")).addParameter(QStringLiteral("b"), {});
    EXPECT_EQ(builder.pathAndParameters(), QStringLiteral("p?a=1&b"));
}
