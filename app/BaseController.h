#pragma once

// The base of every screen of the app: the app's background and navigation-bar look (title
// logo, back button once two screens are stacked, which Escape taps too, search button), the two
// ways back to the main menu's search field (response codes 1 and 123), the rotation rules of
// phone and tablet, and a pop that a tablet frame can replace. GUI thread only.

#include <functional>

#include "lib/QVBaseViewController.h"

class BaseController : public QVBaseViewController {
    Q_OBJECT

public:
    // The response codes the main menu acts on.
    static constexpr qint64 kSearchButtonResponseCode = 1;
    static constexpr qint64 kChangeSearchResponseCode = 123;
    // The fixed space before the back button, which pulls it towards the bar's edge, as the system's
    // own back button sits.
    static constexpr qreal kBackButtonEdgeSpace = -10;

    using PopBlock = std::function<void()>;

    using QVBaseViewController::QVBaseViewController;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    virtual void configureBackground();
    virtual void styleNavBar();
    virtual void configureNavigationBar();
    virtual void onBackButton();
    virtual bool isNavBarVisible() const { return true; }
    // Runs the pop block when there is one, else pops this screen.
    virtual void popController();
    bool shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const override;
    virtual bool shouldAutorotate() const { return false; }
    virtual void addSearchButton();
    // Back to the main menu, which empties its search field and focuses it.
    virtual void searchButtonTapped();
    // Back to the main menu, which focuses its search field and keeps the text.
    virtual void changeSearchInvoked();

    PopBlock popBlock() const { return m_popBlock; }
    void setPopBlock(PopBlock block) { m_popBlock = std::move(block); }

private:
    void returnToMainMenuWithResponseCode(qint64 responseCode);

    PopBlock m_popBlock;
};
