/*
 * Builds the tablet frame in code and registers that builder under the frame's interface name.
 * configure wires the animation logic to the pane, map and selector, with this view as its
 * delegate, and selects map mode. Child screens become subviews of the pane, slide in from the
 * left and out again, and are tracked in a list of guarded pointers whose last live entry is the
 * front child. Slide buttons ask the animation logic to move the pane; its completion calls back
 * here to swap the bar button and tell the delegate.
 */
#include "TabletView.h"

#include "app/AppDelegate.h"
#include "app/BaseController.h"
#include "app/style/DesignElements.h"
#include "app/tablet/SplitView.h"
#include "client/config/Is.h"
#include "lib/QVView.h"
#include "maps/MapUtils.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/NibRegistry.h"

namespace {

constexpr QSizeF kTabletInterfaceSize{1024, 704};
constexpr double kSelectorHeight = 44;
constexpr qreal kSlideButtonSpace = 30;
constexpr int kFirstMapType = 0;
constexpr int kMapSelectionMode = 1;

// The item is parented to the owner, so Qt deletes it with the frame; the button's action is bound
// to the same owner.
ui::BarButtonItem* slideButtonItem(ui::Button* button, QObject* owner, std::function<void()> action) {
    button->addTarget(ui::Control::Event::TouchUpInside, owner, std::move(action));
    auto* item = new ui::BarButtonItem(button);
    item->setParent(owner);
    return item;
}

} // namespace

TabletView::TabletView(const QRectF& frame)
    : ui::View(frame) {}

// The map manager goes first: its map view lives in the map container.
TabletView::~TabletView() {
    m_mapManager.reset();
}

TabletView* TabletView::loadInstanceFromNib() {
    // The builder is registered once, on the first load, through a function-local static
    // initialiser.
    static const bool registered = [] {
        ui::NibRegistry::registerBuilder(kNibName, [] { return buildFromInterface(); });
        return true;
    }();
    Q_UNUSED(registered);
    return qobject_cast<TabletView*>(QVView::loadFromNibNamed(kNibName));
}

// The interface file: the map container filling the frame right of the pane,
// the style selector across its top, and the pane on the left above both.
TabletView* TabletView::buildFromInterface() {
    auto* view = new TabletView(QRectF(QPointF(0, 0), kTabletInterfaceSize));
    const double mapX = kLeftViewWidth;
    // The map starts at x 320 and is 1024 − 320 = 704 wide; only heights stretch later, so these
    // widths stay when the frame resizes.
    const double mapWidth = kTabletInterfaceSize.width() - mapX;
    view->m_mapView = new ui::View(QRectF(mapX, 0, mapWidth, kTabletInterfaceSize.height()));
    view->m_mapView->setAutoresizingMask(ui::FlexibleHeight);
    view->addSubview(view->m_mapView);
    view->m_mapSegmentView = DetailsTypeSelectionView::loadInstanceFromNib();
    view->m_mapSegmentView->setFrame(QRectF(mapX, 0, mapWidth, kSelectorHeight));
    view->addSubview(view->m_mapSegmentView);
    // Added last, the pane sits above the map and selector, and its shadow falls on the map.
    view->m_leftView = new ui::View(QRectF(0, 0, kLeftViewWidth, kTabletInterfaceSize.height()));
    view->m_leftView->setAutoresizingMask(ui::FlexibleHeight);
    view->addSubview(view->m_leftView);
    // configure needs all three views, so it runs only after they are built and added.
    view->awakeFromNib();
    return view;
}

void TabletView::awakeFromNib() {
    configure();
}

void TabletView::configure() {
    m_leftContainerControllers.clear();
    // The logic records the map's current frame as its resting frame, so the map must already be
    // in place; this view is both its delegate and its parent.
    m_animationLogic =
        new TabletViewAnimationLogic(this, m_leftView, m_mapView, m_mapSegmentView, this, this);
    m_mapSegmentView->setDelegate(this);
    configureLeftViewShadow();
    setDetailsSelectionMode(kMapSelectionMode);
}

void TabletView::configureLeftViewShadow() {
    SplitView::configureLeftViewShadow(m_leftView);
}

void TabletView::configureMapViewWithDelegate(MapManagerDelegate* delegate) {
    // A second call builds the new manager before the assignment destroys the old one on the same
    // map view.
    m_mapManager = std::make_unique<MapManager>(m_mapView, delegate);
    MapUtils::adjustMapFrameFor(m_mapView);
}

void TabletView::setDetailsSelectionMode(int mode) {
    m_mapSegmentView->setDetailsSelectionMode(mode);
    m_mapSegmentView->setSelectedType(kFirstMapType);
}

void TabletView::detailsTypeSelectionView(DetailsTypeSelectionView*, int selectedType) {
    // Selections made before a map manager exists are ignored, as are types other than the three
    // known ones.
    if (!m_mapManager)
        return;
    if (selectedType == MapManager::kMapTypeVector)
        m_mapManager->setMapTypeVector();
    else if (selectedType == MapManager::kMapTypePhoto)
        m_mapManager->setMapTypePhoto();
    else if (selectedType == MapManager::kMapTypeHybrid)
        m_mapManager->setMapTypeHybrid();
}

void TabletView::willAppear() {
    configureNavButtons();
}

