#pragma once

// The base view of list cells and action rows: white with a separator along the bottom, grey
// while a finger is down on it and not on one of its subviews. GUI thread only.

#include "platform/ui/View.h"

class TouchableGradientView : public ui::View {
    Q_OBJECT

public:
    using ui::View::View;

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

    // Set the highlight and ask for a redraw.
    void setHighlightedBackground();
    void setNormalBackground();

    // The lowest bottom edge of the visible subviews; 0 without any. Cells size themselves by it.
    double viewHeight() const;

    void touchesBegan(const ui::Touch& touch) override;
    void touchesMoved(const ui::Touch& touch) override;
    void touchesCancelled(const ui::Touch& touch) override;
    // Ends the highlight; the touch stops here.
    void touchesEnded(const ui::Touch& touch) override;

protected:
    // Subclasses that draw more call this first.
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    bool m_selected = false;
};
