#include <gtest/gtest.h>

#include "details/rows/CommonDetailsDataFactory.h"
#include "platform/ui/Application.h"
#include "support/HookScope.h"
#include "support/TestEnvironment.h"

namespace {

const QString kAddress = QStringLiteral("https://www.firma.no/");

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

TEST(CommonDetailsDataFactoryTest, TapOpensTheAddress) {
    TestEnvironment environment;
    ui::RecordingUrlOpener opener;
    const HookScope<&ui::Application::setUrlOpener> openerScope(&opener);
    const auto row = CommonDetailsDataFactory::detailDataFrom(
        kAddress, QString(), QString(), QStringLiteral("Hjemmeside"), QStringLiteral("C1"));

    row->action(nullptr);

    EXPECT_EQ(opener.opened(), QList<QUrl>{QUrl(kAddress)});
}
