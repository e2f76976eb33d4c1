/*
 * Slides the left pane off to the left and back while the map and its selector move as one, with
 * m_isAnimating turning away any request made during a slide. The map's frame at construction is
 * the resting frame that slide-in returns to. Completions go through guarded pointers and then
 * tell the delegate.
 */
#include "TabletViewAnimationLogic.h"

#include "platform/ui/Animation.h"

TabletViewAnimationLogic::TabletViewAnimationLogic(ui::View* mainView, ui::View* leftView, ui::View* mapView,
                                                   ui::View* mapSegmentView,
                                                   TableViewAnimationLogicDelegate* delegate, QObject* parent)
    : QObject(parent)
    , m_mainView(mainView)
    , m_leftView(leftView)
    , m_mapView(mapView)
    , m_mapSegmentView(mapSegmentView)
    , m_delegate(delegate)
    , m_defaultMapViewFrame(mapView->frame()) {}

void TabletViewAnimationLogic::slideOutLeftView() {
    if (m_isAnimating)
        return;
    m_isAnimating = true;
    // The map widens to the whole frame before moving, so no gap opens on its right: with a 1024
    // frame it becomes 1024 wide, then slides from x 320 to 0. Slide-in narrows it back to 704
    // only after reaching x 320.
    setMapWidth(m_mainView->frame().width());
    ui::Animation::animate(
        kSlideSeconds,
        [this] {
            QRectF pane = m_leftView->frame();
            pane.moveLeft(-pane.width());
            m_leftView->setFrame(pane);
            setMapX(0);
        },
        [self = QPointer(this)](bool) {
            if (!self)
                return;
            self->m_isAnimating = false;
            // The pane is hidden only once off screen; slide-in unhides it before moving it back.
            self->m_leftView->setHidden(true);
            if (TableViewAnimationLogicDelegate* delegate = self->m_delegate.get())
                delegate->didSlideOutLeftView();
        });
}

void TabletViewAnimationLogic::slideInLeftView() {
    if (m_isAnimating)
        return;
    m_isAnimating = true;
    m_leftView->setHidden(false);
    ui::Animation::animate(
        kSlideSeconds,
        [this] {
            QRectF pane = m_leftView->frame();
            pane.moveLeft(0);
            m_leftView->setFrame(pane);
            setMapX(m_defaultMapViewFrame.x());
        },
        [self = QPointer(this)](bool) {
            if (!self)
                return;
            self->setMapWidth(self->m_defaultMapViewFrame.width());
            self->m_isAnimating = false;
            if (TableViewAnimationLogicDelegate* delegate = self->m_delegate.get())
                delegate->didSlideInLeftView();
        });
}

void TabletViewAnimationLogic::setMapWidth(double width) {
    // A destroyed map or selector is skipped; the other is still resized.
    for (ui::View* view : {m_mapView.data(), m_mapSegmentView.data()}) {
        if (!view)
            continue;
        QRectF frame = view->frame();
        frame.setWidth(width);
        view->setFrame(frame);
    }
}

void TabletViewAnimationLogic::setMapX(double x) {
    for (ui::View* view : {m_mapView.data(), m_mapSegmentView.data()}) {
        if (!view)
            continue;
        QRectF frame = view->frame();
        frame.moveLeft(x);
        view->setFrame(frame);
    }
}
