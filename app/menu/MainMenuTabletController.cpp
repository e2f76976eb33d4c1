#include "MainMenuTabletController.h"

#include "platform/foundation/Strings.h"

#include "app/more/MoreChoicesTabletController.h"
#include "app/style/CompatibilityUtils.h"
#include "maps/StartDirectionsTabletViewController.h"

void MainMenuTabletController::viewWillAppear(bool animated) {
    BaseMainMenuController::viewWillAppear(animated);
    if (!m_initCompatibility) {
        CompatibilityUtils::resizeAndFixStatusBar(this);
        m_initCompatibility = true;
    }
    updateSuggestions(QString());
}

void MainMenuTabletController::searchWithQuery(const QString& query) {
    if (!query.isEmpty())
        qInfo("Main menu: the tablet search screen is not available yet");
}

void MainMenuTabletController::pushCategorySearchControllerWithQuery(const QString& /*query*/) {
    qInfo("Main menu: the tablet nearby screen is not available yet");
}

void MainMenuTabletController::pushSearchHistoryController() {
    BaseMainMenuController::pushSearchHistoryController();
    qInfo("Main menu: the tablet history screen is not available yet");
}

void MainMenuTabletController::pushDirectionsController() {
    BaseMainMenuController::pushDirectionsController();
    auto* controller = new StartDirectionsTabletViewController;
    controller->setTitle(foundation::Strings::localized(QStringLiteral("StartDirectionsTitle")));
    pushViewController(controller);
}

void MainMenuTabletController::pushMoreChoicesController() {
    BaseMainMenuController::pushMoreChoicesController();
    auto* controller = new MoreChoicesTabletController;
    controller->setTitle(foundation::Strings::localized(QStringLiteral("NavTitleMoreChoices")));
    pushViewController(controller);
}

void MainMenuTabletController::pushUpdateContactsController() {
    BaseMainMenuController::pushUpdateContactsController();
    qInfo("Main menu: the contact update is not available yet");
}
