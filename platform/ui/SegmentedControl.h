#pragma once

// A row of segments, equally wide or each as wide as its title asks, one of them selected;
// tapping another selects it and sends ValueChanged. The control is white inside an outline of the
// tint colour, the titles in the tint colour; the selected segment is filled with the tint under a
// white title, within a band of white, so it stands out on any background. sizeToFit() gives every
// segment room for its title. GUI thread only.

#include <QFont>
#include <QStringList>

#include "Control.h"

namespace ui {

class SegmentedControl : public Control {
    Q_OBJECT

public:
    static constexpr int kNoSegment = -1;

    explicit SegmentedControl(const QStringList& titles = {});

    int numberOfSegments() const { return int(m_titles.size()); }
    QString titleForSegmentAtIndex(int index) const { return m_titles.value(index); }
    void setTitleForSegmentAtIndex(const QString& title, int index);
    void insertSegmentWithTitle(const QString& title, int index);
    // An index out of range removes nothing; removing the selected segment leaves none selected.
    void removeSegmentAtIndex(int index);
    void removeAllSegments();

    // When set, the control's width is shared out in proportion to the titles' widths.
    bool apportionsSegmentWidthsByContent() const { return m_apportionsByContent; }
    void setApportionsSegmentWidthsByContent(bool apportions);
    // The segments' rectangles in the control's bounds, left to right.
    QList<QRectF> segmentRects() const;
    // Room for every title with padding (each segment as wide as the widest unless apportioned).
    QSizeF sizeThatFits(const QSizeF& size) const override;
    int selectedSegmentIndex() const { return m_selected; }
    // Selects without sending ValueChanged.
    void setSelectedSegmentIndex(int index);
    QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor& color);
    QFont titleFont() const { return m_font; }
    void setTitleFont(const QFont& font);
    // The titles' colour while the control is disabled; the tint colour when invalid.
    void setDisabledTitleColor(const QColor& color);
    // The font of every control made afterwards (the app sets its own at start).
    static void setDefaultTitleFont(const QFont& font);

    void touchesEnded(const Touch& touch) override;

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    // What a segment needs to show its title.
    qreal naturalWidth(const QString& title) const;
    QColor titleColor() const;
    void drawSelectedFill(QPainter& painter, const QRectF& segment) const;

    QStringList m_titles;
    int m_selected = kNoSegment;
    QColor m_tint{0, 122, 255};
    QFont m_font;
    bool m_apportionsByContent = false;
    QColor m_disabledTitleColor;
};

} // namespace ui
