/*
 * Backs a tree of views with QWidgets. Each view keeps a model (frame, bounds origin, alpha) and,
 * while animated, a presentation that moves from a snapshot toward that model. Setters change the
 * model. Inside an Animation block, beginModelChange snapshots what is on screen and hands the
 * view to the Animator, whose ticks call advancePresentation. applyGeometry and applyVisibility
 * then push the presentation into the widget's geometry, opacity effect and visibility.
 * setNeedsLayout marks the view and its ancestors and posts one event to the root, and the root's
 * pass runs layoutSubviews down the marked branches. Mouse buttons become touches through
 * TouchRouter, and painting draws background, drawRect, subview shadows and a border overlay.
 */
#include "View.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/foundation/Clock.h"

#include "Animation.h"
#include "Animator.h"
#include "GestureRecognizer.h"
#include "TextInput.h"
#include "Touch.h"
#include "TouchRouter.h"
#include "ViewController.h"

namespace ui {
namespace {

// A private event type, registered once, carries the posted layout request to the root view.
const QEvent::Type kLayoutEvent = QEvent::Type(QEvent::registerEventType());
// A view below this alpha is taken off screen by applyVisibility and skipped by hitTest.
constexpr qreal kMinimumVisibleAlpha = 0.01;

qreal lerp(qreal from, qreal to, qreal progress) {
    return from + (to - from) * progress;
}

QPointF lerp(const QPointF& from, const QPointF& to, qreal progress) {
    return {lerp(from.x(), to.x(), progress), lerp(from.y(), to.y(), progress)};
}

// Grows or shrinks one axis of a view by the flexible parts of its mask, each by its share of
// their combined length (equal shares when they have none).
void resizeAxis(qreal delta, qreal superLength, qreal& origin, qreal& length, bool flexLeading,
                bool flexLength, bool flexTrailing) {
    // Example: delta +100, superLength 300, origin 50, length 100, with leading and trailing
    // flexible. Leading is 50 and trailing is 150, for a total of 200. Origin grows by 25 and
    // length stays 100, which leaves the trailing margin to take the other 75.
    const int flexibleCount = int(flexLeading) + int(flexLength) + int(flexTrailing);
    if (flexibleCount == 0 || delta == 0)
        return;
    const qreal leading = flexLeading ? origin : 0;
    const qreal middle = flexLength ? length : 0;
    const qreal trailing = flexTrailing ? superLength - origin - length : 0;
    const qreal total = leading + middle + trailing;
    auto share = [&](bool flexible, qreal part) {
        if (!flexible)
            return 0.0;
        // Equal shares cover flexible parts that are all zero long. For example, a flexible width
        // of 0 and a right margin of 0 each take half of delta.
        return total != 0 ? delta * part / total : delta / flexibleCount;
    };
    origin += share(flexLeading, leading);
    length += share(flexLength, middle);
}

} // namespace

View::View(const QRectF& frame)
    : m_frame(frame) {
    // The widget layer does not clear the background first; paintEvent draws the view's own.
    setAttribute(Qt::WA_NoSystemBackground);
    applyGeometry();
}

View::~View() = default;

void View::setFrame(const QRectF& frame) {
    // An identical frame neither starts an animation nor asks for layout.
    if (frame == m_frame)
        return;
    // This must come before m_frame changes, so that an animation's snapshot holds the old frame
    // as its start.
    beginModelChange();
    const QSizeF oldSize = m_frame.size();
    m_frame = frame;
    applyGeometry();
    // Only a change of size autoresizes the subviews and needs layout; a move alone only shifts
    // the widget.
    if (oldSize != frame.size()) {
        autoresizeSubviews(oldSize);
        setNeedsLayout();
    }
}

void View::setBounds(const QRectF& bounds) {
    // The bounds origin offsets the whole content, so changing it re-places every subview's
    // widget.
    if (bounds.topLeft() != m_boundsOrigin) {
        beginModelChange();
        m_boundsOrigin = bounds.topLeft();
        applySubviewGeometry();
        update();
    }
    // The frame keeps its centre and takes the bounds' size. Frame (0,0,100,100) given a 50×50
    // bounds becomes (25,25,50,50).
    setFrame(QRectF(m_frame.center() - QPointF(bounds.width() / 2, bounds.height() / 2), bounds.size()));
}

void View::setCenter(const QPointF& center) {
    setFrame(QRectF(center - QPointF(m_frame.width() / 2, m_frame.height() / 2), m_frame.size()));
}

void View::setHidden(bool hidden) {
    // Hiding bypasses beginModelChange, so it takes effect at once even inside an animation.
    m_hidden = hidden;
    applyVisibility();
}

void View::setAlpha(qreal alpha) {
    // The value is clamped before the comparison, so setting 1.5 on a view already at 1 changes
    // nothing.
    alpha = qBound(0.0, alpha, 1.0);
    if (alpha == m_alpha)
        return;
    beginModelChange();
    m_alpha = alpha;
    applyVisibility();
}

void View::setBackgroundColor(const QColor& color) {
    m_backgroundColor = color;
    updateOpaqueness();
    update();
}

void View::setBorder(const QColor& color, qreal width) {
    m_borderColor = color;
    m_borderWidth = width;
    // The overlay is created the first time the border gets a width and is kept afterwards; with a
    // width of 0 it draws nothing. It is a child widget raised above the subviews, so the border
    // paints over them, and mouse events pass through it.
    if (!m_borderOverlay && width > 0) {
        m_borderOverlay = new QWidget(this);
        m_borderOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_borderOverlay->setGeometry(rect());
        m_borderOverlay->installEventFilter(this);
        m_borderOverlay->show();
    }
    keepBorderOnTop();
    updateOpaqueness();
    if (m_borderOverlay)
        m_borderOverlay->update();
}

void View::setCornerRadius(qreal radius) {
    m_cornerRadius = radius;
    applyClipping();
    updateOpaqueness();
    update();
}

// A view whose background fills every pixel of it tells the widget layer so, which then
// paints nothing of what lies under it (a list over a map paints no map). Translucency of
// the whole view is an opacity effect, which the widget layer takes into account itself.
void View::updateOpaqueness() {
    // Rounded corners leave the corners unpainted, and a border insets the background by half its
    // width (see outline()). Either case lets what lies beneath show, so only a square,
    // borderless, solid colour counts as filling.
    const bool fillsItsRect = m_backgroundColor.isValid() && m_backgroundColor.alpha() == 255 &&
                              m_cornerRadius == 0 && m_borderWidth == 0;
    setAttribute(Qt::WA_OpaquePaintEvent, fillsItsRect);
}

void View::setClipsToBounds(bool clips) {
    m_clipsToBounds = clips;
    applyClipping();
}

void View::applyClipping() {
    // The mask is built from a polygon, so the clip edge lands on whole pixels. Without both
    // clipping and a radius, any existing mask is cleared.
    if (m_clipsToBounds && m_cornerRadius > 0) {
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
        setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    } else if (!mask().isEmpty()) {
        clearMask();
    }
}

void View::keepBorderOnTop() {
    if (m_borderOverlay)
        m_borderOverlay->raise();
}

void View::setShadow(const QColor& color, const QPointF& offset, qreal opacity, qreal radius) {
    m_shadow = Shadow{color, offset, opacity, radius};
    // The shadow is painted by the superview in drawSubviewShadows, so it is the superview that
    // repaints.
    if (View* superview = this->superview())
        superview->update();
}

void View::setUserInteractionEnabled(bool enabled) {
    m_userInteractionEnabled = enabled;
    // A non-interactive view lets mouse events through to the widget below, and hitTest returns
    // nullptr for it and for its whole subtree.
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

View* View::superview() const {
    // A parent that is a plain QWidget gives nullptr, which makes this view a root for layout and
    // coordinates.
    return qobject_cast<View*>(parentWidget());
}

QList<View*> View::subviews() const {
    QList<View*> views;
    // The list follows children(), whose order raise() and stackUnder() rearrange, so hitTest
    // walks it from last to first.
    for (QObject* child : children()) {
        if (auto* view = qobject_cast<View*>(child))
            views.append(view);
    }
    return views;
}

void View::addSubview(View* view) {
    if (!view || view == this)
        return;
    attachSubview(view);
    // The view goes in front of its siblings, and keepBorderOnTop then puts the overlay back in
    // front of it.
    view->raise();
    keepBorderOnTop();
}

void View::insertSubview(View* view, int index) {
    if (!view || view == this)
        return;
    // The view itself is left out of the siblings, so the index counts only the others. Index 0
    // stacks it under the back-most of them, and an index past the end raises it.
    QList<View*> siblings = subviews();
    siblings.removeOne(view);
    attachSubview(view);
    if (index >= 0 && index < siblings.size())
        view->stackUnder(siblings.at(index));
    else
        view->raise();
    keepBorderOnTop();
}

void View::insertSubviewAbove(View* view, View* sibling) {
    QList<View*> siblings = subviews();
    siblings.removeOne(view);
    // A sibling at index 2 among the others gives index 3, which stacks the view just above it.
    insertSubview(view, int(siblings.indexOf(sibling)) + 1);
}

void View::insertSubviewBelow(View* view, View* sibling) {
    QList<View*> siblings = subviews();
    siblings.removeOne(view);
    // qMax turns a -1 from an unknown sibling into 0, the back.
    insertSubview(view, qMax(0, int(siblings.indexOf(sibling))));
}

void View::bringSubviewToFront(View* view) {
    if (view && view->superview() == this)
        view->raise();
    keepBorderOnTop();
}

void View::sendSubviewToBack(View* view) {
    if (view && view->superview() == this)
        view->lower();
}

void View::attachSubview(View* view) {
    View* oldSuperview = view->superview();
    // Re-adding a view to the superview it already has skips the reparenting; addSubview still
    // raises it.
    if (oldSuperview == this)
        return;
    view->willMoveToSuperview(this);
    // setParent hides a widget in Qt, so applyVisibility shows it again unless it is hidden or
    // nearly transparent.
    view->setParent(this);
    view->applyGeometry();
    view->applyVisibility();
    if (oldSuperview)
        oldSuperview->setNeedsLayout();
    setNeedsLayout();
    // A subtree that arrives with layout still pending marks its new ancestors, so that the root's
    // pass reaches it.
    if (view->m_needsLayout || view->m_subtreeNeedsLayout)
        view->markAncestorsNeedLayout();
    view->didMoveToSuperview();
    if (view->m_viewController)
        view->m_viewController->viewDidMoveToSuperview();
}

void View::removeFromSuperview() {
    // The superview is read before setParent(nullptr) detaches the view.
    View* oldSuperview = superview();
    if (!parentWidget())
        return;
    willMoveToSuperview(nullptr);
    // Without a QObject parent, the view is no longer deleted with the old superview.
    setParent(nullptr);
    if (oldSuperview)
        oldSuperview->setNeedsLayout();
    didMoveToSuperview();
    if (m_viewController)
        m_viewController->viewDidMoveToSuperview();
}

bool View::isDescendantOfView(const View* view) const {
    // The loop starts at the view itself, so a view counts as a descendant of itself.
    for (const View* current = this; current; current = current->superview()) {
        if (current == view)
            return true;
    }
    return false;
}

View* View::viewWithTag(int tag) {
    // The search is depth-first, starting with this view and then its subviews in list order; the
    // first match wins.
    if (m_tag == tag)
        return this;
    for (View* subview : subviews()) {
        if (View* found = subview->viewWithTag(tag))
            return found;
    }
    return nullptr;
}

bool View::endEditing(bool /*force*/) {
    TextInput* responder = TextInput::firstResponder();
    // The first responder is resigned only when it lies in this view's subtree, the view included.
    if (!responder || !responder->isDescendantOfView(this))
        return false;
    responder->resignFirstResponder();
    return true;
}

View* View::rootView() {
    View* root = this;
    while (View* superview = root->superview())
        root = superview;
    return root;
}

void View::autoresizeSubviews(const QSizeF& oldSize) {
    if (!m_autoresizesSubviews)
        return;
    for (View* subview : subviews())
        subview->autoresize(oldSize, m_frame.size());
}

void View::autoresize(const QSizeF& oldSuperSize, const QSizeF& newSuperSize) {
    const unsigned mask = m_autoresizingMask;
    // The old super size serves as the axis length, so the trailing margin is measured before the
    // superview was resized.
    qreal x = m_frame.x(), y = m_frame.y(), width = m_frame.width(), height = m_frame.height();
    resizeAxis(newSuperSize.width() - oldSuperSize.width(), oldSuperSize.width(), x, width,
               mask & FlexibleLeftMargin, mask & FlexibleWidth, mask & FlexibleRightMargin);
    resizeAxis(newSuperSize.height() - oldSuperSize.height(), oldSuperSize.height(), y, height,
               mask & FlexibleTopMargin, mask & FlexibleHeight, mask & FlexibleBottomMargin);
    setFrame(QRectF(x, y, width, height));
}

// One layout pass per hierarchy: the request goes to the topmost view, whose pass reaches
// every view below it that needs one.
void View::setNeedsLayout() {
    m_needsLayout = true;
    markAncestorsNeedLayout();
    update();
    View* root = rootView();
    // The flag on the root keeps a single event posted, however many requests arrive before the
    // event loop runs.
    if (!root->m_layoutPosted) {
        root->m_layoutPosted = true;
        QCoreApplication::postEvent(root, new QEvent(kLayoutEvent));
    }
}

void View::layoutIfNeeded() {
    if (m_needsLayout) {
        m_needsLayout = false;
        // Held as a QPointer, so a controller destroyed during layoutSubviews is not called
        // afterwards.
        const QPointer<ViewController> controller = m_viewController;
        if (controller)
            controller->viewWillLayoutSubviews();
        layoutSubviews();
        if (controller)
            controller->viewDidLayoutSubviews();
    }
    if (!m_subtreeNeedsLayout)
        return;
    // The flag is cleared before the recursion, so a request made during a subview's layout marks
    // it again and posts another event.
    m_subtreeNeedsLayout = false;
    for (View* subview : subviews())
        subview->layoutIfNeeded();
}

// Lets a layout pass skip the branches where nothing needs it. The walk stops at a marked
// ancestor: its own ancestors are marked too, or in the pass that will reach it.
void View::markAncestorsNeedLayout() {
    for (View* view = superview(); view && !view->m_subtreeNeedsLayout; view = view->superview())
        view->m_subtreeNeedsLayout = true;
}

QSizeF View::sizeThatFits(const QSizeF& /*size*/) const {
    // Returning the current size makes sizeToFit change nothing unless a subclass overrides this.
    return m_frame.size();
}

void View::sizeToFit() {
    setFrame(QRectF(m_frame.topLeft(), sizeThatFits(m_frame.size())));
}

QPointF View::convertPoint(const QPointF& point, const View* toView) const {
    QPointF result = point;
    // The root's own frame is never added. A view at (10,20) with a bounds origin of (0,0) turns
    // its point (5,5) into (15,25) in the root.
    for (const View* view = this; view->superview(); view = view->superview())
        result += view->m_frame.topLeft() - view->m_boundsOrigin;
    return toView ? toView->convertPointFrom(result, nullptr) : result;
}

QPointF View::convertPointFrom(const QPointF& point, const View* fromView) const {
    QPointF result = fromView ? fromView->convertPoint(point, nullptr) : point;
    // The mirror image of convertPoint: each ancestor's offset is subtracted in turn.
    for (const View* view = this; view->superview(); view = view->superview())
        result -= view->m_frame.topLeft() - view->m_boundsOrigin;
    return result;
}

QRectF View::convertRect(const QRectF& rect, const View* toView) const {
    // Only the origin is converted; the size carries over as it is.
    return QRectF(convertPoint(rect.topLeft(), toView), rect.size());
}

QRectF View::convertRectFrom(const QRectF& rect, const View* fromView) const {
    return QRectF(convertPointFrom(rect.topLeft(), fromView), rect.size());
}

View* View::hitTest(const QPointF& point) {
    // Any one of these conditions rules out the view and its whole subtree.
    if (m_hidden || !m_userInteractionEnabled || m_alpha < kMinimumVisibleAlpha || !pointInside(point))
        return nullptr;
    const QList<View*> views = subviews();
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        View* subview = *it;
        // The point moves into the subview's bounds coordinates using the model frame, not the
        // animated one.
        if (View* hit = subview->hitTest(point - subview->m_frame.topLeft() + subview->m_boundsOrigin))
            return hit;
    }
    return this;
}

bool View::pointInside(const QPointF& point) const {
    const QRectF rect = bounds();
    // The edges are half-open, so on a view 100 wide, x = 100 misses it and can land on a
    // neighbour.
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() &&
           point.y() < rect.bottom();
}

void View::touchesBegan(const Touch& touch) {
    // By default the touch passes up the chain, so a superview's override sees touches that its
    // subviews do not handle.
    if (View* superview = this->superview())
        superview->touchesBegan(touch);
}

void View::touchesMoved(const Touch& touch) {
    if (View* superview = this->superview())
        superview->touchesMoved(touch);
}

void View::touchesEnded(const Touch& touch) {
    if (View* superview = this->superview())
        superview->touchesEnded(touch);
}

void View::touchesCancelled(const Touch& touch) {
    if (View* superview = this->superview())
        superview->touchesCancelled(touch);
}

void View::addGestureRecognizer(GestureRecognizer* recognizer) {
    // The recogniser becomes a QObject child and is deleted along with the view.
    recognizer->setParent(this);
    m_recognizers.append(recognizer);
}

void View::removeGestureRecognizer(GestureRecognizer* recognizer) {
    // Deletion waits for the event loop, and only a recogniser this view held is deleted.
    if (m_recognizers.removeOne(recognizer))
        recognizer->deleteLater();
}

QList<GestureRecognizer*> View::gestureRecognizers() const {
    return m_recognizers;
}

QRectF View::presentationFrame() const {
    if (!m_presentation)
        return m_frame;
    const qreal progress = presentationProgress();
    const QRectF& from = m_presentation->fromFrame;
    // The interpolation runs from the snapshot to the current model values, so a model change
    // during an animation moves the target.
    return QRectF(lerp(from.topLeft(), m_frame.topLeft(), progress),
                  QSizeF(lerp(from.width(), m_frame.width(), progress),
                         lerp(from.height(), m_frame.height(), progress)));
}

QPointF View::presentationBoundsOrigin() const {
    return m_presentation ? lerp(m_presentation->fromBoundsOrigin, m_boundsOrigin, presentationProgress())
                          : m_boundsOrigin;
}

qreal View::presentationAlpha() const {
    return m_presentation ? lerp(m_presentation->fromAlpha, m_alpha, presentationProgress()) : m_alpha;
}

// Each tick answers whether the view is still animating. At progress 1 the presentation is
// dropped, and the apply calls that follow set the exact model values.
bool View::advancePresentation() {
    if (!m_presentation)
        return false;
    if (presentationProgress() >= 1)
        m_presentation.reset();
    applyGeometry();
    applySubviewGeometry();
    applyVisibility();
    return m_presentation.has_value();
}

void View::beginModelChange() {
    // A timing is present only while Animation::perform is running animated changes.
    const std::optional<Animation::Timing> timing = Animation::current();
    if (!timing) {
        // A change made outside any animation ends the running one and jumps to the model values.
        if (m_presentation) {
            m_presentation.reset();
            applySubviewGeometry();
            applyVisibility();
        }
        return;
    }
    // Changes within the same animation block share one snapshot. A setFrame followed by a
    // setAlpha animate together from their values before either change.
    if (m_presentation && m_presentation->startMs == timing->startMs &&
        m_presentation->durationMs == timing->durationMs)
        return;
    // The snapshot is taken from the presentation, so a change during a running animation starts
    // from what is on screen.
    m_presentation = Presentation{presentationFrame(), presentationBoundsOrigin(), presentationAlpha(),
                                  timing->startMs, timing->durationMs};
    Animator::shared().track(this);
}

// Ease in and out, as the platform's default animation curve.
qreal View::presentationProgress() const {
    // A duration of zero or less counts as already finished.
    if (m_presentation->durationMs <= 0)
        return 1;
    const qreal linear = qBound<qreal>(
        0, qreal(foundation::Clock::current().nowMs() - m_presentation->startMs) / m_presentation->durationMs,
        1);
    // Smoothstep: a linear 0.5 stays 0.5, while 0.25 becomes 0.15625.
    return linear * linear * (3 - 2 * linear);
}

void View::applyGeometry() {
    QRectF frame = presentationFrame();
    // The superview's bounds origin scrolls its content. With a bounds origin of (0,100), a
    // subview at frame y 150 sits at widget y 50.
    if (View* superview = this->superview())
        frame.translate(-superview->presentationBoundsOrigin());
    const QRect pixels = pixelRect(frame);
    // A top-level widget is placed by the window system, so it only takes the size.
    if (!parentWidget())
        resize(pixels.size());
    else if (geometry() != pixels)
        setGeometry(pixels);
}

void View::applySubviewGeometry() {
    for (View* subview : subviews())
        subview->applyGeometry();
}

void View::applyVisibility() {
    const qreal alpha = presentationAlpha();
    // An opacity effect is set only between the threshold and 1. A fully opaque view has none, and
    // a nearly transparent one is hidden instead.
    if (alpha < 1 && alpha >= kMinimumVisibleAlpha) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
        if (!effect) {
            effect = new QGraphicsOpacityEffect(this);
            setGraphicsEffect(effect);
        }
        effect->setOpacity(alpha);
    } else if (graphicsEffect()) {
        setGraphicsEffect(nullptr);
    }
    // Only child widgets are shown or hidden here; a top-level view's visibility is left to
    // whoever shows its window.
    if (parentWidget())
        QWidget::setVisible(!m_hidden && alpha >= kMinimumVisibleAlpha);
}

