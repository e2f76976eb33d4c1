#pragma once

// One finger on the screen: the view it went down in and where it is, in window coordinates.

#include <QPointF>
#include <QPointer>

#include "View.h"

namespace ui {

class Touch {
public:
    // The view the touch began in; it keeps the touch however far the finger moves.
    View* view() const { return m_view; }
    // nullptr gives window coordinates.
    QPointF locationInView(const View* view) const { return fromWindow(m_location, view); }
    QPointF previousLocationInView(const View* view) const { return fromWindow(m_previousLocation, view); }

private:
    friend class TouchRouter;

    static QPointF fromWindow(const QPointF& point, const View* view) {
        return view ? view->convertPointFrom(point, nullptr) : point;
    }

    QPointer<View> m_view;
    QPointF m_location;
    QPointF m_previousLocation;
};

} // namespace ui
