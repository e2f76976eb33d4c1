/*
 * Builds one tappable row from a DetailData: an icon, title and second-line label each only when
 * the data has one. layoutSubviews places the present parts from the top-left inset, shifting
 * right past the icon and down below the title, and every label stretches to the right inset. A
 * tap runs the row's action with the cell itself, and a locked cell draws the pressed background
 * over its normal one on every redraw.
 */
#include "ActionDetailCell.h"

#include <cmath>

#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "lib/QVColor.h"
#include "lib/QVLabel.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace {

constexpr double kIconTopOffset = 3;
// The title starts this far right of the icon's left edge.
constexpr double kIconColumnWidth = 40;
// The second line starts this far below the title's top.
constexpr double kValueLineOffset = 22;

// Keeps the view's own height and sets only its origin and width.
void placeAt(ui::View* view, double x, double y, double width) {
    view->setFrame(QRectF(x, y, width, view->frame().height()));
}

} // namespace

ActionDetailCell::ActionDetailCell(const DetailData& data)
    : m_onClickAction(data.action) {
    addGestureRecognizer(new ui::TapGestureRecognizer([this] {
        // A row without an action ignores taps.
        if (m_onClickAction)
            m_onClickAction(this);
    }));
    if (!data.icon.isNull()) {
        m_iconView = new ui::ImageView(data.icon);
        addSubview(m_iconView);
    }
    if (!data.name.isEmpty())
        addTitle(data.name);
    if (!data.value.isEmpty())
        addValue(data.value);
}

void ActionDetailCell::addTitle(const QString& text) {
    m_title = QVLabel::fittedLabel(text, FontFactory::font_OpenSansSemiBoldWithSize(18),
                                   QVColor::rgbColorWithRed(38, 38, 38));
    // A long title shrinks its font to the width instead of running past it.
    m_title->setAdjustsFontSizeToFitWidth(true);
    addSubview(m_title);
}

void ActionDetailCell::addValue(const QString& text) {
    m_value = QVLabel::fittedLabel(text, FontFactory::font_OpenSansRegularWithSize(16),
                                   QVColor::rgbColorWithRed(83, 83, 83));
    addSubview(m_value);
}

void ActionDetailCell::lockBgToPressedState() {
    m_shouldLockPressedBg = true;
    // Redraws at once so the pressed background shows.
    update();
}

void ActionDetailCell::setEdgeInsets(const ui::EdgeInsets& insets) {
    m_edgeInsets = insets;
    setNeedsLayout();
}

void ActionDetailCell::layoutSubviews() {
    const double width = frame().width();
    double x = std::trunc(m_edgeInsets.left);
    double y = std::trunc(m_edgeInsets.top);
    if (m_iconView) {
        m_iconView->setFrame(QRectF(QPointF(x, y + kIconTopOffset), m_iconView->frame().size()));
        x += kIconColumnWidth;
    }
    if (m_title) {
        // Each label stretches from its x to the right inset.
        placeAt(m_title, x, y, width - x - m_edgeInsets.right);
        // The second line stands one point further right than the title.
        y += kValueLineOffset;
        x += 1;
    }
    if (m_value)
        placeAt(m_value, x, y, width - x - m_edgeInsets.right);
}

QSizeF ActionDetailCell::sizeThatFits(const QSizeF& /*size*/) const {
    return {frame().width(), viewHeight() + m_edgeInsets.bottom};
}

void ActionDetailCell::drawRect(QPainter& painter, const QRectF& rect) {
    TouchableGradientView::drawRect(painter, rect);
    // Drawn over the normal background, so the pressed look stays whatever the touch state.
    if (m_shouldLockPressedBg)
        DesignElements::drawCellBackgroundUsingContext(painter, rect, true);
}
