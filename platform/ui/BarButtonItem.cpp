/*
 * Builds the bar item kinds: spaces come from factories over the private kind constructor, only
 * the fixed space gets a width, and trigger() runs the action if one was given.
 */
#include "BarButtonItem.h"

#include "View.h"

namespace ui {

BarButtonItem::BarButtonItem(Kind kind)
    : m_kind(kind) {}

BarButtonItem::BarButtonItem(const QString& title, std::function<void()> action)
    : m_kind(Kind::Titled)
    , m_title(title)
    , m_action(std::move(action)) {}

BarButtonItem::BarButtonItem(View* customView)
    : m_kind(Kind::Custom)
    , m_customView(customView) {}

BarButtonItem::~BarButtonItem() {
    // m_customView is a QPointer, so a view already destroyed elsewhere reads null here and
    // nothing is deleted.
    delete m_customView;
}

BarButtonItem* BarButtonItem::fixedSpace(qreal width) {
    auto* item = new BarButtonItem(Kind::FixedSpace);
    item->m_width = width;
    return item;
}

BarButtonItem* BarButtonItem::flexibleSpace() {
    return new BarButtonItem(Kind::FlexibleSpace);
}

void BarButtonItem::trigger() const {
    if (m_action)
        m_action();
}

} // namespace ui
