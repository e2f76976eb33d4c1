/*
 * Builds and lays out the turn list. addDirections clears the view, then adds a new divider, two
 * bold heading labels and one numbered row per step. layoutSubviews puts the headings side by side
 * in the top row, stacks the rows below in subview order and resizes the container so it ends at
 * the last row. Headings are found again by tag, rows by type.
 */
#include "RoutePointContainerView.h"

#include <cmath>

#include "app/style/FontFactory.h"
#include "maps/RoutePointView.h"
#include "platform/foundation/Strings.h"

namespace {

constexpr double kContainerFontSize = 15;
constexpr double kContainerMargin = 10;
const QColor kDividerColor(204, 204, 204);

} // namespace

RoutePointContainerView::RoutePointContainerView(const QRectF& frame)
    : ui::View(frame) {}

// Deletes every subview, the previous divider included, so a new divider is created on each call;
// headings and rows must be added again afterwards.
void RoutePointContainerView::clear() {
    for (ui::View* view : subviews())
        delete view;
    m_divider = new ui::View;
    m_divider->setBackgroundColor(kDividerColor);
    addSubview(m_divider);
}

void RoutePointContainerView::addDirections(const QList<mapkit::RouteStep>& directions) {
    clear();
    addHeaders();
    // Rows are numbered from 1, so the first step gets index 1 and with it a transparent
    // background.
    for (int i = 0; i < directions.size(); ++i)
        addPoint(directions.at(i), i + 1);
    setNeedsLayout();
}

void RoutePointContainerView::addHeaders() {
    createAndAddLabelForText(foundation::Strings::localized(QStringLiteral("DirectionsDescription")), true,
                             kDescriptionHeadingTag);
    createAndAddLabelForText(QStringLiteral("Km"), true, kKilometreHeadingTag)
        ->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Each label gets the same size font, bold or regular, wraps words and is found again later by its
// tag.
ui::Label* RoutePointContainerView::createAndAddLabelForText(const QString& text, bool bold, int tag) {
    auto* label = new ui::Label;
    label->setFont(bold ? FontFactory::font_OpenSansBoldWithSize(kContainerFontSize)
                        : FontFactory::font_OpenSansRegularWithSize(kContainerFontSize));
    label->setLineBreakMode(ui::LineBreakMode::WordWrap);
    label->setTag(tag);
    label->setText(text);
    label->setBackgroundColor(Qt::transparent);
    addSubview(label);
    return label;
}

void RoutePointContainerView::addPoint(const mapkit::RouteStep& point, int index) {
    addSubview(RoutePointView::viewForPoint(point, index));
}

void RoutePointContainerView::layoutSubviews() {
    const double width = bounds().width();
    // Each heading gets half the width inside the margins: a 320-wide container gives round(300 /
    // 2) = 150, with the description heading at x 10 and the Km heading at x 160.
    const double half = std::round((width - 2 * kContainerMargin) / 2);
    if (ui::View* heading = viewWithTag(kDescriptionHeadingTag))
        heading->setFrame(QRectF(kContainerMargin, 0, half, kRowHeight));
    if (ui::View* heading = viewWithTag(kKilometreHeadingTag))
        heading->setFrame(QRectF(half + kContainerMargin, 0, half, kRowHeight));
    // Rows start under the heading row; with three steps they sit at y 60, 120 and 180, and the
    // container ends up 240 tall.
    double y = kRowHeight;
    for (ui::View* view : subviews()) {
        if (auto* row = qobject_cast<RoutePointView*>(view)) {
            row->setFrame(QRectF(0, y, width, kRowHeight));
            row->layoutIfNeeded();
            // The next row starts where this one ends, after its own layout has run.
            y = row->frame().bottom();
        }
    }
    QRectF frame = this->frame();
    frame.setHeight(y);
    setFrame(frame);
    // The divider is a one-point line on the last point of the heading row, at y 59, full width.
    if (m_divider)
        m_divider->setFrame(QRectF(0, kRowHeight - 1, width, 1));
}
