#include <gtest/gtest.h>

#include <optional>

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

struct CampaignCase {
    ui::Idiom idiom;
    Desktop desktop;
};

// The app as main() starts it, with the desktop's own opener or with --handset, on a desktop whose
// registered applications the test chooses.
class CampaignPageOnTheDesktopTest : public testing::TestWithParam<CampaignCase> {
protected:
    CampaignPageOnTheDesktopTest() {
        if (GetParam().desktop == Desktop::WithBrowser) {
            desktop.registerApplicationFor(QStringLiteral("http"));
            browser.emplace();
        }
        ui::Application::shared().setUrlOpener(GetParam().desktop == Desktop::Handset ? &handset : nullptr);
    }

    QUrl campaignPage() const {
        const QString device = GetParam().idiom == ui::Idiom::Pad ? "nettbrett" : "mobil";
        return app.server.baseUrl().resolved(QUrl(QStringLiteral("pages/kampanje?enhet=") + device));
    }

    BareDesktop desktop;
    std::optional<Browser> browser;
    ui::HandsetUrlOpener handset;
    RunningApp app{GetParam().idiom};
};

// A search whose reply names a campaign page opens the page where something shows it; nobody asked
// for it, so a desktop without a browser leaves it unopened and says nothing.
TEST_P(CampaignPageOnTheDesktopTest, TheCampaignPageOpensOnlyWhereSomethingShowsIt) {
    app.searchFromMenu(QStringLiteral("sommerfest"));
    ASSERT_NE(app.waitForResults(), nullptr);

    EXPECT_EQ(ui::DialogView::shownDialogs(), QList<ui::DialogView*>());
    switch (GetParam().desktop) {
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
    return idiomName({info.param.idiom, info.index}) + desktops[int(info.param.desktop)];
}

INSTANTIATE_TEST_SUITE_P(Desktops, CampaignPageOnTheDesktopTest,
                         testing::Values(CampaignCase{ui::Idiom::Phone, Desktop::WithoutBrowser},
                                         CampaignCase{ui::Idiom::Phone, Desktop::WithBrowser},
                                         CampaignCase{ui::Idiom::Phone, Desktop::Handset},
                                         CampaignCase{ui::Idiom::Pad, Desktop::WithoutBrowser},
                                         CampaignCase{ui::Idiom::Pad, Desktop::WithBrowser},
                                         CampaignCase{ui::Idiom::Pad, Desktop::Handset}),
                         caseName);

} // namespace

#include "CampaignPageOnTheDesktopTest.moc"
