#pragma once

// One row of the turn list: its number, the turn's icon, the turn-by-turn text and the distance
// from the start in kilometres, on a background that alternates from row to row. GUI thread only.

#include "platform/mapkit/RouteStep.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class RoutePointView : public ui::View {
    Q_OBJECT

public:
    // index: the row's number, from 1.
    RoutePointView(const mapkit::RouteStep& point, int index);
    static RoutePointView* viewForPoint(const mapkit::RouteStep& point, int index);

    const mapkit::RouteStep& point() const { return m_point; }
    int index() const { return m_index; }
    ui::Label* lblIndex() const { return m_lblIndex; }
    ui::Label* lblDescription() const { return m_lblDescription; }
    ui::Label* lblDistance() const { return m_lblDistance; }
    ui::ImageView* icon() const { return m_icon; }

    void layoutSubviews() override;

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    mapkit::RouteStep m_point;
    int m_index;
    ui::Label* m_lblIndex;
    ui::ImageView* m_icon;
    ui::Label* m_lblDescription;
    ui::Label* m_lblDistance;
};
