#pragma once

// A row of dots for the pages of a paged view, the current one highlighted. A tap on the
// right or left of the current dot moves one page that way and sends ValueChanged.
// GUI thread only.

#include "Control.h"

namespace ui {

class PageControl : public Control {
    Q_OBJECT

public:
    PageControl();

    int numberOfPages() const { return m_numberOfPages; }
    void setNumberOfPages(int pages);
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);
    void setHidesForSinglePage(bool hides);
    void setPageIndicatorTintColors(const QColor& other, const QColor& current);
    static QSizeF sizeForNumberOfPages(int pages);

    void touchesEnded(const Touch& touch) override;

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    void refreshVisibility();

    int m_numberOfPages = 0;
    int m_currentPage = 0;
    bool m_hidesForSinglePage = false;
    QColor m_otherColor{255, 255, 255, 128};
    QColor m_currentColor{Qt::white};
};

} // namespace ui
