#pragma once

// A column of name and value rows (the route's distance, driving time and tolls), the names in
// bold on the left, the values from a given x on, with a dashed line under each row. Its height
// follows the rows at every layout. GUI thread only.

#include <QList>

#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class NamedValueContainerView : public ui::View {
    Q_OBJECT

public:
    static constexpr int kNameTag = 100;
    static constexpr int kValueTag = 200;

    explicit NamedValueContainerView(const QRectF& frame = {});

    void clear();
    void addValue(const QString& value, const QString& name);
    double xValueStart() const { return m_xValueStart; }
    void setValuesStartXPos(double x);
    // The least values' x at which each of these names stands whole, unbroken, in the names' column.
    static double valuesStartXForNames(const QStringList& names);
    // The y of each row's separator, top down.
    const QList<double>& separators() const { return m_separators; }

    void layoutSubviews() override;

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    static QFont nameFont();
    static ui::Label* rowLabel(const QString& text, const QFont& font, int tag);

    double m_xValueStart = 0;
    QList<double> m_separators;
};
