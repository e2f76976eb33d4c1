/*
 * Builds one more-choices row from a choice value. The constructor stores the value as the cell's
 * data, hides the disclosure button, and adds an icon and a title only where each is present.
 * layoutSubviews places them against the margins, and sizeThatFits takes the height from the
 * content plus the bottom margin.
 */
#include "ChoiceCell.h"

#include "app/more/ChoiceHelper.h"
#include "app/style/FontFactory.h"
#include "lib/QVColor.h"
#include "lib/QVLabel.h"

ChoiceCell* ChoiceCell::cellWithChoice(int choice, const QString& iconName) {
    return new ChoiceCell(choice, iconName);
}

ChoiceCell::ChoiceCell(int choice, const QString& iconName)
    : BaseCell(QVariant(choice)) {
    hideDisclosureButton();
    configureCellWithIcon(ui::Image::named(iconName), ChoiceHelper::titleForValue(choice));
}

void ChoiceCell::configureCellWithIcon(const ui::Image& icon, const QString& title) {
    // A null icon or an empty title leaves its pointer null, and layoutSubviews skips it. Without
    // an icon, iconRight stays 0, so the title starts kTitleGap (15) from the left edge.
    if (!icon.isNull()) {
        m_iconView = new ui::ImageView(icon);
        m_iconView->sizeToFit();
        addSubview(m_iconView);
    }
    if (!title.isEmpty()) {
        m_titleLabel = QVLabel::fittedLabel(title, FontFactory::font_OpenSansSemiBoldWithSize(19),
                                            QVColor::rgbColorWithRed(38, 38, 38));
        addSubview(m_titleLabel);
    }
}

void ChoiceCell::layoutSubviews() {
    double iconRight = 0;
    if (m_iconView) {
        m_iconView->setFrame(
            QRectF(QPointF(m_margin.left, m_margin.top + kIconDrop), m_iconView->frame().size()));
        iconRight = m_iconView->frame().right();
    }
    if (m_titleLabel) {
        const double x = iconRight + kTitleGap;
        m_titleLabel->setFrame(
            QRectF(x, m_margin.top, frame().width() - x - m_margin.right, m_titleLabel->frame().height()));
    }
    BaseCell::layoutSubviews();
}

QSizeF ChoiceCell::sizeThatFits(const QSizeF& /*size*/) const {
    // The offered size is ignored. The width stays the cell's own, and the height is viewHeight
    // plus the bottom margin.
    return {frame().width(), viewHeight() + m_margin.bottom};
}