// The buttons are made once; the screen's bar is rebuilt on every appearance,
// so the button that matches the pane goes back on each time.
void TabletView::configureNavButtons() {
    // The two items are created together on the first call and kept as children of this view.
    if (!m_slideOutBtn || !m_slideInBtn) {
        m_slideOutBtn =
            slideButtonItem(DesignElements::slideOutButton(), this, [this] { slideOutLeftViewInvoked(); });
        m_slideInBtn =
            slideButtonItem(DesignElements::slideInButton(), this, [this] { slideInLeftViewInvoked(); });
    }
    // A hidden pane has been slid out, so the slide-in button is the one shown.
    setSlideButton(m_leftView->isHidden() ? m_slideInBtn : m_slideOutBtn);
}

void TabletView::setSlideButton(ui::BarButtonItem* button) {
    AppDelegate* app = AppDelegate::appDelegate();
    ui::ViewController* front = app ? app->frontMostController() : nullptr;
    if (!front)
        return;
    ui::NavigationItem* item = front->navigationItem();
    const QList<ui::BarButtonItem*> left = item->leftBarButtonItems();
    const bool version7 = Is::version7OrHigher();
    // From version 7 this method puts a spacer first, so the back button is read at index 1;
    // before it, at index 0. Before version 7, [back] becomes [back, 30-point space, button] and
    // an empty list becomes [button].
    ui::BarButtonItem* back = version7 && left.size() > 1 ? left.at(1) : left.value(0);
    QList<ui::BarButtonItem*> items;
    if (version7)
        items << ui::BarButtonItem::fixedSpace(BaseController::kBackButtonEdgeSpace);
    if (back)
        items << back << ui::BarButtonItem::fixedSpace(kSlideButtonSpace);
    items << button;
    item->setLeftBarButtonItems(items);
}

void TabletView::pushNewController(BaseController* child, ui::ViewController* parent, bool animated) {
    pushNewController(child, parent, m_leftView->frame().height(), animated);
}

void TabletView::pushNewController(BaseController* child, ui::ViewController* parent, double height,
                                   bool animated) {
    if (!child)
        return;
    // The pop block holds a guarded pointer to the frame, so it does nothing once the frame is
    // gone.
    child->setPopBlock([frame = QPointer(this)] {
        if (frame)
            frame->popFrontMostController();
    });
    m_leftContainerControllers.append(child);
    parent->addChildViewController(child);
    const double width = m_leftView->frame().width();
    // The child starts one pane width to the left, x = −320 for a 320-point pane, and the
    // animation moves only x to 0.
    child->view()->setFrame(QRectF(-width, 0, width, height));
    m_leftView->addSubview(child->view());
    child->didMoveToParentViewController(parent);
    ui::Animation::perform(animated, kPushSeconds, [view = child->view()] {
        QRectF frame = view->frame();
        frame.moveLeft(0);
        view->setFrame(frame);
    });
}

// The child leaves the stack at once, so a second pop during the slide takes
// the next one.
void TabletView::popFrontMostController() {
    // Entries whose controller was already destroyed are dropped first, so the pop reaches a live
    // child.
    while (!m_leftContainerControllers.isEmpty() && !m_leftContainerControllers.last())
        m_leftContainerControllers.removeLast();
    if (m_leftContainerControllers.isEmpty())
        return;
    BaseController* child = m_leftContainerControllers.takeLast();
    // The child is told now; removing its view, detaching it and deleting it wait for the slide to
    // end.
    child->willMoveToParentViewController(nullptr);
    const double width = m_leftView->frame().width();
    ui::Animation::animate(
        kPushSeconds,
        [view = child->view(), width] {
            QRectF frame = view->frame();
            frame.moveLeft(-width);
            view->setFrame(frame);
        },
        [child = QPointer(child)](bool) {
            if (child)
                releaseChild(child);
        });
}

// deleteLater defers the deletion to the event loop, so the animation's completion can return
// before the child goes.
void TabletView::releaseChild(BaseController* child) {
    child->view()->removeFromSuperview();
    child->removeFromParentViewController();
    child->deleteLater();
}

void TabletView::slideOutLeftViewInvoked() {
    // The delegate hears both the will and the did call even when the logic turns the request away
    // because a slide is already running; the finish arrives later through didSlideOutLeftView.
    if (TabletViewDelegate* delegate = m_delegate.get())
        delegate->willStartAnimatingSlideOutLeftView();
    m_animationLogic->slideOutLeftView();
    if (TabletViewDelegate* delegate = m_delegate.get())
        delegate->didStartAnimatingSlideOutLeftView();
}

void TabletView::slideInLeftViewInvoked() {
    if (TabletViewDelegate* delegate = m_delegate.get())
        delegate->willStartAnimatingSlideInLeftView();
    m_animationLogic->slideInLeftView();
    if (TabletViewDelegate* delegate = m_delegate.get())
        delegate->didStartAnimatingSlideInLeftView();
}

void TabletView::didSlideOutLeftView() {
    setSlideButton(m_slideInBtn);
    if (TabletViewDelegate* delegate = m_delegate.get())
        delegate->didFinishAnimatingSlideOutLeftView();
}

void TabletView::didSlideInLeftView() {
    setSlideButton(m_slideOutBtn);
    if (TabletViewDelegate* delegate = m_delegate.get())
        delegate->didFinishAnimatingSlideIntLeftView();
}
