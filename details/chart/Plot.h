#pragma once

// One financial series as a chart: a title and its points (x = the year, y = the figure), and
// the building of the chart that shows them. The chart's plot reads the points from the Plot
// while a shared pointer holds it, so a Plot is only made through plotWithTitle. GUI thread only.

#include <memory>

#include <QList>
#include <QPointF>
#include <QString>

#include "Graph.h"
#include "ScatterPlotDataSource.h"

class Plot : public chart::ScatterPlotDataSource, public std::enable_shared_from_this<Plot> {
public:
    static std::shared_ptr<Plot> plotWithTitle(const QString& title);

    QString title() const { return m_title; }
    const QList<QPointF>& values() const { return m_values; }
    // Appends the point (x, value).
    void addValue(float value, float x);

    std::unique_ptr<chart::Graph> createGraphInRect(const QRectF& rect) const;

    std::size_t numberOfRecords() const override;
    float number(int field, std::size_t recordIndex) const override;

private:
    explicit Plot(const QString& title);

    std::unique_ptr<chart::ScatterPlot> createPlot() const;
    static void configureXAxis(chart::XYAxis& axis, const chart::XYPlotSpace& space);
    static void configureYAxis(chart::XYAxis& axis, const chart::XYPlotSpace& space);
    static void styleAxis(chart::XYAxis& axis);
    static chart::TextStyle labelStyle();
    static chart::TextStyle titleStyle();
    static chart::LineStyle lineStyle();

    QString m_title;
    QList<QPointF> m_values;
};
