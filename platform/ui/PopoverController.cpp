/*
 * Shows a view controller over the root view in a full-size overlay that fades in and out, with
 * the content placed below the anchor rectangle or above it and kept inside margins. An overlay
 * tap outside the content closes it and tells the delegate. m_overlay being set means the popover
 * is showing, and it is cleared as soon as closing starts.
 */
#include "PopoverController.h"

#include "Animation.h"
#include "TapGestureRecognizer.h"
#include "View.h"
#include "ViewController.h"

namespace ui {
namespace {

constexpr double kFadeSeconds = 0.2;
constexpr qreal kPopoverEdgeMargin = 10;

} // namespace

PopoverController::PopoverController(ViewController* content)
    : m_content(content) {
    content->setParent(this);
}

PopoverController::~PopoverController() {
    if (m_overlay) {
        // The content view is taken out of the overlay before the overlay is deleted.
        m_content->view()->removeFromSuperview();
        delete m_overlay;
    }
}

void PopoverController::presentFromRect(const QRectF& rect, View* view, bool animated) {
    // A popover already showing is not presented again.
    if (m_overlay)
        return;
    View* root = view->rootView();
    const QRectF anchor = view->convertRect(rect, root);
    const QRectF area = root->bounds();
    // An example, for a root of 768 by 1024 and the default 320 by 480 size with the anchor's
    // centre at x 100 and bottom at 200. The x is clamped to 10 since 100 - 160 = -60. There is
    // room below because 200 + 480 + 10 ≤ 1024, so y is 200.
    const qreal width = qMin(m_contentSize.width(), area.width() - 2 * kPopoverEdgeMargin);
    const qreal height = qMin(m_contentSize.height(), area.height() - 2 * kPopoverEdgeMargin);
    const qreal x = qBound(kPopoverEdgeMargin, anchor.center().x() - width / 2,
                           area.width() - kPopoverEdgeMargin - width);
    const bool roomBelow = anchor.bottom() + height + kPopoverEdgeMargin <= area.height();
    const qreal y = qBound(kPopoverEdgeMargin, roomBelow ? anchor.bottom() : anchor.top() - height,
                           area.height() - kPopoverEdgeMargin - height);

    m_overlay = new View(area);
    m_overlay->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    View* contentView = m_content->view();
    // Made with an empty action first, because the action needs the recognizer's own pointer to
    // read the tap location.
    auto* outside = new TapGestureRecognizer(std::function<void()>());
    outside->setAction([this, outside, contentView] {
        // The content view is a subview of the overlay, which fills the root from its origin, so
        // its frame and the tap share coordinates.
        if (!contentView->frame().contains(outside->locationInView(m_overlay)))
            tapOutside();
    });
    m_overlay->addGestureRecognizer(outside);
    contentView->setFrame(QRectF(x, y, width, height));
    contentView->setCornerRadius(8);
    root->addSubview(m_overlay);
    m_overlay->addSubview(contentView);
    m_content->beginAppearanceTransition(true, animated);
    m_overlay->setAlpha(0);
    Animation::perform(
        animated, kFadeSeconds, [this] { m_overlay->setAlpha(1); },
        [content = QPointer<ViewController>(m_content)](bool) {
            if (content)
                content->endAppearanceTransition();
        });
}

void PopoverController::dismiss(bool animated) {
    close(animated);
}

void PopoverController::tapOutside() {
    if (!m_overlay)
        return;
    close(true);
    if (m_delegate)
        m_delegate->popoverControllerDidDismissPopover(this);
}

void PopoverController::close(bool animated) {
    if (!m_overlay)
        return;
    // m_overlay is cleared before the fade, so isPopoverVisible() turns false at once and a second
    // close does nothing; the local QPointer keeps the overlay for the animation.
    const QPointer<View> overlay = m_overlay;
    m_overlay = nullptr;
    m_content->beginAppearanceTransition(false, animated);
    Animation::perform(
        animated, kFadeSeconds, [overlay] { overlay->setAlpha(0); },
        [overlay, content = QPointer<ViewController>(m_content)](bool) {
            if (content) {
                content->view()->removeFromSuperview();
                content->endAppearanceTransition();
            }
            delete overlay;
        });
}

} // namespace ui
