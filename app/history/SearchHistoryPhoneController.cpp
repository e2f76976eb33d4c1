/*
 * Runs the phone's history screen. It builds the history list with itself as the list's delegate,
 * puts a clear-history button in the navigation bar, and pushes a search screen for a tapped text.
 */
#include "SearchHistoryPhoneController.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationItem.h"

#include "app/history/SearchHistoryView.h"
#include "app/search/SearchPhoneController.h"
#include "app/style/DesignElements.h"

// The list covers the screen and follows its size.
void SearchHistoryPhoneController::viewDidLoad() {
    BaseController::viewDidLoad();
    configureRemoveHistoryButton();
    m_historyView = new SearchHistoryView(view()->bounds());
    m_historyView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    m_historyView->setDelegate(this);
    view()->addSubview(m_historyView);
}

void SearchHistoryPhoneController::configureRemoveHistoryButton() {
    ui::Button* button = DesignElements::clearHistoryButton();
    // A tap on the bar button goes to removeHistoryInvoked, which asks before clearing.
    button->addTarget(ui::Control::Event::TouchUpInside, this, [this] { removeHistoryInvoked(); });
    navigationItem()->setRightBarButtonItem(new ui::BarButtonItem(button));
}

void SearchHistoryPhoneController::removeHistoryInvoked() {
    // After a confirmed clear the screen pops itself, since its list still shows the texts it read
    // when made. The view skips the pop if this controller is gone by then.
    SearchHistoryView::removeHistoryInvoked(this, [this] { popViewController(); });
}

void SearchHistoryPhoneController::onHistoryTextSelected(const QString& text) {
    // The picked text starts a search on a newly pushed screen, with the history left below it on
    // the stack.
    pushViewController(new SearchPhoneController(text));
}
