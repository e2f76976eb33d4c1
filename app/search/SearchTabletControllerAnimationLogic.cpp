/*
 * Drives the details panel and result list slides through ui::Animation. Each slide sets its busy
 * flag before animating and clears it in a completion that runs only while this object still
 * exists. A details request that arrives during a running details slide is stored as a closure,
 * and the end of each details slide runs one of them. A list request that arrives during a list
 * slide just returns. The delegate hears of a slide's end only after the flags are settled, so it
 * sees the final state.
 */
#include "SearchTabletControllerAnimationLogic.h"

#include "platform/ui/Animation.h"

// detailsView is dereferenced here, so it must not be null. Every later slide returns the panel to
// this frame's x, y or width.
SearchTabletControllerAnimationLogic::SearchTabletControllerAnimationLogic(
    ui::View* mainView, ui::View* resultScrollView, ui::View* detailsView,
    SearchTabletControllerAnimationLogicDelegate* delegate, QObject* parent)
    : QObject(parent)
    , m_mainView(mainView)
    , m_resultScrollView(resultScrollView)
    , m_detailsView(detailsView)
    , m_delegate(delegate)
    , m_defaultDetailsViewFrame(detailsView->frame()) {}

// A null view keeps the previous list, so later slides still move it.
void SearchTabletControllerAnimationLogic::setCurrentResultScrollView(ui::View* resultScrollView) {
    if (resultScrollView)
        m_resultScrollView = resultScrollView;
}

void SearchTabletControllerAnimationLogic::slideOutResultList() {
    if (m_isAnimatingResultList)
        return;
    // Set before animating, so a second request during the slide returns at the check above.
    m_isAnimatingResultList = true;
    // The panel is widened to the whole screen before it moves. With a 1024-wide main view, it
    // slides to x 0 already 1024 wide.
    QRectF panel = m_detailsView->frame();
    panel.setWidth(m_mainView->frame().width());
    m_detailsView->setFrame(panel);
    ui::Animation::animate(
        kSlideSeconds,
        [this] {
            // The list may be gone; then only the panel moves.
            if (m_resultScrollView) {
                QRectF list = m_resultScrollView->frame();
                // Puts the list's right edge at 0, just off screen: a 320-wide list ends at x
                // -320.
                list.moveLeft(-list.width());
                m_resultScrollView->setFrame(list);
            }
            QRectF panel = m_detailsView->frame();
            panel.moveLeft(0);
            m_detailsView->setFrame(panel);
        },
        [self = QPointer(this)](bool) {
            if (self)
                self->didSlideOutResultList();
        });
}

void SearchTabletControllerAnimationLogic::didSlideOutResultList() {
    // Hidden becomes true only at the end, so it reads false while the list is still moving.
    m_isResultListHidden = true;
    m_isAnimatingResultList = false;
    if (SearchTabletControllerAnimationLogicDelegate* delegate = m_delegate.get())
        delegate->didSlideOutResultList();
}

// The panel keeps the full width during this slide; its width is restored only in the completion.
void SearchTabletControllerAnimationLogic::slideInResultList() {
    if (m_isAnimatingResultList)
        return;
    m_isAnimatingResultList = true;
    ui::Animation::animate(
        kSlideSeconds,
        [this] {
            if (m_resultScrollView) {
                QRectF list = m_resultScrollView->frame();
                list.moveLeft(0);
                m_resultScrollView->setFrame(list);
            }
            QRectF panel = m_detailsView->frame();
            panel.moveLeft(m_defaultDetailsViewFrame.x());
            m_detailsView->setFrame(panel);
        },
        [self = QPointer(this)](bool) {
            if (self)
                self->didSlideInResultList();
        });
}

void SearchTabletControllerAnimationLogic::didSlideInResultList() {
    if (m_detailsView) {
        QRectF panel = m_detailsView->frame();
        panel.setWidth(m_defaultDetailsViewFrame.width());
        m_detailsView->setFrame(panel);
    }
    m_isResultListHidden = false;
    m_isAnimatingResultList = false;
    if (SearchTabletControllerAnimationLogicDelegate* delegate = m_delegate.get())
        delegate->didSlideInResultList();
}

// The panel rises from just below the screen to its shown position.
void SearchTabletControllerAnimationLogic::slideInDetails() {
    // Displayed is set when a slide-in starts, so a second slide-in during the first returns here
    // instead of queuing. Only a running slide-out makes it wait.
    if (m_isDetailsDisplayed)
        return;
    if (m_isAnimatingDetails) {
        queueAnimationBlock([this] { slideInDetails(); });
        return;
    }
    m_isAnimatingDetails = true;
    m_isDetailsDisplayed = true;
    // Starts from the main view's height, below the shown position, and is unhidden only after
    // being moved there.
    setDetailsY(m_mainView->frame().height());
    m_detailsView->setHidden(false);
    ui::Animation::animate(
        kSlideSeconds, [this] { setDetailsY(m_defaultDetailsViewFrame.y()); },
        [self = QPointer(this)](bool) {
            if (self)
                self->didSlideInDetails();
        });
}

void SearchTabletControllerAnimationLogic::didSlideInDetails() {
    // Cleared before the delegate is called, so a slide the delegate starts runs at once instead
    // of queuing.
    m_isAnimatingDetails = false;
    if (SearchTabletControllerAnimationLogicDelegate* delegate = m_delegate.get())
        delegate->didSlideInDetails();
    runQueue();
}

// A slide-out waiting in the queue is never forced.
void SearchTabletControllerAnimationLogic::slideOutDetails(bool force) {
    // Forcing animates even a panel already out. After a finished slide-out, force true moves it
    // to the bottom again.
    if (!force && !m_isDetailsDisplayed)
        return;
    if (m_isAnimatingDetails) {
        // The queued retry is unforced, so when it runs it slides out only if a slide-in has
        // displayed the panel by then.
        queueAnimationBlock([this] { slideOutDetails(false); });
        return;
    }
    m_isAnimatingDetails = true;
    m_isDetailsDisplayed = false;
    ui::Animation::animate(
        kSlideSeconds, [this] { setDetailsY(m_mainView->frame().bottom()); },
        [self = QPointer(this)](bool) {
            if (self)
                self->didSlideOutDetails();
        });
}

void SearchTabletControllerAnimationLogic::didSlideOutDetails() {
    // Hidden only after the move, so the panel stays visible while sliding.
    if (m_detailsView)
        m_detailsView->setHidden(true);
    m_isAnimatingDetails = false;
    if (SearchTabletControllerAnimationLogicDelegate* delegate = m_delegate.get())
        delegate->didSlideOutDetails();
    runQueue();
}

void SearchTabletControllerAnimationLogic::queueAnimationBlock(std::function<void()> block) {
    // Requests queued as A then B: B runs at the next end, and A waits for the one after.
    m_animationQueue.prepend(std::move(block));
}

// Runs the newest waiting request, one per finished details slide.
void SearchTabletControllerAnimationLogic::runQueue() {
    if (m_animationQueue.isEmpty())
        return;
    // Taken out before it runs, so a block that queues itself again is not run twice. If it
    // returns early without animating, the remaining blocks wait for a later details slide.
    const std::function<void()> block = m_animationQueue.takeFirst();
    block();
}

void SearchTabletControllerAnimationLogic::setDetailsY(double y) {
    // Without a panel, nothing moves.
    if (!m_detailsView)
        return;
    QRectF panel = m_detailsView->frame();
    panel.moveTop(y);
    m_detailsView->setFrame(panel);
}
