/*
 * Gives every screen the app's look when its view loads and again each time it appears.
 * viewDidLoad colours the background, whitens the bar's title and adds the search button;
 * viewWillAppear rebuilds the bar's background, title logo and left items for screens that keep
 * the bar, then shows or hides the bar. Both ways back to the main menu set a response code on
 * this screen, hand the screen to the root response handler as the popped controller and pop to
 * the root.
 */
#include "BaseController.h"

#include "app/style/DesignElements.h"
#include "client/config/Is.h"
#include "lib/QVControllerResponseHandler.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/View.h"

namespace {

// The phone main menu keeps the search field itself and shows no search button.
const char* const kPhoneMainMenuClassName = "MainMenuPhoneController";

// The button's touch-up-inside runs the action, registered with the given context object; the bar
// item wraps the button.
ui::BarButtonItem* buttonItem(ui::Button* button, QObject* context, std::function<void()> action) {
    button->addTarget(ui::Control::Event::TouchUpInside, context, std::move(action));
    return new ui::BarButtonItem(button);
}

} // namespace

void BaseController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    configureBackground();
    styleNavBar();
    // The navigation controller always lays a screen out below its bar, so no edge needs excluding.
    addSearchButton();
}

void BaseController::configureBackground() {
    view()->setBackgroundColor(DesignElements::backgroundBlueColor());
}

void BaseController::styleNavBar() {
    if (ui::NavigationController* navigation = navigationController())
        navigation->navigationBar()->setTitleTextColor(Qt::white);
}

void BaseController::configureNavigationBar() {
    ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    ui::NavigationBar* bar = navigation->navigationBar();
    bar->setBackgroundImage(DesignElements::navigationBarBackgroundWithSize(bar->frame().size()));
    ui::NavigationItem* item = navigationItem();
    // Only a screen without a title gets the logo; one with a title gets a null title view, which
    // drops a logo set before.
    item->setTitleView(title().isEmpty() ? new ui::ImageView(DesignElements::titleLogoImage()) : nullptr);
    // A single-screen stack has nothing to go back to, so any left item is cleared; from two
    // screens on, the back button is built.
    if (navigation->viewControllers().size() < 2) {
        item->setLeftBarButtonItem(nullptr);
        return;
    }
    ui::Button* backButton = DesignElements::backButton();
    backButton->setKeyEquivalent(Qt::Key_Escape);
    ui::BarButtonItem* back = buttonItem(backButton, this, [this] { onBackButton(); });
    // From version 7 a fixed space of -10 goes before the back item.
    if (Is::version7OrHigher())
        item->setLeftBarButtonItems({ui::BarButtonItem::fixedSpace(kBackButtonEdgeSpace), back});
    else
        item->setLeftBarButtonItem(back);
}

void BaseController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    // A screen that hides the bar skips its setup; the bar is then hidden below with the same
    // animation flag.
    if (isNavBarVisible())
        configureNavigationBar();
    if (ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(!isNavBarVisible(), animated);
}

void BaseController::onBackButton() {
    popViewController();
}

void BaseController::popController() {
    if (m_popBlock)
        m_popBlock();
    else
        popViewController();
}

bool BaseController::shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const {
    // Any other orientation is refused, e.g. upside-down portrait on a phone, or portrait on a
    // tablet.
    if (Is::iPad())
        return orientation == ui::InterfaceOrientation::LandscapeRight ||
               orientation == ui::InterfaceOrientation::LandscapeLeft;
    return orientation == ui::InterfaceOrientation::Portrait;
}

void BaseController::addSearchButton() {
    // inherits matches the class and any subclass of it, so those screens get no search button
    // either.
    if (inherits(kPhoneMainMenuClassName))
        return;
    navigationItem()->setRightBarButtonItem(
        buttonItem(DesignElements::searchButton(), this, [this] { searchButtonTapped(); }));
}

void BaseController::searchButtonTapped() {
    returnToMainMenuWithResponseCode(kSearchButtonResponseCode);
}

void BaseController::changeSearchInvoked() {
    returnToMainMenuWithResponseCode(kChangeSearchResponseCode);
}

// The pop names this screen itself, so the main menu hears of it with the code once it shows.
void BaseController::returnToMainMenuWithResponseCode(qint64 responseCode) {
    setResponseCode(responseCode);
    rootResponseHandler()->setPoppedViewController(this);
    if (ui::NavigationController* navigation = navigationController())
        navigation->popToRootViewController(true);
}
