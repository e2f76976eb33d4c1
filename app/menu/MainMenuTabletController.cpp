/*
 * Opens the tablet versions of the main menu's screens, each pushed with a localised title. The
 * history and category screens are both SearchTabletController, each driven by the logic object
 * passed in. Proximity search is assigned to the same pointer type. The tablet menu also adds the
 * contact-update screen. Each appearance refreshes the suggestions with an empty string, after the
 * one-time status-bar fix.
 */
#include "MainMenuTabletController.h"

#include "platform/foundation/Strings.h"

#include "app/category/CategorySearchTabletLogic.h"
#include "app/history/SearchHistoryTabletLogic.h"
#include "app/more/MoreChoicesTabletController.h"
#include "app/search/ProximitySearchTabletController.h"
#include "app/search/SearchTabletController.h"
#include "app/style/CompatibilityUtils.h"
#include "details/contacts/UpdateContactsTabletController.h"
#include "maps/StartDirectionsTabletViewController.h"

void MainMenuTabletController::viewWillAppear(bool animated) {
    BaseMainMenuController::viewWillAppear(animated);
    if (!m_initCompatibility) {
        CompatibilityUtils::resizeAndFixStatusBar(this);
        m_initCompatibility = true;
    }
    // This runs on every appearance, unlike the one-time fix above, so the suggestions are reset
    // to those for an empty query each time the menu shows.
    updateSuggestions(QString());
}

void MainMenuTabletController::searchWithQuery(const QString& query) {
    if (!query.isEmpty())
        pushViewController(new SearchTabletController(query));
}

void MainMenuTabletController::pushCategorySearchControllerWithQuery(const QString& query) {
    // The pointer is typed as SearchTabletController so both branches fit it. The category picker
    // is that controller given a CategorySearchTabletLogic through a unique_ptr, and the proximity
    // search is a subclass of it.
    SearchTabletController* controller = nullptr;
    if (query.isEmpty())
        controller = new SearchTabletController(std::make_unique<CategorySearchTabletLogic>());
    else
        controller = new ProximitySearchTabletController(query);
    controller->setTitle(foundation::Strings::localized(QStringLiteral("NavTitleNearby")));
    pushViewController(controller);
}

void MainMenuTabletController::pushSearchHistoryController() {
    // The history screen is the same controller class as the category picker, given a different
    // logic object.
    auto* controller = new SearchTabletController(std::make_unique<SearchHistoryTabletLogic>());
    controller->setTitle(foundation::Strings::localized(QStringLiteral("NavTitleHistory")));
    pushViewController(controller);
}

void MainMenuTabletController::pushDirectionsController() {
    auto* controller = new StartDirectionsTabletViewController;
    controller->setTitle(foundation::Strings::localized(QStringLiteral("StartDirectionsTitle")));
    pushViewController(controller);
}

void MainMenuTabletController::pushMoreChoicesController() {
    auto* controller = new MoreChoicesTabletController;
    controller->setTitle(foundation::Strings::localized(QStringLiteral("NavTitleMoreChoices")));
    pushViewController(controller);
}

// The phone controller does not override this. On phones the contact update is reached from the
// more-choices list instead.
void MainMenuTabletController::pushUpdateContactsController() {
    auto* controller = new UpdateContactsTabletController;
    controller->setTitle(foundation::Strings::localized(QStringLiteral("NavTitleUpdateContacts")));
    pushViewController(controller);
}
