#pragma once

// The app's push button: an optional icon sitting just left of the title, the two centred
// together, and an optional second line under the title (the result cells' call button).
// GUI thread only. The icon and the second line are subviews, owned by the button.

#include "platform/ui/Button.h"

namespace ui {
class ImageView;
class Label;
} // namespace ui

class Button : public ui::Button {
    Q_OBJECT

public:
    using ui::Button::Button;

    ui::ImageView* accessoryView() const { return m_accessoryView; }
    // Takes the view from its old superview; it replaces the previous icon.
    void setAccessoryView(ui::ImageView* accessoryView);

    ui::Label* lbl() const { return m_lbl; }
    // Takes the label from its old superview; it replaces the previous second line.
    void setLbl(ui::Label* lbl);
    // The second line's text; the line is made on first use.
    void setSubTitle(const QString& subTitle);

    void layoutSubviews() override;
    // The plain button's size, taller by the second line when there is one.
    QSizeF sizeThatFits(const QSizeF& size) const override;

protected:
    // The background keeps inside the rounded corners.
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    void layoutSubTitle();
    void layoutAccessoryView();

    ui::ImageView* m_accessoryView = nullptr;
    ui::Label* m_lbl = nullptr;
};
