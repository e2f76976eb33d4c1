#pragma once

// The view of one action row: an icon, a title and a second line, running the row's action with
// itself when tapped. A row can be locked in its pressed look (a section's header row). GUI
// thread only; it owns its subviews.

#include "DetailData.h"
#include "app/views/TouchableGradientView.h"
#include "platform/ui/Geometry.h"

namespace ui {
class ImageView;
class Label;
} // namespace ui

class ActionDetailCell : public TouchableGradientView {
    Q_OBJECT

public:
    explicit ActionDetailCell(const DetailData& data);

    bool shouldLockPressedBg() const { return m_shouldLockPressedBg; }
    // Keeps the pressed look on every redraw.
    void lockBgToPressedState();

    // Each null when the row has no icon, title or second line.
    ui::ImageView* iconView() const { return m_iconView; }
    ui::Label* title() const { return m_title; }
    ui::Label* value() const { return m_value; }
    const DetailData::Action& onClickAction() const { return m_onClickAction; }
    ui::EdgeInsets edgeInsets() const { return m_edgeInsets; }
    void setEdgeInsets(const ui::EdgeInsets& insets);

    void layoutSubviews() override;
    // The cell's own width; the height down to the lowest visible subview plus the bottom inset.
    QSizeF sizeThatFits(const QSizeF& size) const override;

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    void addTitle(const QString& text);
    void addValue(const QString& text);

    bool m_shouldLockPressedBg = false;
    ui::ImageView* m_iconView = nullptr;
    ui::Label* m_title = nullptr;
    ui::Label* m_value = nullptr;
    DetailData::Action m_onClickAction;
    ui::EdgeInsets m_edgeInsets{15, 16, 12, 10};
};
