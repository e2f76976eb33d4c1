#include <gtest/gtest.h>

#include <tuple>

#include "../RunningApp.h"
#include "platform/ui/HandsetUrlOpener.h"
#include "support/BareDesktop.h"
#include "support/EventLoop.h"

namespace {

enum class Desktop { WithoutBrowser, WithBrowser, Handset };

using CampaignCase = std::tuple<ui::Idiom, Desktop>;

// The app as main() starts it, with the desktop's opener or with --handset, on a desktop whose
// registered applications the test chooses. Its xdg-open, through which the desktop hands a page
// to its browser, notes every page it is handed, whatever the case.
class CampaignPageOnTheDesktopTest : public testing::TestWithParam<CampaignCase> {
protected:
    CampaignPageOnTheDesktopTest() {
        desktop.installXdgOpen();
        if (std::get<Desktop>(GetParam()) == Desktop::WithBrowser)
            desktop.registerApplicationFor(QStringLiteral("http"));
        ui::Application::shared().setUrlOpener(std::get<Desktop>(GetParam()) == Desktop::Handset
                                                   ? static_cast<ui::UrlOpener*>(&handset)
                                                   : &desktopOpener);
    }

    QUrl campaignPage() const {
        const QString device = std::get<ui::Idiom>(GetParam()) == ui::Idiom::Pad ? "nettbrett" : "mobil";
        return app.server.baseUrl().resolved(QUrl(QStringLiteral("pages/kampanje?enhet=") + device));
    }

    BareDesktop desktop;
    ui::DesktopUrlOpener desktopOpener;
    ui::HandsetUrlOpener handset;
    RunningApp app{std::get<ui::Idiom>(GetParam())};
};

// A search whose reply names a campaign page opens the page where something shows it; nobody asked
// for it, so a desktop without a browser leaves it unopened and says nothing.
TEST_P(CampaignPageOnTheDesktopTest, TheCampaignPageOpensOnlyWhereSomethingShowsIt) {
    const Desktop desktopCase = std::get<Desktop>(GetParam());
    app.searchFromMenu(QStringLiteral("sommerfest"));
    ASSERT_NE(app.waitForResults(), nullptr);

    // Once every xdg-open the opener started has ended, each has noted its page.
    ASSERT_TRUE(processEventsUntil([this] { return !desktopOpener.isHandingOver(); }));
    EXPECT_EQ(desktop.handedToXdgOpen(), desktopCase == Desktop::WithBrowser
                                             ? QStringList{campaignPage().toString(QUrl::FullyEncoded)}
                                             : QStringList());
    EXPECT_EQ(handset.handOffs(), desktopCase == Desktop::Handset
                                      ? QStringList{"Web page: " + campaignPage().toDisplayString()}
                                      : QStringList());
    EXPECT_EQ(ui::DialogView::shownDialogs(), QList<ui::DialogView*>());
}

std::string caseName(const testing::TestParamInfo<CampaignCase>& info) {
    const char* const desktops[] = {"WithoutBrowser", "WithBrowser", "Handset"};
    return idiomName({std::get<ui::Idiom>(info.param), info.index}) +
           desktops[int(std::get<Desktop>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Desktops, CampaignPageOnTheDesktopTest,
                         testing::Combine(testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                                          testing::Values(Desktop::WithoutBrowser, Desktop::WithBrowser,
                                                          Desktop::Handset)),
                         caseName);

} // namespace
