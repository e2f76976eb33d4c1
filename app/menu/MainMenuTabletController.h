#pragma once

// The tablet's main menu: a 45-point search field, five grid buttons with wider paddings, and
// the tablet screens it opens. GUI thread only.

#include "app/menu/BaseMainMenuController.h"

class MainMenuTabletController : public BaseMainMenuController {
    Q_OBJECT

public:
    void viewWillAppear(bool animated) override;

    QPointF gridPadding() const override { return {70, 15}; }
    void searchWithQuery(const QString& query) override;
    void pushCategorySearchControllerWithQuery(const QString& query) override;
    void pushSearchHistoryController() override;
    void pushDirectionsController() override;
    void pushMoreChoicesController() override;
    void pushUpdateContactsController() override;

protected:
    double searchFieldHeight() const override { return 45; }

private:
    bool m_initCompatibility = false;
};
