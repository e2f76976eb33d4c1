#include "MainMenuTabletController.h"

#include "app/style/CompatibilityUtils.h"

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
    qInfo("Main menu: the tablet history screen is not available yet");
}

void MainMenuTabletController::pushDirectionsController() {
    qInfo("Main menu: the route form is not available yet");
}

void MainMenuTabletController::pushMoreChoicesController() {
    qInfo("Main menu: the more-choices menu is not available yet");
}

void MainMenuTabletController::pushUpdateContactsController() {
    qInfo("Main menu: the contact update is not available yet");
}