bool View::event(QEvent* event) {
    if (event->type() == kLayoutEvent) {
        // The flag is cleared before the pass, so a setNeedsLayout made during it posts again.
        m_layoutPosted = false;
        // The view that receives the event may no longer be the root, so the pass starts from
        // whatever root it has now.
        rootView()->layoutIfNeeded();
        return true;
    }
    return QWidget::event(event);
}

bool View::eventFilter(QObject* watched, QEvent* event) {
    // Only the overlay's paint events are handled here. Since the overlay sits above the subviews,
    // the border is drawn over them.
    if (watched != m_borderOverlay || event->type() != QEvent::Paint)
        return QWidget::eventFilter(watched, event);
    QPainter painter(m_borderOverlay);
    painter.setRenderHint(QPainter::Antialiasing);
    drawBorder(painter);
    return true;
}

void View::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The overlay follows the new size, and the rounded mask is rebuilt for the new rect.
    if (m_borderOverlay)
        m_borderOverlay->setGeometry(rect());
    applyClipping();
}

void View::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    drawBackground(painter);
    // The background is drawn in widget coordinates. After this translation, drawRect and the
    // shadows work in bounds coordinates, the space in which subview frames lie.
    painter.translate(-presentationBoundsOrigin());
    drawRect(painter, bounds());
    drawSubviewShadows(painter);
}

