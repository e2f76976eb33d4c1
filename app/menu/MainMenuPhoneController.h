#pragma once

// The phone's main menu: a 40-point search field, four grid buttons, and the phone screens it
// opens. GUI thread only.

#include "app/menu/BaseMainMenuController.h"

class MainMenuPhoneController : public BaseMainMenuController {
    Q_OBJECT

public:
    void viewWillAppear(bool animated) override;

    void searchWithQuery(const QString& query) override;
    void pushCategorySearchControllerWithQuery(const QString& query) override;
    void pushSearchHistoryController() override;
    void pushDirectionsController() override;
    void pushMoreChoicesController() override;

protected:
    double searchFieldHeight() const override { return 40; }

private:
    bool m_initCompatibility = false;
};
