#pragma once

// The spinning wheel that shows work in progress. Hidden while stopped when hidesWhenStopped
// (the default). GUI thread only.

#include <QTimer>

#include "View.h"

namespace ui {

class ActivityIndicator : public View {
    Q_OBJECT

public:
    enum class Style { WhiteLarge, White, Gray };

    explicit ActivityIndicator(Style style = Style::White);

    Style style() const { return m_style; }
    void setStyle(Style style);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    void setHidesWhenStopped(bool hides);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_animating; }

    QSizeF sizeThatFits(const QSizeF& size) const override;

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    void refreshVisibility();

    Style m_style;
    QColor m_color;
    bool m_hidesWhenStopped = true;
    bool m_animating = false;
    QTimer m_redraw;
};

} // namespace ui
