/*
 * Builds one row of a details list from a DetailData. The row has an optional 70-point image, a
 * bold title and a value, and the value turns blue and tappable when the data carries an action.
 * configureWithData creates only the parts whose fields are not empty. layoutSubviews places them
 * within m_edgeInsets, and sizeThatFits reports a height taken from the laid-out subviews, so it
 * needs a layout first.
 */
#include "EntryDetailCell.h"

#include <algorithm>

#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "client/images/ImageView.h"
#include "lib/QVColor.h"
#include "lib/QVLabel.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace {

constexpr double kImageSide = 70;
constexpr double kGap = 8;
constexpr double kValueBelowTitle = 2;
constexpr double kValueShare = 0.55;

void setWidth(ui::View* view, double width) {
    view->setFrame(QRectF(view->frame().topLeft(), QSizeF(width, view->frame().height())));
}

void setHeight(ui::View* view, double height) {
    view->setFrame(QRectF(view->frame().topLeft(), QSizeF(view->frame().width(), height)));
}

void moveTo(ui::View* view, double x, double y) {
    view->setFrame(QRectF(QPointF(x, y), view->frame().size()));
}

// Any number of lines at the given width, as tall as the text needs.
void wrapAtWidth(ui::Label* label, double width) {
    // Sets the width before sizeToFit so the text wraps at that width. Setting it again afterwards
    // keeps the label exactly the column width, whatever width sizeToFit picked.
    label->setNumberOfLines(0);
    setWidth(label, width);
    label->sizeToFit();
    setWidth(label, width);
}

} // namespace

EntryDetailCell::EntryDetailCell(const DetailData& data) {
    setBackgroundColor(Qt::white);
    configureWithData(data);
}

void EntryDetailCell::configureWithData(const DetailData& data) {
    m_dataCanUseNewLine = data.canUseNewLine;
    if (!data.imageUrl.isEmpty()) {
        m_imageView = new ImageView(QRectF(0, 0, kImageSide, kImageSide));
        m_imageView->setBackgroundColor(Qt::transparent);
        m_imageView->setLoadingIndicatorStyle(ui::ActivityIndicator::Style::Gray);
        m_imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
        m_imageView->loadNonHighResImageFromUrl(data.imageUrl);
        addSubview(m_imageView);
    }
    if (!data.name.isEmpty()) {
        m_title = QVLabel::fittedLabel(data.name, FontFactory::font_OpenSansBoldWithSize(15),
                                       QVColor::rgbColorWithRed(38, 38, 38));
        addSubview(m_title);
    }
    if (!data.value.isEmpty()) {
        m_value = QVLabel::fittedLabel(data.value, FontFactory::font_OpenSansRegularWithSize(15),
                                       QVColor::rgbColorWithRed(83, 83, 83));
        m_value->setTextAlignment(data.valueAlignment);
        // The handler is called with this cell on each tap of the value.
        if (data.action) {
            m_onValueAction = data.action;
            m_value->addGestureRecognizer(new ui::TapGestureRecognizer([this] { valueLabelTouched(); }));
            m_value->setTextColor(DesignElements::linkBlueColor());
            m_value->setUserInteractionEnabled(true);
        }
        addSubview(m_value);
    }
}

void EntryDetailCell::valueLabelTouched() {
    if (m_onValueAction)
        m_onValueAction(this);
}

void EntryDetailCell::layoutSubviews() {
    // Each pass first returns both labels to a single fitted line, so a wrap from an earlier
    // layout never carries into this one.
    for (ui::Label* label : {m_title.data(), m_value.data()}) {
        if (label) {
            label->setNumberOfLines(1);
            label->sizeToFit();
        }
    }
    double width = frame().width() - m_edgeInsets.left - m_edgeInsets.right;
    double x = m_edgeInsets.left;
    if (m_imageView) {
        moveTo(m_imageView, m_edgeInsets.left, m_edgeInsets.top);
        x += m_imageView->frame().width() + kGap;
        width -= m_imageView->frame().width() + kGap;
    }
    layoutTitleAndValue(x, width);
}

void EntryDetailCell::layoutTitleAndValue(double x, double width) {
    const double top = m_edgeInsets.top;
    double height =
        std::max(m_title ? m_title->frame().height() : 0, m_value ? m_value->frame().height() : 0);
    // Next to an image, the text fills the cell's full inner height rather than the tallest
    // label's height.
    if (m_imageView)
        height = frame().height() - top - m_edgeInsets.bottom;
    // A lone label spans the whole text column. When new lines are allowed it wraps there, and a
    // lone value is also left-aligned when there is no image.
    if (m_value && !m_title) {
        m_value->setFrame(QRectF(x, top, width, height));
        if (m_dataCanUseNewLine) {
            if (!m_imageView)
                m_value->setTextAlignment(Qt::AlignLeft);
            wrapAtWidth(m_value, width);
            height = std::max(height, m_value->frame().height());
        }
        setHeight(m_value, height);
    } else if (m_title && !m_value) {
        m_title->setFrame(QRectF(x, top, width, height));
        if (m_dataCanUseNewLine) {
            wrapAtWidth(m_title, width);
            height = std::max(height, m_title->frame().height());
        }
        setHeight(m_title, height);
    } else if (m_title && m_value) {
        const double titleWidth = m_title->frame().width();
        const double needed = titleWidth + kGap + m_value->frame().width();
        // Example: width 300, title 120, value 250 gives needed = 378. The value gets min(250,
        // max(172, 165)) = 172 and the title gets 300 − 8 − 172 = 120. With a 200-point title the
        // value gets 165 and the title 127.
        if (needed > width && !m_dataCanUseNewLine) {
            const double valueWidth =
                std::min(m_value->frame().width(), std::max(width - titleWidth - kGap, kValueShare * width));
            wrapAtWidth(m_value, valueWidth);
            wrapAtWidth(m_title, width - kGap - valueWidth);
        }
        moveTo(m_title, x, top);
        // When new lines are allowed and the pair does not fit, the value goes full width,
        // left-aligned, 2 points below the title. Otherwise it is right-aligned at the column's
        // right edge.
        if (needed > width && m_dataCanUseNewLine) {
            m_value->setTextAlignment(Qt::AlignLeft);
            wrapAtWidth(m_value, width);
            moveTo(m_value, x, m_title->frame().bottom() + kValueBelowTitle);
        } else {
            moveTo(m_value, x + width - m_value->frame().width(), top);
        }
    }
}

// Returns the lowest subview bottom. It already includes the top inset, because layout placed the
// subviews below it.
double EntryDetailCell::viewHeight() const {
    double bottom = 0;
    for (const ui::View* subview : subviews())
        bottom = std::max(bottom, subview->frame().bottom());
    return bottom;
}

// Ignores the proposed size: it keeps the current width and adds only the bottom inset to the
// lowest subview bottom.
QSizeF EntryDetailCell::sizeThatFits(const QSizeF& /*size*/) const {
    return {frame().width(), viewHeight() + m_edgeInsets.bottom};
}

void EntryDetailCell::drawRect(QPainter& painter, const QRectF& rect) {
    // Draws the separator across the whole bounds before the base view draws.
    DesignElements::drawSeparatorInContext(painter, bounds(), true);
    ui::View::drawRect(painter, rect);
}
