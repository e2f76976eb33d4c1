#pragma once

// Recognises a drag: it begins once the touch has moved more than 10 points from where it went
// down, reports every further move and ends with the touch. The translation counts from the
// point where the touch went down.

#include "GestureRecognizer.h"

namespace ui {

class PanGestureRecognizer : public GestureRecognizer {
    Q_OBJECT

public:
    using GestureRecognizer::GestureRecognizer;

    // The same in every view's coordinates, since views are not scaled or rotated. Subclasses
    // may hear of each reading.
    virtual QPointF translation() const { return locationInView(nullptr) - m_start; }
    void setTranslation(const QPointF& translation) { m_start = locationInView(nullptr) - translation; }

protected:
    void began(const Touch& touch) override;
    void moved(const Touch& touch) override;
    void ended(const Touch& touch) override;

private:
    QPointF m_start;
};

} // namespace ui
