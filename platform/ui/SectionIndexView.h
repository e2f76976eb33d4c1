#pragma once

// The column of section titles along a table's right edge; touching a title reports its index.
// Owned by its table. GUI thread only.

#include <functional>

#include <QStringList>

#include "View.h"

namespace ui {

class SectionIndexView : public View {
    Q_OBJECT

public:
    static constexpr qreal kWidth = 15;

    explicit SectionIndexView(std::function<void(int index)> picked);

    QStringList titles() const { return m_titles; }
    void setTitles(const QStringList& titles);
    // The title under a point of this view, or -1.
    int indexAt(const QPointF& point) const;

    void touchesBegan(const Touch& touch) override;
    void touchesMoved(const Touch& touch) override;
    void touchesEnded(const Touch& /*touch*/) override {}
    void touchesCancelled(const Touch& /*touch*/) override {}

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    void pickAt(const QPointF& point);

    QStringList m_titles;
    std::function<void(int)> m_picked;
};

} // namespace ui
