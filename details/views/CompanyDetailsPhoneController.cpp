/*
 * Keeps the details and, once the view loads, builds a one-column CompanyDetailsView with its
 * summary shown and fills it. Before each appearance it stretches that view over the screen's
 * view.
 */
#include "CompanyDetailsPhoneController.h"

#include "details/views/CompanyDetailsView.h"
#include "details/views/DetailsScrollView.h"

CompanyDetailsPhoneController::CompanyDetailsPhoneController(DetailsResult details)
    : m_details(std::move(details)) {}

void CompanyDetailsPhoneController::viewDidLoad() {
    BaseController::viewDidLoad();
    m_detailsView = new CompanyDetailsView(m_details, DetailsScrollView::kOneColumn, false);
    // Flexible width and height keep the page matched to the screen when the screen's view
    // resizes.
    m_detailsView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleRightMargin | ui::FlexibleHeight |
                                       ui::FlexibleBottomMargin);
    view()->addSubview(m_detailsView);
    m_detailsView->showDetails();
}

void CompanyDetailsPhoneController::viewWillAppear(bool animated) {
    BaseController::viewWillAppear(animated);
    // Set on each appearance, keeping x, so the page takes the view's size at that moment.
    m_detailsView->setFrame(
        QRectF(m_detailsView->frame().x(), 0, view()->frame().width(), view()->frame().height()));
}
