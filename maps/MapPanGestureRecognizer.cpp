/*
 * A pan recognizer that leaves touches to the map and runs the stored callback before each
 * translation reading; its own drag action reads the translation too.
 */
#include "MapPanGestureRecognizer.h"

MapPanGestureRecognizer::MapPanGestureRecognizer()
    : ui::PanGestureRecognizer([this] { followDrag(); }) {
    setCancelsTouchesInView(false);
}

QPointF MapPanGestureRecognizer::translation() const {
    if (m_touchesBeganCallback)
        m_touchesBeganCallback();
    return ui::PanGestureRecognizer::translation();
}

void MapPanGestureRecognizer::followDrag() {
    translation();
}
