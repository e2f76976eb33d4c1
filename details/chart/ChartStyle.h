#pragma once

// How a chart draws its lines and its texts (value types).

#include <QColor>
#include <QFont>

namespace chart {

struct LineStyle {
    QColor color = Qt::black;
    double width = 1;
};

struct TextStyle {
    QFont font;
    QColor color = Qt::black;
};

} // namespace chart
