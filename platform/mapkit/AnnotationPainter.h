#pragma once

// Draws a pin's marker and its open callout where its layout puts them. Markers are drawn for
// every pin before any callout, so callouts lie on top. GUI thread only.

class QPainter;

namespace mapkit {

class Annotation;
class AnnotationLayout;

class AnnotationPainter {
public:
    static void drawMarker(QPainter& painter, const Annotation& annotation, const AnnotationLayout& layout);
    static void drawCallout(QPainter& painter, const Annotation& annotation, const AnnotationLayout& layout);

private:
    static void drawInfoButton(QPainter& painter, const AnnotationLayout& layout);
};

} // namespace mapkit
