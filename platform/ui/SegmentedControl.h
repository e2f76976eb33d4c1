#pragma once

// A row of equally wide segments, one of them selected; tapping another selects it and sends
// ValueChanged. GUI thread only.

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
    int selectedSegmentIndex() const { return m_selected; }
    // Selects without sending ValueChanged.
    void setSelectedSegmentIndex(int index);
    QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor& color);
    QFont titleFont() const { return m_font; }
    void setTitleFont(const QFont& font);
    // The font of every control made afterwards (the app sets its own at start).
    static void setDefaultTitleFont(const QFont& font);

    void touchesEnded(const Touch& touch) override;

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    QStringList m_titles;
    int m_selected = kNoSegment;
    QColor m_tint{0, 122, 255};
    QFont m_font;
};

} // namespace ui
