#pragma once

// Slides the tablet frame's left pane out of view and back: the map and its style selector widen
// to the whole frame while the pane is out, and get their own frame back once it is in again.
// One slide at a time; a request while one runs is ignored. GUI thread only; the views and the
// delegate are not owned.

#include <QObject>
#include <QPointer>
#include <QRectF>

#include "app/tablet/TableViewAnimationLogicDelegate.h"
#include "platform/ui/View.h"
#include "platform/ui/WeakDelegate.h"

class TabletViewAnimationLogic : public QObject {
    Q_OBJECT

public:
    static constexpr double kSlideSeconds = 0.233;

    TabletViewAnimationLogic(ui::View* mainView, ui::View* leftView, ui::View* mapView,
                             ui::View* mapSegmentView, TableViewAnimationLogicDelegate* delegate,
                             QObject* parent = nullptr);

    QRectF defaultMapViewFrame() const { return m_defaultMapViewFrame; }
    bool isAnimating() const { return m_isAnimating; }

    void slideOutLeftView();
    void slideInLeftView();

private:
    // Sets the width of the map and the selector, keeping their x, y and height.
    void setMapWidth(double width);
    void setMapX(double x);

    QPointer<ui::View> m_mainView;
    QPointer<ui::View> m_leftView;
    QPointer<ui::View> m_mapView;
    QPointer<ui::View> m_mapSegmentView;
    ui::WeakDelegate<TableViewAnimationLogicDelegate> m_delegate;
    QRectF m_defaultMapViewFrame;
    bool m_isAnimating = false;
};
