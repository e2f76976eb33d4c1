/*
 * One turn-list row. The constructor builds the number, icon, description and distance once from
 * the step and its number, and layoutSubviews only positions them against the row's current size,
 * so a row can be resized at any time. The description allows two word-wrapped lines, and drawRect
 * draws a separator over the row's bounds.
 */
#include "RoutePointView.h"

#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "lib/QVLabel.h"
#include "maps/RouteStepOperations.h"
#include "platform/foundation/Format.h"

namespace {

constexpr double kPointFontSize = 14;
constexpr double kPointMargin = 10;
constexpr double kIconCentreX = 35;
constexpr double kDescriptionX = 65;
constexpr double kDistanceWidth = 40;
constexpr double kPointDistanceRightInset = 50;
const QColor kIndexColor = QColor::fromRgbF(0.1, 0.1, 0.1);
const QColor kEvenRowColor = QColor::fromRgbF(0, 0, 0, 0.05);

} // namespace

RoutePointView::RoutePointView(const mapkit::RouteStep& point, int index)
    : m_point(point)
    , m_index(index)
    , m_lblIndex(QVLabel::fittedLabel(foundation::Format::fill(QStringLiteral("%d"), {index}),
                                      FontFactory::font_OpenSansRegularWithSize(kPointFontSize), kIndexColor))
    , m_icon(new ui::ImageView(RouteStepOperations::icon(point)))
    , m_lblDescription(QVLabel::fittedLabel(RouteStepOperations::humanDescription(point),
                                            FontFactory::font_OpenSansBoldWithSize(kPointFontSize),
                                            Qt::black))
    , m_lblDistance(QVLabel::fittedLabel(
          foundation::Format::fill(QStringLiteral("%.1f"), {point.accumulatedDistance / 1000}),
          FontFactory::font_OpenSansRegularWithSize(kPointFontSize), Qt::black)) {
    // Odd numbers stay transparent and even ones get a 5% black tint, so rows 1, 3 and 5 are clear
    // and rows 2 and 4 shaded.
    setBackgroundColor(index % 2 == 1 ? QColor(Qt::transparent) : kEvenRowColor);
    m_lblDescription->setNumberOfLines(2);
    m_lblDescription->setLineBreakMode(ui::LineBreakMode::WordWrap);
    m_lblDistance->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_icon->sizeToFit();
    for (ui::View* part : {static_cast<ui::View*>(m_lblIndex), static_cast<ui::View*>(m_icon),
                           static_cast<ui::View*>(m_lblDescription), static_cast<ui::View*>(m_lblDistance)})
        addSubview(part);
}

RoutePointView* RoutePointView::viewForPoint(const mapkit::RouteStep& point, int index) {
    return new RoutePointView(point, index);
}

void RoutePointView::layoutSubviews() {
    const double height = bounds().height();
    // The index label is sized to its text first, because the description's width is taken from
    // its right edge.
    m_lblIndex->sizeToFit();
    m_lblIndex->setFrame(
        QRectF(kPointMargin, kPointMargin, m_lblIndex->frame().width(), height - 2 * kPointMargin));
    // The icon is centred vertically at x 35, whatever its image size.
    m_icon->setCenter(QPointF(kIconCentreX, height / 2));
    // The distance column is 40 wide and ends 10 points from the right edge: in a 320-wide row it
    // spans x 270 to 310.
    m_lblDistance->setFrame(QRectF(bounds().width() - kPointDistanceRightInset, kPointMargin, kDistanceWidth,
                                   height - 2 * kPointMargin));
    // The description width is what the distance column and the index leave: with an index label
    // ending at x 18 in that row, 270 - 18 - 30 gives 222.
    m_lblDescription->setFrame(
        QRectF(kDescriptionX, kPointMargin,
               m_lblDistance->frame().x() - m_lblIndex->frame().right() - 3 * kPointMargin,
               height - 2 * kPointMargin));
}

void RoutePointView::drawRect(QPainter& painter, const QRectF& /*rect*/) {
    DesignElements::drawSeparatorInContext(painter, bounds(), true);
}
