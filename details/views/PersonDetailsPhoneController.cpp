/*
 * Builds a screen-sized root view holding a DetailsScrollView that resizes with it. Once the view
 * has loaded, it gives the page a PersonEntryDetailsDataSource over the stored result and reloads
 * it.
 */
#include "PersonDetailsPhoneController.h"

#include "details/views/DetailsScrollView.h"
#include "details/views/PersonEntryDetailsDataSource.h"
#include "platform/ui/Device.h"

PersonDetailsPhoneController::PersonDetailsPhoneController(DetailsResult details)
    : m_details(std::move(details)) {}

void PersonDetailsPhoneController::loadView() {
    auto* screen = new ui::View(QRectF(QPointF(0, 0), ui::Device::current().screenSize()));
    m_detailsScrollView = DetailsScrollView::loadInstanceFromNib();
    m_detailsScrollView->setFrame(screen->bounds());
    m_detailsScrollView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    screen->addSubview(m_detailsScrollView);
    setView(screen);
}

void PersonDetailsPhoneController::viewDidLoad() {
    BaseController::viewDidLoad();
    // This relies on loadView having run first, because m_detailsScrollView is set only there.
    m_detailsScrollView->setDataSource(std::make_shared<PersonEntryDetailsDataSource>(m_details));
    m_detailsScrollView->reloadData();
}
