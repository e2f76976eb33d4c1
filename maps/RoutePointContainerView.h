#pragma once

// The turn list of a route: a heading row ("Beskrivelse" and "Km") over one RoutePointView per
// step, numbered from 1. Its height follows the rows at every layout. GUI thread only.

#include <QList>

#include "platform/mapkit/RouteStep.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class RoutePointContainerView : public ui::View {
    Q_OBJECT

public:
    static constexpr int kKilometreHeadingTag = 1;
    static constexpr int kDescriptionHeadingTag = 2;
    static constexpr double kRowHeight = 60;

    explicit RoutePointContainerView(const QRectF& frame = {});

    ui::View* divider() const { return m_divider; }

    void clear();
    void addDirections(const QList<mapkit::RouteStep>& directions);
    void addHeaders();
    ui::Label* createAndAddLabelForText(const QString& text, bool bold, int tag);
    void addPoint(const mapkit::RouteStep& point, int index);

    void layoutSubviews() override;

private:
    ui::View* m_divider = nullptr;
};
