/*
 * Builds a category row whose title comes from SearchCategoryHelper and whose icon is a named
 * image. Layout centres both vertically, the icon 16 points in and the title from 50 points to the
 * right edge.
 */
#include "SearchCategoryCell.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "app/category/SearchCategoryHelper.h"
#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "lib/QVLabel.h"

namespace {

constexpr double kTitleLeft = 50;
constexpr double kIconLeft = 16;
constexpr double kCategoryCellBottomPadding = 8;

} // namespace

SearchCategoryCell* SearchCategoryCell::cellWithCategory(int category, const QString& iconName) {
    return new SearchCategoryCell(category, SearchCategoryHelper::nameForValue(category), iconName);
}

SearchCategoryCell::SearchCategoryCell(int category, const QString& title, const QString& iconName)
    : BaseCell(QVariant(category)) {
    // An unknown category gives an empty title, so configureTitle adds no label and layoutSubviews
    // skips it.
    configureTitle(title);
    m_imageView = new ui::ImageView(ui::Image::named(iconName));
    m_imageView->sizeToFit();
    addSubview(m_imageView);
}

void SearchCategoryCell::configureTitle(const QString& title) {
    if (title.isEmpty())
        return;
    m_titleLabel = QVLabel::fittedLabel(title, FontFactory::font_OpenSansSemiBoldWithSize(17),
                                        DesignElements::textBlackColor());
    addSubview(m_titleLabel);
}

void SearchCategoryCell::layoutSubviews() {
    if (m_titleLabel)
        layoutVerticalCentered(m_titleLabel, kTitleLeft, frame().width() - kTitleLeft);
    layoutVerticalCentered(m_imageView, kIconLeft, m_imageView->frame().width());
    BaseCell::layoutSubviews();
}

QSizeF SearchCategoryCell::sizeThatFits(const QSizeF& /*size*/) const {
    // The proposed size is ignored: the width stays, and the height is viewHeight() plus 8, so 44
    // gives 52.
    return {frame().width(), viewHeight() + kCategoryCellBottomPadding};
}
