#pragma once

// One row of the nearby-category list: the category's icon and title. Its data is the category
// index. GUI thread only; the cell owns its subviews.

#include <QPointer>

#include "app/lists/BaseCell.h"
#include "platform/ui/Label.h"
#include "platform/ui/ImageView.h"

class SearchCategoryCell : public BaseCell {
    Q_OBJECT

public:
    static SearchCategoryCell* cellWithCategory(int category, const QString& iconName);
    SearchCategoryCell(int category, const QString& title, const QString& iconName);

    int category() const { return data().toInt(); }
    ui::Label* titleLabel() const { return m_titleLabel; }
    ui::ImageView* imageView() const { return m_imageView; }

    void layoutSubviews() override;
    QSizeF sizeThatFits(const QSizeF& size) const override;

private:
    void configureTitle(const QString& title);

    QPointer<ui::Label> m_titleLabel;
    QPointer<ui::ImageView> m_imageView;
};
