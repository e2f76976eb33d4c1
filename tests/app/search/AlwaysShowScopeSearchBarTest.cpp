/*
 * Checks that AlwaysShowScopeSearchBar keeps its scope bar shown whatever it is told, on simulated
 * system versions set through DeviceScope. Each case names a version and whether a layout pass
 * shows the scope bar again after something hid it directly. The device member comes before the
 * bar, so the bar is built under the simulated version.
 */
#include <gtest/gtest.h>

#include "app/search/AlwaysShowScopeSearchBar.h"
#include "platform/ui/SegmentedControl.h"
#include "support/DeviceScope.h"

namespace {

struct VersionCase {
    const char* name;
    const char* systemVersion;
    // Layout shows the hidden bar again on 7.0 and 8.1, but not on 6.1.
    bool scopeButtonsShownAgainByLayout;
};

// gtest uses this to print a failing case by its name instead of as raw bytes.
void PrintTo(const VersionCase& versionCase, std::ostream* os) {
    *os << versionCase.name;
}

class AlwaysShowScopeSearchBarTest : public testing::TestWithParam<VersionCase> {
protected:
    // Members are built in declaration order, so the simulated version is in effect before the bar
    // below is constructed.
    DeviceScope device{QString::fromLatin1(GetParam().systemVersion)};
    AlwaysShowScopeSearchBar bar{QRectF(0, 0, 320, 88)};
};

TEST_P(AlwaysShowScopeSearchBarTest, KeepsItsScopeButtonsWhateverItIsTold) {
    bar.setScopeButtonTitles({QStringLiteral("Alle"), QStringLiteral("Uten navn")});
    // The request to hide is ignored: the bar still reports that it shows, and the scope bar stays
    // visible.
    bar.setShowsScopeBar(false);
    EXPECT_TRUE(bar.showsScopeBar());
    EXPECT_FALSE(bar.scopeBar()->isHidden());

    bar.scopeBar()->setHidden(true); // as the platform's own layout may do
    bar.layoutSubviews();
    EXPECT_EQ(!bar.scopeBar()->isHidden(), GetParam().scopeButtonsShownAgainByLayout);
    // Even where layout leaves the scope bar hidden, the bar still reports that it shows it.
    EXPECT_TRUE(bar.showsScopeBar());
}

INSTANTIATE_TEST_SUITE_P(Versions, AlwaysShowScopeSearchBarTest,
                         testing::Values(VersionCase{"version6", "6.1", false},
                                         VersionCase{"version7", "7.0", true},
                                         VersionCase{"version8", "8.1", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
