#pragma once

// One row of the more-choices menu: the choice's icon and title. Its data is the choice value.
// GUI thread only; the cell owns its subviews.

#include <QPointer>

#include "app/lists/BaseCell.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

class ChoiceCell : public BaseCell {
    Q_OBJECT

public:
    static constexpr double kTitleGap = 15;
    static constexpr double kIconDrop = 3;

    static ChoiceCell* cellWithChoice(int choice, const QString& iconName);
    ChoiceCell(int choice, const QString& iconName);

    int choice() const { return data().toInt(); }
    ui::ImageView* iconView() const { return m_iconView; }
    ui::Label* titleLabel() const { return m_titleLabel; }
    const ui::EdgeInsets& margin() const { return m_margin; }

    // The icon at the top-left margin, the title beside it.
    void layoutSubviews() override;
    // As tall as the contents and the bottom margin.
    QSizeF sizeThatFits(const QSizeF& size) const override;

private:
    void configureCellWithIcon(const ui::Image& icon, const QString& title);

    QPointer<ui::ImageView> m_iconView;
    QPointer<ui::Label> m_titleLabel;
    ui::EdgeInsets m_margin{15, 15, 15, 12};
};
