#pragma once

// Watches drags on the route map without taking them from it: the map still moves with the
// finger, while every reading of the drag's translation first runs the callback (the route
// screen ends following the own position with it). Owned by the map view it is added to.
// GUI thread only.

#include <functional>

#include "platform/ui/PanGestureRecognizer.h"

class MapPanGestureRecognizer : public ui::PanGestureRecognizer {
    Q_OBJECT

public:
    MapPanGestureRecognizer();

    const std::function<void()>& touchesBeganCallback() const { return m_touchesBeganCallback; }
    void setTouchesBeganCallback(std::function<void()> callback) {
        m_touchesBeganCallback = std::move(callback);
    }

    QPointF translation() const override;

private:
    // Reads the translation at every step of the drag, as a map following the finger does.
    void followDrag();

    std::function<void()> m_touchesBeganCallback;
};
