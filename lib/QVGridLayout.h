#pragma once

// Flows its subviews into rows, left to right, starting a new row when the next one would pass
// the right edge, and takes the height of the rows. GUI thread only.

#include "platform/ui/View.h"

class QVGridLayout : public ui::View {
    Q_OBJECT

public:
    QVGridLayout(const QRectF& frame, double horizontalPadding, double verticalPadding);

    // Adds the view (taking ownership) and asks for a layout.
    void addChild(ui::View* child);
    // Deletes every subview and asks for a layout.
    void deleteAllChildren();

    double horizontalPadding() const { return m_horizontalPadding; }
    void setHorizontalPadding(double padding) { m_horizontalPadding = padding; }
    double verticalPadding() const { return m_verticalPadding; }
    void setVerticalPadding(double padding) { m_verticalPadding = padding; }

    void layoutSubviews() override;

private:
    double m_horizontalPadding = 0;
    double m_verticalPadding = 0;
};
