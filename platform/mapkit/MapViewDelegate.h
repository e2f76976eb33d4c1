#pragma once

// What a map view tells its delegate: taps on pins and callouts, and moves of the map made by
// the user. Every call is optional. The delegate must be a QObject; the view does not own it.

#include "platform/mapkit/Annotation.h"

namespace mapkit {

class MapView;

class MapViewDelegate {
public:
    virtual ~MapViewDelegate() = default;

    // The marker image of a pin was tapped.
    virtual void mapViewDidTapAnnotation(MapView* /*mapView*/, const AnnotationPtr& /*annotation*/) {}
    // The open callout of a pin was tapped outside its information button.
    virtual void mapViewDidTapAnnotationView(MapView* /*mapView*/, const AnnotationPtr& /*annotation*/) {}
    // The information button of a pin's callout was tapped.
    virtual void mapViewDidTapCalloutInfo(MapView* /*mapView*/, const AnnotationPtr& /*annotation*/) {}
    // The user dragged the map to another place; sent once the finger lifts.
    virtual void mapViewWasMovedByUser(MapView* /*mapView*/) {}
};

} // namespace mapkit
