/*
 * Opens the phone versions of the main menu's screens, each pushed on the navigation stack with a
 * localised title. It also applies the status-bar compatibility fix the first time the menu
 * appears. These are overrides of the base menu controller. searchWithQuery ignores an empty
 * query, and the category search chooses its screen by whether a query was given.
 */
#include "MainMenuPhoneController.h"

#include "platform/foundation/Strings.h"

#include "app/category/SearchCategorySelectionController.h"
#include "app/history/SearchHistoryPhoneController.h"
#include "app/search/ProximitySearchPhoneController.h"
#include "app/search/SearchPhoneController.h"
#include "app/more/MoreChoicesPhoneController.h"
#include "app/style/CompatibilityUtils.h"
#include "maps/StartDirectionsPhoneViewController.h"

void MainMenuPhoneController::viewWillAppear(bool animated) {
    BaseMainMenuController::viewWillAppear(animated);
    // The flag makes the resize and status-bar fix run on the first appearance only, not on every
    // return to the menu.
    if (!m_initCompatibility) {
        CompatibilityUtils::resizeAndFixStatusBar(this);
        m_initCompatibility = true;
    }
}

void MainMenuPhoneController::searchWithQuery(const QString& query) {
    // An empty query pushes nothing.
    if (!query.isEmpty())
        pushViewController(new SearchPhoneController(query));
}

void MainMenuPhoneController::pushCategorySearchControllerWithQuery(const QString& query) {
    BaseController* controller = nullptr;
    // An empty query opens the category picker, and any text goes straight to a nearby search for
    // it. Both screens get the same NavTitleNearby title.
    if (query.isEmpty())
        controller = new SearchCategorySelectionController;
    else
        controller = new ProximitySearchPhoneController(query);
    controller->setTitle(foundation::Strings::localized(QStringLiteral("NavTitleNearby")));
    pushViewController(controller);
}

void MainMenuPhoneController::pushSearchHistoryController() {
    auto* controller = new SearchHistoryPhoneController;
    controller->setTitle(foundation::Strings::localized(QStringLiteral("NavTitleHistory")));
    pushViewController(controller);
}

void MainMenuPhoneController::pushDirectionsController() {
    auto* controller = new StartDirectionsPhoneViewController;
    controller->setTitle(foundation::Strings::localized(QStringLiteral("StartDirectionsTitle")));
    pushViewController(controller);
}

void MainMenuPhoneController::pushMoreChoicesController() {
    auto* controller = new MoreChoicesPhoneController;
    controller->setTitle(foundation::Strings::localized(QStringLiteral("NavTitleMoreChoices")));
    pushViewController(controller);
}
