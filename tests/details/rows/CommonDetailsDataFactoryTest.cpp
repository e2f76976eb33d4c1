/*
 * Checks the homepage row that CommonDetailsDataFactory builds from an address, a display value
 * and a title. An empty address gives no row. Otherwise the row shows the display value, or the
 * address when there is no display value. The tap test installs a recording URL opener that
 * accepts only some schemes, then checks which completed URL a tap opens, if the row has an action
 * at all.
 */
#include <gtest/gtest.h>

#include "details/rows/CommonDetailsDataFactory.h"
#include "platform/ui/Application.h"
#include "support/HookScope.h"
#include "support/TestEnvironment.h"

namespace {

const QString kAddress = QStringLiteral("https://www.firma.no/");
// The schemes a device with a web browser opens.
const QSet<QString> kHomePageBrowser{QStringLiteral("http"), QStringLiteral("https")};

} // namespace

TEST(CommonDetailsDataFactoryTest, EmptyAddressGivesNoRow) {
    EXPECT_FALSE(CommonDetailsDataFactory::detailDataFrom(QString(), QStringLiteral("Firma"), QString(),
                                                          QStringLiteral("Hjemmeside"), QString()));
}

TEST(CommonDetailsDataFactoryTest, ShowsTheDisplayValueOrElseTheAddress) {
    const auto named = CommonDetailsDataFactory::detailDataFrom(
        kAddress, QStringLiteral("firma.no"), QString(), QStringLiteral("Hjemmeside"), QString());
    const auto bare = CommonDetailsDataFactory::detailDataFrom(kAddress, QString(), QString(),
                                                               QStringLiteral("Hjemmeside"), QString());

    ASSERT_TRUE(named && bare);
    EXPECT_EQ(named->name, QStringLiteral("Hjemmeside"));
    EXPECT_EQ(named->value, QStringLiteral("firma.no"));
    EXPECT_EQ(bare->value, kAddress);
}

namespace {

struct HomePageTapCase {
    const char* address;
    QSet<QString> schemes; // what the device opens
    const char* opened;    // nullptr: the row has no action
};

class CommonDetailsDataFactoryTapTest : public testing::TestWithParam<HomePageTapCase> {};

} // namespace

// The row stands whatever the device opens; a tap opens the address, completed, where it can.
TEST_P(CommonDetailsDataFactoryTapTest, TapOpensTheCompletedAddressWhereTheDeviceCan) {
    TestEnvironment environment;
    ui::RecordingUrlOpener opener(GetParam().schemes);
    // Installs the recording opener on the application for the length of this scope.
    const HookScope<&ui::Application::setUrlOpener> openerScope(&opener);
    const QString address = QString::fromLatin1(GetParam().address);
    const auto row = CommonDetailsDataFactory::detailDataFrom(
        address, QString(), QString(), QStringLiteral("Hjemmeside"), QStringLiteral("C1"));

    ASSERT_TRUE(row);
    // The row shows the address as given; only the URL that gets opened is completed.
    EXPECT_EQ(row->value, address);
    const char* opened = GetParam().opened;
    ASSERT_EQ(bool(row->action), opened != nullptr);
    if (row->action)
        row->action(nullptr);

    EXPECT_EQ(opener.opened(), opened ? QList<QUrl>{QUrl(QString::fromLatin1(opened))} : QList<QUrl>());
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, CommonDetailsDataFactoryTapTest,
    testing::Values(HomePageTapCase{"https://www.firma.no/", kHomePageBrowser, "https://www.firma.no/"},
                    HomePageTapCase{"www.firma.no", kHomePageBrowser, "http://www.firma.no"},
                    HomePageTapCase{"firma.no:8080/om", kHomePageBrowser, "http://firma.no:8080/om"},
                    HomePageTapCase{"mailto:post@firma.no",
                                    kHomePageBrowser + QSet<QString>{QStringLiteral("mailto")}, nullptr},
                    HomePageTapCase{"https://www.firma.no/", {}, nullptr},
                    HomePageTapCase{"www.firma.no", {}, nullptr}));
