/*
 * Builds the tablet's more-choices screen inside a TabletView created in loadView, which
 * viewDidLoad then configures. The left pane gets the bordered list with the version label below
 * it, and the map shows one fixed entry. The controller is the delegate of the frame, the map and
 * the list. The marketing contact and sharing open as controllers pushed into the frame, other
 * choices open their web page, and the back button pops the pushed controllers before it leaves
 * the screen.
 */
#include "MoreChoicesTabletController.h"

#include "app/more/ChoiceHelper.h"
#include "app/share/SharePhoneController.h"
#include "app/style/DesignElements.h"
#include "details/telemarketing/MarketingContactController.h"
#include "maps/MapManager.h"

namespace {

// The publisher's office, shown on the map.
const QString kPublisherName = QStringLiteral("Opplysningsforlaget 5775 AS");
const QString kPublisherAddress = QStringLiteral("Kirkegata 15, 0153 Oslo");
const QGeoCoordinate kPublisherOffice{59.9109, 10.7469};

} // namespace

// The screen is the tablet frame itself.
void MoreChoicesTabletController::loadView() {
    // The loaded TabletView becomes the whole view, and m_tabletView keeps it for configuration
    // and back handling.
    m_tabletView = TabletView::loadInstanceFromNib();
    setView(m_tabletView);
}

void MoreChoicesTabletController::viewDidLoad() {
    BaseController::viewDidLoad();
    // This uses the TabletView that loadView stored.
    configureTabletView();
}

void MoreChoicesTabletController::configureTabletView() {
    m_tabletView->setDelegate(this);
    m_tabletView->configureMapViewWithDelegate(this);
    ui::View* pane = m_tabletView->leftView();
    pane->setBackgroundColor(DesignElements::backgroundGreyColor());
    const double paneWidth = pane->bounds().width();
    m_moreChoicesView =
        new MoreChoicesView(QRectF(kListMargin, kListMargin, paneWidth - 2 * kListMargin, kListHeight));
    DesignElements::configureGuiGroupBorderForView(m_moreChoicesView);
    m_moreChoicesView->setDelegate(this);
    m_versionLabel = MoreChoicesView::makeVersionLabel(
        QRectF(0, m_moreChoicesView->frame().bottom() + kVersionLabelGap, paneWidth, kVersionLabelHeight));
    pane->addSubview(m_moreChoicesView);
    pane->addSubview(m_versionLabel);
    setMapAnnotation();
}

void MoreChoicesTabletController::setMapAnnotation() {
    // This is the only entry put on the map; it is passed with a null last argument.
    m_tabletView->mapManager()->displayEntry(
        MapEntry(kPublisherName, kPublisherAddress, kPublisherOffice, nullptr));
}

void MoreChoicesTabletController::viewWillAppear(bool animated) {
    BaseController::viewWillAppear(animated);
    m_tabletView->willAppear();
}

void MoreChoicesTabletController::onChoiceSelected(int choice) {
    // UpdateContacts has no branch here because the list adds it only when Is::iPhone() holds. Any
    // other value goes to openPageForValue, which opens nothing for choices without a page.
    if (choice == ChoiceHelper::MarketingContact)
        showMarketingContactController();
    else if (choice == ChoiceHelper::Share)
        showShareController();
    else
        ChoiceHelper::openPageForValue(choice);
}

void MoreChoicesTabletController::showMarketingContactController() {
    // The screen opens inside the frame rather than on the navigation stack, so onBackButton can
    // close it first.
    m_tabletView->pushNewController(new MarketingContactController, this, true);
}

void MoreChoicesTabletController::showShareController() {
    m_tabletView->pushNewController(new SharePhoneController, this, true);
}

void MoreChoicesTabletController::onBackButton() {
    if (m_tabletView->numberOfControllers() > 0)
        m_tabletView->popFrontMostController();
    else
        popViewController();
}

// Map callbacks are ignored; the map only displays the fixed entry.
void MoreChoicesTabletController::mapManager(MapManager*, const MapEntry&) {}
