/*
 * Keeps a stack of child view controllers, each owned as a child, and shows the top one's view
 * under a NavigationBar. Every stack change, whether push, pop, pop to root or a whole
 * replacement, runs through changeStack. It works out which controllers leave and which view comes
 * in, slides the views, forwards appearance calls and tells the delegate. It deletes the
 * controllers that left once the slide ends. showTopItem keeps the bar in step with the stack, and
 * a pan recognizer on the view turns a drag from the left edge into an animated pop.
 */
#include "NavigationController.h"

#include "Animation.h"
#include "NavigationBar.h"
#include "NavigationItem.h"
#include "PanGestureRecognizer.h"
#include "View.h"

namespace ui {
namespace {

// In points from the left edge of the view: only drags that go down within this band count as an
// edge swipe.
constexpr qreal kEdgeSwipeWidth = 20;

} // namespace

// A null root leaves the stack empty until a push or setViewControllers.
NavigationController::NavigationController(ViewController* root) {
    if (root)
        addChildViewController(root);
}

ViewController* NavigationController::topViewController() const {
    const QList<ViewController*> stack = childViewControllers();
    return stack.isEmpty() ? nullptr : stack.last();
}

void NavigationController::pushViewController(ViewController* controller, bool animated) {
    // A controller already on the stack cannot be pushed again, so no controller ever appears
    // twice in the stack.
    if (!controller || childViewControllers().contains(controller))
        return;
    changeStack(childViewControllers() << controller, Direction::Forward, animated);
}

ViewController* NavigationController::popViewController(bool animated) {
    QList<ViewController*> stack = childViewControllers();
    if (stack.size() < 2)
        return nullptr;
    // The returned controller is deleted by changeStack's release step once the change ends,
    // unless the caller gives it another parent before then.
    ViewController* popped = stack.takeLast();
    changeStack(stack, Direction::Backward, animated);
    return popped;
}

QList<ViewController*> NavigationController::popToRootViewController(bool animated) {
    const QList<ViewController*> stack = childViewControllers();
    if (stack.size() < 2)
        return {};
    changeStack({stack.first()}, Direction::Backward, animated);
    // Everything above the root, bottom first: for a stack [A, B, C] this returns [B, C].
    return stack.mid(1);
}

void NavigationController::setViewControllers(const QList<ViewController*>& controllers, bool animated) {
    const QList<ViewController*> stack = childViewControllers();
    // The change counts as forward only when the new top is not already on the stack. For a stack
    // [A, B], the list [A, B, C] slides forward and [A] slides back. An empty list also counts as
    // backward.
    const bool forward = !controllers.isEmpty() && !stack.contains(controllers.last());
    changeStack(controllers, forward ? Direction::Forward : Direction::Backward, animated);
}

NavigationBar* NavigationController::navigationBar() {
    // view() is called for its effect, because the bar is only made in loadView.
    view();
    return m_bar;
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    if (hidden == m_barHidden)
        return;
    m_barHidden = hidden;
    // Loads the view so m_bar exists. The bar is unhidden first so it can be seen sliding, and the
    // completion hides it once it is up out of sight.
    view();
    m_bar->setHidden(false);
    Animation::perform(
        animated, kTransitionSeconds / 1.5,
        [this] {
            // A hidden bar sits just above the view at y = -44 rather than being removed, so it
            // can slide back down.
            m_bar->setFrame(QRectF(0, m_barHidden ? -NavigationBar::kHeight : 0, view()->bounds().width(),
                                   NavigationBar::kHeight));
            if (ViewController* top = topViewController())
                top->view()->setFrame(contentFrame());
        },
        [bar = QPointer<NavigationBar>(m_bar), this](bool) {
            if (bar)
                bar->setHidden(m_barHidden);
        });
}

QRectF NavigationController::contentFrame() const {
    // The const_cast is there because view() may load the view. The content area is the view's
    // bounds below the bar, or all of them when the bar is hidden. For example, a view 320 by 480
    // with the bar shown gives a content area of (0, 44, 320, 436).
    const QRectF bounds = const_cast<NavigationController*>(this)->view()->bounds();
    const qreal top = m_barHidden ? 0 : NavigationBar::kHeight;
    return QRectF(0, top, bounds.width(), bounds.height() - top);
}

void NavigationController::loadView() {
    ViewController::loadView();
    m_bar = new NavigationBar;
    m_bar->setFrame(QRectF(0, 0, view()->bounds().width(), NavigationBar::kHeight));
    view()->addSubview(m_bar);
    // The recognizer does not cancel touches in the view, so the screens below still get the
    // touches of a drag that may become an edge swipe.
    m_edgeSwipe = new PanGestureRecognizer([this] { handleEdgeSwipe(); });
    m_edgeSwipe->setCancelsTouchesInView(false);
    view()->addGestureRecognizer(m_edgeSwipe);
    if (ViewController* top = topViewController()) {
        top->view()->setFrame(contentFrame());
        top->view()->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
        // The top view goes below the bar so the bar is always drawn over the content.
        view()->insertSubviewBelow(top->view(), m_bar);
    }
    showTopItem();
}

void NavigationController::viewDidLayoutSubviews() {
    // Keeps the bar as wide as the view after every layout, at 0 or at -44 depending on whether it
    // is hidden.
    m_bar->setFrame(QRectF(0, m_barHidden ? -NavigationBar::kHeight : 0, view()->bounds().width(),
                           NavigationBar::kHeight));
}

QList<ViewController*> NavigationController::appearanceChildren() const {
    // Only the top screen takes part in appearance calls; the ones beneath are off screen.
    ViewController* top = topViewController();
    return top ? QList<ViewController*>{top} : QList<ViewController*>{};
}

void NavigationController::showTopItem() {
    const QList<ViewController*> stack = childViewControllers();
    if (!m_bar || stack.isEmpty())
        return;
    // The previous screen's item gives the back button its title; with a stack of one there is
    // none.
    NavigationItem* previous = stack.size() > 1 ? stack.at(stack.size() - 2)->navigationItem() : nullptr;
    m_bar->showItem(stack.last()->navigationItem(), previous, [this] { popViewController(true); });
}

void NavigationController::changeStack(const QList<ViewController*>& controllers, Direction direction,
                                       bool animated) {
    // Any running slide is brought to its end first, so its completion (removal, end of
    // appearance, "did show", release) runs before the stack changes again.
    m_transition.finish();
    ViewController* from = topViewController();
    // Released holds the current children that are missing from the new list.
    QList<ViewController*> released = childViewControllers();
    for (ViewController* controller : controllers)
        released.removeOne(controller);
    for (ViewController* controller : std::as_const(released)) {
        controller->removeFromParentViewController();
        // Leaving controllers stay QObject children of the navigation controller, outside the
        // stack, so they live on through the slide.
        controller->setParent(this);
    }
    for (ViewController* controller : controllers)
        addChildViewController(controller);
    ViewController* to = topViewController();

    auto release = [this, released] {
        for (ViewController* controller : released) {
            // A released controller that someone gave another parent meanwhile is left alone; the
            // rest are deleted later.
            if (controller->parent() == this)
                controller->deleteLater();
        }
    };
    // Without a loaded view, or with the top unchanged, nothing slides: the bar is updated and
    // released controllers go at once.
    if (!isViewLoaded() || from == to) {
        showTopItem();
        release();
        return;
    }

    const QRectF content = contentFrame();
    const qreal width = content.width();
    View* toView = to->view();
    toView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    // The slide works like this, for a width of 320. Going forward, the new view enters from x =
    // 320 while the old one moves to about -106.7. Going back, the new view enters from about
    // -106.7 while the old one leaves to x = 320.
    const qreal entry = direction == Direction::Forward ? width : -width / 3;
    toView->setFrame(animated ? content.translated(entry, 0) : content);
    // Going forward, the new view is placed just below the bar, above the old one. Going back, it
    // goes under the old view so that the old view slides off it.
    if (direction == Direction::Forward)
        view()->insertSubviewBelow(toView, m_bar);
    else if (from)
        view()->insertSubviewBelow(toView, from->view());
    showTopItem();

    const bool visible = isAppeared();
    // Appearance calls are forwarded only while this controller itself has appeared, and they are
    // ended in the completion to match.
    if (visible) {
        if (from)
            from->beginAppearanceTransition(false, animated);
        to->beginAppearanceTransition(true, animated);
    }
    if (m_delegate)
        m_delegate->navigationControllerWillShowViewController(this, to, animated);

    // Guarded because the outgoing controller may be deleted while the slide runs.
    const QPointer<ViewController> fromGuard = from;
    m_transition.run(
        this, animated, kTransitionSeconds,
        [=, this] {
            // The incoming screen may have shown or hidden the bar as it began to appear.
            toView->setFrame(contentFrame());
            if (fromGuard)
                fromGuard->view()->setFrame(
                    content.translated(direction == Direction::Forward ? -width / 3 : width, 0));
        },
        [this, fromGuard, to = QPointer<ViewController>(to), visible, animated, release] {
            // The outgoing view leaves the hierarchy only once the slide is over, so it can be
            // seen moving out.
            if (fromGuard && fromGuard != to)
                fromGuard->view()->removeFromSuperview();
            if (visible) {
                if (fromGuard)
                    fromGuard->endAppearanceTransition();
                if (to)
                    to->endAppearanceTransition();
            }
            if (m_delegate && to)
                m_delegate->navigationControllerDidShowViewController(this, to, animated);
            // Release runs last, after "did show", so the delegate still sees the popped
            // controllers alive.
            release();
        });
}

// A drag that starts at the left edge and ends more than a third of the way across pops.
void NavigationController::handleEdgeSwipe() {
    if (m_edgeSwipe->state() != GestureRecognizer::State::Ended || !m_interactivePopEnabled)
        return;
    const QPointF translation = m_edgeSwipe->translation();
    // The current location minus the translation is the point where the touch went down.
    const QPointF start = m_edgeSwipe->locationInView(view()) - translation;
    // For a view 320 wide, the drag must start at x ≤ 20 and end more than about 106.7 points to
    // the right.
    if (start.x() <= kEdgeSwipeWidth && translation.x() > view()->bounds().width() / 3)
        popViewController(true);
}

} // namespace ui
