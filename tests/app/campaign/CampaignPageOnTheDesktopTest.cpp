#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include <QDesktopServices>

#include "../RunningApp.h"
#include "platform/ui/HandsetUrlOpener.h"
#include "support/BareDesktop.h"

namespace {

// Stands for the browser that the desktop starts for web pages: keeps the pages it is handed.
class Browser : public QObject {
    Q_OBJECT

public:
    Browser() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
    Q_DISABLE_COPY_MOVE(Browser)

    QList<QUrl> pages;

public slots:
    void open(const QUrl& page) { pages.append(page); }
};

enum class Desktop { WithoutBrowser, WithBrowser, Handset };

using CampaignCase = std::tuple<ui::Idiom, Desktop>;

// The app as main() starts it, with the desktop's own opener or with --handset, on a desktop whose
// registered applications the test chooses.
class CampaignPageOnTheDesktopTest : public testing::TestWithParam<CampaignCase> {
protected:
    CampaignPageOnTheDesktopTest() {
        if (std::get<Desktop>(GetParam()) == Desktop::WithBrowser) {
            desktop.registerApplicationFor(QStringLiteral("http"));
            browser.emplace();
        }
        ui::Application::shared().setUrlOpener(std::get<Desktop>(GetParam()) == Desktop::Handset ? &handset
                                                                                                 : nullptr);
    }

    QUrl campaignPage() const {
        const QString device = std::get<ui::Idiom>(GetParam()) == ui::Idiom::Pad ? "nettbrett" : "mobil";
        return app.server.baseUrl().resolved(QUrl(QStringLiteral("pages/kampanje?enhet=") + device));
    }

    BareDesktop desktop;
    std::optional<Browser> browser;
    ui::HandsetUrlOpener handset;
    RunningApp app{std::get<ui::Idiom>(GetParam())};
};

// A search whose reply names a campaign page opens the page where something shows it; nobody asked
// for it, so a desktop without a browser leaves it unopened and says nothing.
TEST_P(CampaignPageOnTheDesktopTest, TheCampaignPageOpensOnlyWhereSomethingShowsIt) {
    app.searchFromMenu(QStringLiteral("sommerfest"));
    ASSERT_NE(app.waitForResults(), nullptr);

    EXPECT_EQ(ui::DialogView::shownDialogs(), QList<ui::DialogView*>());
    switch (std::get<Desktop>(GetParam())) {
    case Desktop::WithoutBrowser:
        EXPECT_EQ(handset.handOffs(), QStringList());
        break;
    case Desktop::WithBrowser:
        EXPECT_EQ(browser->pages, QList<QUrl>{campaignPage()});
        break;
    case Desktop::Handset:
        EXPECT_EQ(handset.handOffs(), QStringList{"Web page: " + campaignPage().toDisplayString()});
        break;
    }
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

#include "CampaignPageOnTheDesktopTest.moc"
