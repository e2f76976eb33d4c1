/*
 * Shows a navigation item in a bar. showItem() stores the item, the previous item and the back
 * action, and the bar rebuilds whenever the item signals a change. rebuild() turns the item's
 * bar-button items into slots, adds a back button when there are no left items, and adds their
 * views as subviews. layoutSubviews() runs left slots from the left margin and right slots from
 * the right margin, and centres the title in the room between. Views the bar made are deleted on
 * the next rebuild; views an item supplied are only removed.
 */
#include "NavigationBar.h"

#include "BarButtonItem.h"
#include "Button.h"
#include "Fonts.h"
#include "Label.h"
#include "NavigationItem.h"

namespace ui {
namespace {

constexpr qreal kEdgeMargin = 16;
constexpr qreal kItemGap = 8;
constexpr qreal kBarTitleFontSize = 17;
constexpr qreal kItemFontSize = 17;

} // namespace

// Starts 320 wide at the bar height, then follows its superview's width.
NavigationBar::NavigationBar()
    : View(QRectF(0, 0, 320, kHeight))
    , m_titleLabel(new Label) {
    setBackgroundColor(QColor(247, 247, 247));
    setAutoresizingMask(FlexibleWidth);
    m_titleLabel->setFont(Fonts::font(Fonts::Weight::Semibold, kBarTitleFontSize));
    m_titleLabel->setTextAlignment(Qt::AlignHCenter);
    addSubview(m_titleLabel);
}

void NavigationBar::setBackgroundImage(const Image& image) {
    m_backgroundImage = image;
    update();
}

void NavigationBar::setTitleTextColor(const QColor& color) {
    // Colour does not change the label's size, so no layout is asked for.
    m_titleLabel->setTextColor(color);
}

void NavigationBar::setTitleFont(const QFont& font) {
    m_titleLabel->setFont(font);
    setNeedsLayout();
}

void NavigationBar::setTintColor(const QColor& color) {
    m_tintColor = color;
    // Buttons take the tint when they are made, so they are all made again.
    rebuild();
}

void NavigationBar::showItem(NavigationItem* item, NavigationItem* previous,
                             std::function<void()> backAction) {
    // The old item's changes stop rebuilding this bar before the new item is connected.
    disconnect(m_itemConnection);
    m_item = item;
    m_previous = previous;
    m_backAction = std::move(backAction);
    if (item)
        m_itemConnection = connect(item, &NavigationItem::changed, this, &NavigationBar::rebuild);
    rebuild();
}

QList<View*> NavigationBar::viewsOf(const QList<Slot>& placed) {
    QList<View*> views;
    for (const Slot& slot : placed) {
        // A slot without a view is a space and adds nothing here.
        if (slot.view)
            views.append(slot.view);
    }
    return views;
}

QList<View*> NavigationBar::leftViews() const {
    return viewsOf(m_leftSlots);
}

QList<View*> NavigationBar::rightViews() const {
    return viewsOf(m_rightSlots);
}

void NavigationBar::clearSlots() {
    for (QList<Slot>* placed : {&m_leftSlots, &m_rightSlots}) {
        for (const Slot& slot : std::as_const(*placed)) {
            // Views the bar made are deleted. An item's own view is only removed, and only while
            // it is still in this bar, so one moved elsewhere stays there.
            if (slot.madeByBar)
                delete slot.view;
            else if (slot.view && slot.view->superview() == this)
                slot.view->removeFromSuperview();
        }
        placed->clear();
    }
    if (m_titleView && m_titleView->superview() == this)
        m_titleView->removeFromSuperview();
    m_titleView = nullptr;
}

Button* NavigationBar::makeButton(const QString& title, std::function<void()> action) {
    auto* button = new Button;
    button->setTitle(title);
    button->setTitleColor(m_tintColor);
    // lighter(160) gives a colour 60% brighter for the pressed state.
    button->setTitleColor(m_tintColor.lighter(160), Control::Highlighted);
    button->titleLabel()->setFont(Fonts::font(Fonts::Weight::Regular, kItemFontSize));
    button->addTarget(Control::Event::TouchUpInside, this, std::move(action));
    // Sized now, since layoutSubviews() places each view by its frame size.
    button->sizeToFit();
    return button;
}

NavigationBar::Slot NavigationBar::slotFor(BarButtonItem* item) {
    switch (item->kind()) {
    case BarButtonItem::Kind::Titled: {
        // The item is held weakly, so a tap after it is deleted does nothing.
        Button* button = makeButton(item->title(), [item = QPointer<BarButtonItem>(item)] {
            if (item)
                item->trigger();
        });
        button->setKeyEquivalents(item->keyEquivalents());
        return Slot{item, button, true};
    }
    case BarButtonItem::Kind::Custom:
        // The item's own view; the bar never deletes it.
        return Slot{item, item->customView(), false};
    default:
        // Any other kind shows no view, and layout leaves the item's width as a space.
        return Slot{item, nullptr, false};
    }
}

void NavigationBar::rebuild() {
    // The old views go before the new ones are added.
    clearSlots();
    if (!m_item) {
        m_titleLabel->setText(QString());
        return;
    }
    for (BarButtonItem* item : m_item->leftBarButtonItems())
        m_leftSlots.append(slotFor(item));
    // A back button appears only when there are no left items, there is a previous item, and it is
    // not hidden. Its title comes from the previous item's back item, else from the previous
    // item's title, else it is "Back".
    if (m_leftSlots.isEmpty() && m_previous && !m_item->hidesBackButton()) {
        BarButtonItem* back = m_previous->backBarButtonItem();
        QString title = back ? back->title() : m_previous->title();
        if (title.isEmpty())
            title = QStringLiteral("Back");
        Button* backButton = makeButton(QStringLiteral("‹ ") + title, m_backAction);
        backButton->setKeyEquivalent(Qt::Key_Escape);
        m_leftSlots.append(Slot{nullptr, backButton, true});
    }
    for (BarButtonItem* item : m_item->rightBarButtonItems())
        m_rightSlots.append(slotFor(item));
    for (const Slot& slot : std::as_const(m_leftSlots) + m_rightSlots) {
        if (slot.view)
            addSubview(slot.view);
    }
    m_titleView = m_item->titleView();
    if (m_titleView)
        addSubview(m_titleView);
    // While a title view is shown, the label stays a subview but shows nothing.
    m_titleLabel->setText(m_titleView ? QString() : m_item->title());
    setNeedsLayout();
}

void NavigationBar::layoutSubviews() {
    const QRectF area = bounds();
    auto place = [&](const Slot& slot, qreal x) {
        slot.view->setFrame(
            QRectF(QPointF(x, (area.height() - slot.view->frame().height()) / 2), slot.view->frame().size()));
    };
    qreal left = kEdgeMargin;
    for (const Slot& slot : std::as_const(m_leftSlots)) {
        if (!slot.view) {
            // A space moves on by the item's width, with no gap after it.
            left += slot.item ? slot.item->width() : 0;
            continue;
        }
        place(slot, left);
        left += slot.view->frame().width() + kItemGap;
    }
    qreal right = area.width() - kEdgeMargin;
    for (const Slot& slot : std::as_const(m_rightSlots)) {
        if (!slot.view) {
            right -= slot.item ? slot.item->width() : 0;
            continue;
        }
        // Right slots are placed from right to left, so the first one is the rightmost.
        right -= slot.view->frame().width();
        place(slot, right);
        right -= kItemGap;
    }
    View* title = m_titleView ? m_titleView.data() : m_titleLabel;
    // Only the label is sized to its text; a title view keeps its own size.
    if (!m_titleView)
        m_titleLabel->sizeToFit();
    // The width is clamped to the room between the slots and never goes negative.
    const QSizeF size(qMin(title->frame().width(), qMax(0.0, right - left)), title->frame().height());
    // Centred on the whole bar, then kept between the slots. For example, with a bar 320 wide,
    // left at 100, right at 280 and a title 150 wide, the centred x is 85. That is below 100, and
    // the upper bound is max(100, 130) = 130, so x = 100.
    const qreal x = qBound(left, (area.width() - size.width()) / 2, qMax(left, right - size.width()));
    title->setFrame(QRectF(QPointF(x, (area.height() - size.height()) / 2), size));
}

void NavigationBar::drawRect(QPainter& painter, const QRectF& rect) {
    // Draws only the background image into the given rect; the buttons and title are subviews.
    m_backgroundImage.draw(painter, rect);
}

} // namespace ui
