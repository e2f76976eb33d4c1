/*
 * Builds one table row from a content view that holds the image and text labels, plus a detail
 * label for every style but Default, styled in the constructor by the cell style. The right edge
 * holds either a custom accessory view or what the accessory type asks for: a detail button made
 * as a subview, or a chevron or checkmark painted in drawRect. accessoryWidth links the two, since
 * layoutSubviews narrows the content view by it before placing the labels by style. Selection only
 * swaps the background colour.
 */
#include "TableViewCell.h"

#include <QPainter>

#include "Button.h"
#include "Fonts.h"
#include "ImageView.h"
#include "Label.h"

namespace ui {
namespace {

constexpr qreal kMargin = 15;
constexpr qreal kTextSize = 17;
constexpr qreal kSubtitleSize = 12;
constexpr qreal kValue2TitleWidth = 67;
constexpr qreal kChevronWidth = 8;
constexpr qreal kCheckmarkWidth = 14;
constexpr qreal kDetailButtonSize = 22;
const QColor kTint(0, 122, 255);
const QColor kSelectedBackground(217, 217, 217);
const QColor kSeparator(200, 199, 204);
const QColor kAccessoryGrey(199, 199, 204);

} // namespace

TableViewCell::TableViewCell(TableViewCellStyle style, const QString& reuseIdentifier)
    : View(QRectF(0, 0, 320, 44))
    , m_style(style)
    , m_reuseIdentifier(reuseIdentifier)
    , m_contentView(new View)
    , m_textLabel(new Label)
    , m_imageView(new ImageView) {
    setBackgroundColor(Qt::white);
    addSubview(m_contentView);
    m_contentView->addSubview(m_imageView);
    m_contentView->addSubview(m_textLabel);
    m_textLabel->setFont(Fonts::font(Fonts::Weight::Regular, kTextSize));
    // Default cells never get a detail label, so detailTextLabel stays nullptr for them and
    // layoutSubviews reads it only in the other styles.
    if (style == TableViewCellStyle::Default)
        return;
    m_detailTextLabel = new Label;
    m_contentView->addSubview(m_detailTextLabel);
    switch (style) {
    case TableViewCellStyle::Subtitle:
        m_detailTextLabel->setFont(Fonts::font(Fonts::Weight::Regular, kSubtitleSize));
        break;
    case TableViewCellStyle::Value1:
        m_detailTextLabel->setTextColor(QColor(142, 142, 147));
        m_detailTextLabel->setTextAlignment(Qt::AlignRight);
        break;
    case TableViewCellStyle::Value2:
        m_textLabel->setFont(Fonts::font(Fonts::Weight::Regular, kSubtitleSize));
        m_textLabel->setTextColor(kTint);
        m_textLabel->setTextAlignment(Qt::AlignRight);
        m_detailTextLabel->setFont(Fonts::font(Fonts::Weight::Regular, kSubtitleSize));
        break;
    default:
        break;
    }
}

void TableViewCell::setAccessoryType(TableViewCellAccessory type) {
    m_accessoryType = type;
    // Any earlier detail button is deleted on every call, even for the same type; a fresh one is
    // made only for DetailDisclosureButton, and its TouchUpInside re-emits accessoryButtonTapped.
    delete m_detailButton;
    m_detailButton = nullptr;
    if (type == TableViewCellAccessory::DetailDisclosureButton) {
        m_detailButton = new Button(QRectF(0, 0, kDetailButtonSize, kDetailButtonSize));
        m_detailButton->setTitle(QStringLiteral("i"));
        m_detailButton->setTitleColor(kTint);
        m_detailButton->setBorder(kTint, 1);
        m_detailButton->setCornerRadius(kDetailButtonSize / 2);
        m_detailButton->addTarget(Control::Event::TouchUpInside, this,
                                  [this] { emit accessoryButtonTapped(); });
        addSubview(m_detailButton);
    }
    setNeedsLayout();
}

void TableViewCell::setAccessoryView(View* view) {
    if (view == m_accessoryView)
        return;
    // The old custom view is destroyed rather than handed back, and the guard above keeps a
    // repeated call with the same view from deleting it. Being a QPointer, a view deleted
    // elsewhere reads as null and the accessory type takes over again.
    delete m_accessoryView;
    m_accessoryView = view;
    if (view)
        addSubview(view);
    setNeedsLayout();
}

// Only the background shows selection; animated is not used.
void TableViewCell::setSelected(bool selected, bool /*animated*/) {
    m_selected = selected;
    setBackgroundColor(selected ? kSelectedBackground : QColor(Qt::white));
}

void TableViewCell::setSeparatorVisible(bool visible) {
    m_separatorVisible = visible;
    update();
}

// Clears only the selection; labels, image and accessory keep the previous row's values until the
// data source sets them.
void TableViewCell::prepareForReuse() {
    setSelected(false);
}

qreal TableViewCell::accessoryWidth() const {
    // A custom view wins over the type; DetailDisclosureButton, for example, reserves 22 + 15 = 37
    // points and None reserves nothing.
    if (m_accessoryView)
        return m_accessoryView->frame().width() + kMargin;
    switch (m_accessoryType) {
    case TableViewCellAccessory::DisclosureIndicator:
        return kChevronWidth + kMargin;
    case TableViewCellAccessory::Checkmark:
        return kCheckmarkWidth + kMargin;
    case TableViewCellAccessory::DetailDisclosureButton:
        return kDetailButtonSize + kMargin;
    case TableViewCellAccessory::None:
        break;
    }
    return 0;
}

void TableViewCell::layoutSubviews() {
    const QRectF area = bounds();
    const qreal accessory = accessoryWidth();
    m_contentView->setFrame(QRectF(0, 0, area.width() - accessory, area.height()));
    // The custom view is placed in preference to a detail button, at its own size, right-aligned
    // one margin in and centred vertically.
    if (View* view = m_accessoryView ? m_accessoryView.data() : m_detailButton) {
        const QSizeF size = view->frame().size();
        view->setFrame(QRectF(
            QPointF(area.width() - kMargin - size.width(), (area.height() - size.height()) / 2), size));
    }

    const QRectF content = m_contentView->bounds();
    // Text starts one margin in, or one margin past the image. E.g. a 320-wide cell with a
    // chevron: content width 320 − 23 = 297, textX 15, textWidth 297 − 15 − 15 = 267, clamped at 0
    // for narrow cells.
    qreal textX = kMargin;
    if (!m_imageView->image().isNull()) {
        const QSizeF image = m_imageView->sizeThatFits({});
        m_imageView->setFrame(QRectF(QPointF(kMargin, (content.height() - image.height()) / 2), image));
        textX = m_imageView->frame().right() + kMargin;
    }
    const qreal textWidth = qMax(0.0, content.width() - textX - kMargin);
    const qreal textHeight = m_textLabel->sizeThatFits({textWidth, 0}).height();
    switch (m_style) {
    case TableViewCellStyle::Default:
        m_textLabel->setFrame(QRectF(textX, 0, textWidth, content.height()));
        break;
    case TableViewCellStyle::Subtitle: {
        const qreal detailHeight = m_detailTextLabel->sizeThatFits({textWidth, 0}).height();
        // Title and subtitle are centred as a pair: height 44 with heights 20 and 14 gives top 5
        // and the subtitle at 25.
        const qreal top = (content.height() - textHeight - detailHeight) / 2;
        m_textLabel->setFrame(QRectF(textX, top, textWidth, textHeight));
        m_detailTextLabel->setFrame(QRectF(textX, top + textHeight, textWidth, detailHeight));
        break;
    }
    case TableViewCellStyle::Value1: {
        // The detail keeps its natural width, at most the whole text width, on the right; the
        // title gets what remains.
        const qreal detailWidth = qMin(textWidth, m_detailTextLabel->sizeThatFits({}).width());
        m_detailTextLabel->setFrame(
            QRectF(textX + textWidth - detailWidth, 0, detailWidth, content.height()));
        m_textLabel->setFrame(QRectF(textX, 0, textWidth - detailWidth, content.height()));
        break;
    }
    case TableViewCellStyle::Value2:
        // A fixed 67-point title column, a 6-point gap, then the detail: with textWidth 267 the
        // detail starts at 88 and is 194 wide.
        m_textLabel->setFrame(QRectF(textX, 0, kValue2TitleWidth, content.height()));
        m_detailTextLabel->setFrame(QRectF(textX + kValue2TitleWidth + 6, 0,
                                           qMax(0.0, textWidth - kValue2TitleWidth - 6), content.height()));
        break;
    }
}

void TableViewCell::drawRect(QPainter& painter, const QRectF& rect) {
    if (m_separatorVisible) {
        painter.setPen(QPen(kSeparator, 1));
        // The separator is inset one margin on the left and drawn half a point above the rect's
        // bottom so the 1-point pen stays inside it.
        painter.drawLine(QPointF(kMargin, rect.bottom() - 0.5), QPointF(rect.right(), rect.bottom() - 0.5));
    }
    // A custom accessory view replaces the painted shapes; the detail button is a subview, so
    // nothing is painted for it here.
    if (m_accessoryView)
        return;
    const qreal right = rect.right() - kMargin;
    const qreal middle = rect.center().y();
    if (m_accessoryType == TableViewCellAccessory::DisclosureIndicator) {
        painter.setPen(QPen(kAccessoryGrey, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QList<QPointF>{
            {right - kChevronWidth, middle - 6.5}, {right, middle}, {right - kChevronWidth, middle + 6.5}});
    } else if (m_accessoryType == TableViewCellAccessory::Checkmark) {
        painter.setPen(QPen(kTint, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QList<QPointF>{{right - kCheckmarkWidth, middle},
                                            {right - kCheckmarkWidth * 0.6, middle + 5},
                                            {right, middle - 6}});
    }
}

} // namespace ui
