/*
 * Sets up the tablet's left pane for a free-text search, and handles back for it.
 * configureResultList puts the result-type selector across the top of the pane and a placeholder
 * list below it. It hands both views to the screen. Back pops the screen.
 */
#include "PlainSearchTabletLogic.h"

#include "app/lists/BaseCellScrollView.h"
#include "app/search/ResultTypeSelectionView.h"
#include "app/search/SearchTabletController.h"
#include "app/tablet/TabletView.h"

// The placeholder list under the selector gives every result list its frame.
void PlainSearchTabletLogic::configureResultList(SearchTabletController* screen) {
    ui::View* pane = screen->tabletView()->leftView();
    const double width = pane->frame().width();
    ResultTypeSelectionView* selector = ResultTypeSelectionView::loadInstanceFromNib();
    selector->setFrame(QRectF(0, 0, width, kSelectorHeight));
    pane->addSubview(selector);
    // The screen must hold the selector before result lists are selected through it.
    screen->setResultTypeView(selector);
    BaseCellScrollView* placeholder = BaseCellScrollView::loadInstanceFromNib();
    // The list's height is the pane's bottom minus the selector's bottom: a pane frame ending at
    // 700 gives 700 - 60 = 640.
    placeholder->setFrame(
        QRectF(0, kSelectorHeight, width, pane->frame().bottom() - selector->frame().bottom()));
    placeholder->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    pane->addSubview(placeholder);
    // The screen keeps this placeholder as its current result list until a selection replaces it.
    screen->setResultScrollView(placeholder);
}

void PlainSearchTabletLogic::onBackButton(SearchTabletController* screen) {
    screen->popViewController();
}
