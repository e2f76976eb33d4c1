/*
 * Lays out name and value label pairs row by row. It sets the view's height to fit them and
 * records a separator y per row for drawRect to paint. The values' x comes from
 * setValuesStartXPos, often computed by valuesStartXForNames.
 */
#include "NamedValueContainerView.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "lib/QVLayoutUtilities.h"

namespace {

constexpr double kNamedValueFontSize = 15;
constexpr double kValueMargin = 10;
constexpr double kRowSpacing = 10;

} // namespace

NamedValueContainerView::NamedValueContainerView(const QRectF& frame)
    : ui::View(frame) {}

void NamedValueContainerView::clear() {
    // Every subview is deleted, and the separators go, so nothing is drawn until the next layout.
    for (ui::View* row : subviews())
        delete row;
    m_separators.clear();
    update();
}

QFont NamedValueContainerView::nameFont() {
    return FontFactory::font_OpenSansBoldWithSize(kNamedValueFontSize);
}

void NamedValueContainerView::addValue(const QString& value, const QString& name) {
    // The name label must go in before its value: layoutSubviews moves y to the next row only
    // after a value label.
    addSubview(rowLabel(name, nameFont(), kNameTag));
    addSubview(rowLabel(value, FontFactory::font_OpenSansRegularWithSize(kNamedValueFontSize), kValueTag));
    setNeedsLayout();
}

ui::Label* NamedValueContainerView::rowLabel(const QString& text, const QFont& font, int tag) {
    auto* label = new ui::Label;
    label->setTag(tag);
    label->setFont(font);
    label->setNumberOfLines(0);
    label->setLineBreakMode(ui::LineBreakMode::WordWrap);
    label->setText(text);
    return label;
}

void NamedValueContainerView::setValuesStartXPos(double x) {
    m_xValueStart = x;
    setNeedsLayout();
}

// The names' column is the values' x less a margin on either side.
double NamedValueContainerView::valuesStartXForNames(const QStringList& names) {
    const QFontMetricsF metrics(nameFont());
    double widest = 0;
    for (const QString& name : names)
        widest = std::max(widest, std::ceil(metrics.horizontalAdvance(name)));
    // A widest name of 83.4 points rounds up to 84, giving a values' x of 104.
    return widest + 2 * kValueMargin;
}

void NamedValueContainerView::layoutSubviews() {
    const double width = bounds().width();
    double y = kValueMargin;
    m_separators.clear();
    for (ui::View* view : subviews()) {
        auto* label = qobject_cast<ui::Label*>(view);
        if (!label)
            continue;
        if (label->tag() == kNameTag) {
            // The names' width is the values' x less both margins: 104 gives 84.
            QVLayoutUtilities::constrainLabel(label, m_xValueStart - 2 * kValueMargin);
            label->setFrame(QRectF(QPointF(kValueMargin, y), label->frame().size()));
        } else {
            // A value takes what is left after its x and the right margin: 320 wide with x 104
            // gives 206.
            QVLayoutUtilities::constrainLabel(label, width - kValueMargin - m_xValueStart);
            label->setFrame(QRectF(QPointF(m_xValueStart, y), label->frame().size()));
            y = label->frame().bottom() + kRowSpacing;
            // The separator sits midway in the spacing, rounded: a value bottom of 35.3 gives y
            // 45.3 and a separator at 40.
            m_separators.append(std::round(y - kRowSpacing / 2));
        }
    }
    QRectF frame = this->frame();
    // The height ends one row spacing below the last value; with no rows it is the top margin, 10.
    frame.setHeight(y);
    setFrame(frame);
    update();
}

void NamedValueContainerView::drawRect(QPainter& painter, const QRectF& /*rect*/) {
    for (double y : std::as_const(m_separators))
        DesignElements::drawSeparatorInContext(painter, QRectF(0, 0, bounds().width(), y), true);
}
