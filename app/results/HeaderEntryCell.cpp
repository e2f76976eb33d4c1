/*
 * Shows a group's title as a non-interactive row in a result list, with no disclosure button. The
 * constructor stores the HeaderEntry as the cell's data, and configure reads it back through
 * headerEntry() to make the label. layoutSubviews then centres that label horizontally, and
 * sizeThatFits adds bottom padding to the base height.
 */
#include "HeaderEntryCell.h"

#include "platform/ui/Label.h"

#include "app/results/ResultCellCommons.h"
#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"

namespace {

// Top offset of the title inside the row, in points.
constexpr double kTitleY = 6;
constexpr double kHeaderBottomPadding = 7;

} // namespace

HeaderEntryCell::HeaderEntryCell(const std::shared_ptr<HeaderEntry>& entry)
    : BaseCell(ResultCellCommons::dataForEntry(entry)) {
    // Header rows take no taps, so they never reach the list's tap or disclosure callbacks.
    setUserInteractionEnabled(false);
    hideDisclosureButton();
    configure();
}

std::shared_ptr<HeaderEntry> HeaderEntryCell::headerEntry() const {
    return std::dynamic_pointer_cast<HeaderEntry>(ResultCellCommons::entryOfCell(this));
}

void HeaderEntryCell::configure() {
    setBackgroundColor(DesignElements::backgroundBlueColor());
    // An empty headerTitle gives no label, which layoutSubviews then skips.
    m_titleLabel = ResultCellCommons::addLabel(this, headerEntry()->headerTitle,
                                               FontFactory::font_OpenSansRegularWithSize(15), Qt::white);
    if (m_titleLabel)
        m_titleLabel->setShadow(m_titleLabel->shadowColor(), QPointF(0, 0));
}

void HeaderEntryCell::layoutSubviews() {
    if (!m_titleLabel)
        return;
    const QSizeF labelSize = m_titleLabel->frame().size();
    // Centred horizontally, e.g. a 320-wide cell with a 120-wide label puts x at 100 and y at 6.
    m_titleLabel->setFrame(
        QRectF((frame().width() - labelSize.width()) / 2, kTitleY, labelSize.width(), labelSize.height()));
}

QSizeF HeaderEntryCell::sizeThatFits(const QSizeF& /*size*/) const {
    return {frame().width(), viewHeight() + kHeaderBottomPadding};
}

// Draws nothing, so only the background colour set in configure shows.
void HeaderEntryCell::drawRect(QPainter& /*painter*/, const QRectF& /*rect*/) {}
