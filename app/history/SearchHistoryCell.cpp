/*
 * Lays out one history row. A label is fitted to the text, placed at a fixed left inset, stretched
 * to leave room at the right and centred vertically. The row's height is the height from
 * viewHeight plus a bottom padding.
 */
#include "SearchHistoryCell.h"

#include "platform/ui/Label.h"

#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "lib/QVLabel.h"

namespace {

constexpr double kTextLeft = 10;
// Space kept free at the right of the text. For a 320-wide cell the label is 270 wide from x 10,
// leaving 40 at the right.
constexpr double kHistoryTextRightInset = 50;
constexpr double kHistoryBottomPadding = 8;

} // namespace

SearchHistoryCell* SearchHistoryCell::cellWithText(const QString& text) {
    return new SearchHistoryCell(text);
}

SearchHistoryCell::SearchHistoryCell(const QString& text)
    : BaseCell(QVariant(text)) {
    configure();
}

void SearchHistoryCell::configure() {
    // The label is fitted once at construction, from the text stored as the cell's data.
    m_textLabel = QVLabel::fittedLabel(text(), FontFactory::font_OpenSansSemiBoldWithSize(17),
                                       DesignElements::textBlackColor());
    addSubview(m_textLabel);
}

void SearchHistoryCell::layoutSubviews() {
    layoutVerticalCentered(m_textLabel, kTextLeft, frame().width() - kHistoryTextRightInset);
    // The base layout then places the disclosure button at the right edge.
    BaseCell::layoutSubviews();
}

QSizeF SearchHistoryCell::sizeThatFits(const QSizeF& /*size*/) const {
    // The proposed size is ignored: the width stays the cell's own and the height is viewHeight
    // plus 8.
    return {frame().width(), viewHeight() + kHistoryBottomPadding};
}