void View::drawRect(QPainter& /*painter*/, const QRectF& /*rect*/) {}

// The rounded bounds, inset by half the border so that the whole border line stays inside.
QPainterPath View::outline() const {
    // Using the presentation size makes the outline follow the widget during an animation.
    const QRectF area = QRectF(QPointF(0, 0), presentationFrame().size());
    const qreal inset = m_borderWidth / 2;
    QPainterPath path;
    path.addRoundedRect(area.adjusted(inset, inset, -inset, -inset), m_cornerRadius, m_cornerRadius);
    return path;
}

void View::drawBackground(QPainter& painter) const {
    if (m_backgroundColor.isValid() && m_backgroundColor.alpha() > 0)
        painter.fillPath(outline(), m_backgroundColor);
}

void View::drawBorder(QPainter& painter) const {
    if (m_borderWidth > 0)
        painter.strokePath(outline(), QPen(m_borderColor, m_borderWidth));
}

void View::drawSubviewShadows(QPainter& painter) const {
    for (const View* subview : subviews()) {
        const Shadow& shadow = subview->m_shadow;
        if (subview->m_hidden || shadow.opacity <= 0)
            continue;
        QColor color = shadow.color;
        // The shadow fades together with the subview's animated alpha.
        color.setAlphaF(float(shadow.opacity * subview->presentationAlpha()));
        QPainterPath path;
        // Drawn in the superview's paint, before the child widgets paint over it, so the shadow
        // shows only where its offset carries it past the subview.
        path.addRoundedRect(subview->presentationFrame().translated(shadow.offset), subview->m_cornerRadius,
                            subview->m_cornerRadius);
        painter.fillPath(path, color);
    }
}

QPointF View::windowPoint(const QMouseEvent* event) const {
    // The event position is in widget pixels; adding the bounds origin gives bounds coordinates,
    // which are then converted to window coordinates.
    return convertPoint(event->position() + presentationBoundsOrigin(), nullptr);
}

void View::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // The touch begins in this view, the widget Qt picked under the pointer, with no hitTest. Qt
    // then keeps sending moves and the release to this same widget.
    TouchRouter::shared().began(this, windowPoint(event));
}

void View::mouseMoveEvent(QMouseEvent* event) {
    // Moves without the left button held go to QWidget's default handling.
    if (!(event->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(event);
    TouchRouter::shared().moved(windowPoint(event));
}

void View::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    TouchRouter::shared().ended(windowPoint(event));
}

} // namespace ui
