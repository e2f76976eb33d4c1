/*
 * Builds the view lazily on first access and keeps a tree of parent and child controllers. Moves
 * each controller through the appearance states Disappeared, Appearing, Appeared and Disappearing,
 * firing the will and did callbacks on the way and passing them down to children. Presenting adds
 * another controller's view to the root view and slides it through a Transition: the begin calls
 * run before the animation, the matching end calls in its completion. Whether the controller
 * deletes its view depends only on whether the view has a parent widget.
 */
#include "ViewController.h"

#include "Device.h"
#include "NavigationController.h"
#include "NavigationItem.h"
#include "View.h"
#include "Window.h"

namespace ui {
namespace {

// Duration of both the slide up on present and the slide down on dismiss.
constexpr double kPresentationSeconds = 0.3;

// Where a presented controller's view goes: the window's content, or the whole root view.
QRectF presentationArea(View* root) {
    if (auto* window = qobject_cast<Window*>(root))
        return window->contentFrame();
    return root->bounds();
}

} // namespace

ViewController::ViewController() = default;

// Children only lose their back pointer here; being QObject children, they are destroyed after
// this body, so their own destructors then skip the parent.
ViewController::~ViewController() {
    for (ViewController* child : std::as_const(m_children))
        child->m_parent = nullptr;
    if (m_parent)
        m_parent->m_children.removeOne(this);
    // A view inside a superview belongs to that superview, so it is only unlinked; a free-standing
    // view is deleted.
    if (m_view && !m_view->parentWidget())
        delete m_view;
    else if (m_view)
        m_view->setViewController(nullptr);
}

View* ViewController::view() {
    // The view is loaded once, and viewDidLoad runs right after loadView, before the view is
    // returned.
    if (!m_view) {
        loadView();
        viewDidLoad();
    }
    return m_view;
}

bool ViewController::isViewLoaded() const {
    return m_view != nullptr;
}

void ViewController::setView(View* view) {
    if (view == m_view)
        return;
    // The old view is unlinked, and deleted only when no superview holds it.
    if (m_view) {
        m_view->setViewController(nullptr);
        if (!m_view->parentWidget())
            delete m_view;
    }
    m_view = view;
    if (view)
        view->setViewController(this);
}

void ViewController::loadView() {
    const QSizeF screen = Device::current().screenSize();
    // Full screen width; the height leaves out the status bar.
    auto* view = new View(QRectF(0, 0, screen.width(), screen.height() - Window::kStatusBarHeight));
    view->setBackgroundColor(Qt::white);
    setView(view);
}

void ViewController::setTitle(const QString& title) {
    m_title = title;
    navigationItem()->setTitle(title);
}

NavigationItem* ViewController::navigationItem() {
    if (!m_navigationItem)
        m_navigationItem = new NavigationItem(this);
    return m_navigationItem;
}

NavigationController* ViewController::navigationController() const {
    for (ViewController* current = m_parent; current; current = current->m_parent) {
        if (auto* navigation = qobject_cast<NavigationController*>(current))
            return navigation;
    }
    return nullptr;
}

void ViewController::addChildViewController(ViewController* child) {
    // Adding a child to the parent it already has does nothing; a child held by another parent is
    // detached from it first.
    if (!child || child->m_parent == this)
        return;
    child->removeFromParentViewController();
    child->willMoveToParentViewController(this);
    child->setParent(this);
    child->m_parent = this;
    m_children.append(child);
    // Run last, so that a child whose view is already inside this controller's view, with this
    // controller on screen, appears at once.
    child->viewDidMoveToSuperview();
}

void ViewController::removeFromParentViewController() {
    if (!m_parent)
        return;
    m_parent->m_children.removeOne(this);
    m_parent = nullptr;
    // Clearing the QObject parent hands ownership back to the caller.
    setParent(nullptr);
    didMoveToParentViewController(nullptr);
}

QList<ViewController*> ViewController::appearanceChildren() const {
    QList<ViewController*> children;
    for (ViewController* child : m_children) {
        if (m_view && child->m_view && child->m_view->isDescendantOfView(m_view))
            children.append(child);
    }
    return children;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    // Repeating a transition that is running or finished is ignored, so nested containers cannot
    // fire viewWillAppear or viewWillDisappear twice.
    const bool alreadyThere =
        appearing ? (m_appearance == Appearance::Appearing || isAppeared())
                  : (m_appearance == Appearance::Disappearing || m_appearance == Appearance::Disappeared);
    if (alreadyThere)
        return;
    // Loads the view, so the callbacks and appearanceChildren have one to work with.
    view();
    m_appearance = appearing ? Appearance::Appearing : Appearance::Disappearing;
    m_appearanceAnimated = animated;
    if (appearing)
        viewWillAppear(animated);
    else
        viewWillDisappear(animated);
    for (ViewController* child : appearanceChildren())
        child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition() {
    // Acts only on a transition in progress, so it is passed to every child; children that were
    // never begun return at once.
    if (m_appearance == Appearance::Appearing) {
        m_appearance = Appearance::Appeared;
        viewDidAppear(m_appearanceAnimated);
    } else if (m_appearance == Appearance::Disappearing) {
        m_appearance = Appearance::Disappeared;
        viewDidDisappear(m_appearanceAnimated);
    } else {
        return;
    }
    for (ViewController* child : m_children)
        child->endAppearanceTransition();
}

void ViewController::viewDidMoveToSuperview() {
    // Acts only when the parent forwards appearance and is itself on screen. A non-animated begin
    // and end pair brings this controller's state into line with whether its view is inside the
    // parent's view.
    if (!m_parent || !m_parent->automaticallyForwardsAppearance() || !m_parent->isAppeared())
        return;
    const bool inside = m_view && m_parent->m_view && m_view->isDescendantOfView(m_parent->m_view);
    if (inside != isAppeared()) {
        beginAppearanceTransition(inside, false);
        endAppearanceTransition();
    }
}

// The top of the parent chain, whose appearance changes when something covers this controller.
ViewController* ViewController::coveredByPresentation() {
    ViewController* covered = this;
    while (covered->m_parent)
        covered = covered->m_parent;
    return covered;
}

void ViewController::presentViewController(ViewController* controller, bool animated,
                                           std::function<void()> completion) {
    // Ignored when a controller is already presented.
    if (!controller || m_presented)
        return;
    m_presentation.finish();
    controller->setParent(this);
    controller->m_presenting = this;
    m_presented = controller;

    View* root = view()->rootView();
    const QRectF startArea = presentationArea(root);
    View* presentedView = controller->view();
    // Animated, the view starts one area height lower; for an area at y 20 with height 460 it
    // starts at y 480 and slides up to 20.
    presentedView->setFrame(animated ? startArea.translated(0, startArea.height()) : startArea);
    root->addSubview(presentedView);

    ViewController* covered = coveredByPresentation();
    const bool visible = covered->isAppeared();
    if (visible) {
        covered->beginAppearanceTransition(false, animated);
        controller->beginAppearanceTransition(true, animated);
    }
    // As it is about to appear, the screen may have hidden the status bar, which gives it the
    // whole window.
    const QRectF area = presentationArea(root);
    m_presentation.run(
        this, animated, kPresentationSeconds, [presentedView, area] { presentedView->setFrame(area); },
        [covered, controller, visible, completion = std::move(completion)] {
            // visible was captured before the animation, so the end calls match the begin calls
            // that ran.
            if (visible) {
                covered->endAppearanceTransition();
                controller->endAppearanceTransition();
            }
            if (completion)
                completion();
        });
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion) {
    if (!m_presented) {
        // A screen inside a presented container, such as the root of a presented navigation
        // controller, closes the container.
        const ViewController* presented = this;
        // Climbs the parents to the first controller that was presented, then asks its presenter
        // to dismiss.
        while (presented && !presented->m_presenting)
            presented = presented->m_parent;
        if (presented)
            presented->m_presenting->dismissViewController(animated, std::move(completion));
        return;
    }
    m_presentation.finish();
    ViewController* presented = m_presented;
    ViewController* covered = coveredByPresentation();
    const bool visible = presented->isAppeared();
    if (visible) {
        presented->beginAppearanceTransition(false, animated);
        covered->beginAppearanceTransition(true, animated);
    }
    View* presentedView = presented->view();
    // Captured before the animation; the view slides down by its own height.
    const QRectF frame = presentedView->frame();
    m_presentation.run(
        this, animated, kPresentationSeconds,
        [presentedView, frame] { presentedView->setFrame(frame.translated(0, frame.height())); },
        [this, presented, covered, visible, completion = std::move(completion)] {
            // Once out of its superview the view belongs to the controller again, so the
            // deleteLater below takes the view with it through the destructor.
            presented->view()->removeFromSuperview();
            if (visible) {
                presented->endAppearanceTransition();
                covered->endAppearanceTransition();
            }
            m_presented = nullptr;
            presented->m_presenting = nullptr;
            presented->deleteLater();
            if (completion)
                completion();
        });
}

} // namespace ui
