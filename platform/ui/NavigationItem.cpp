/*
 * Holds what one screen shows in the navigation bar and emits changed() after each setter. It owns
 * its title view and its back item, and it takes ownership of bar button items that come without a
 * parent. Items that already have an owner are only listed, and they are dropped from the lists
 * once their owner destroys them. The bar can rebuild itself on changed().
 */
#include "NavigationItem.h"

#include "BarButtonItem.h"
#include "View.h"

namespace ui {

NavigationItem::NavigationItem(QObject* parent)
    : QObject(parent) {}

NavigationItem::~NavigationItem() {
    // m_titleView is a QPointer, so a title view deleted elsewhere leaves nothing to delete here.
    delete m_titleView;
}

void NavigationItem::setTitle(const QString& title) {
    m_title = title;
    emit changed();
}

void NavigationItem::setTitleView(View* view) {
    // Setting the same view again is a no-op, which keeps the next line from deleting the view
    // being kept.
    if (view == m_titleView)
        return;
    delete m_titleView;
    m_titleView = view;
    emit changed();
}

void NavigationItem::replaceItems(QList<BarButtonItem*>& items, const QList<BarButtonItem*>& replacement) {
    for (BarButtonItem* item : std::as_const(items)) {
        // Only items this item took over are deleted, and only those not listed again, so an item
        // passed in both lists survives the replacement.
        if (!replacement.contains(item) && item->parent() == this)
            delete item;
    }
    items = replacement;
    // A null entry is dropped, so setLeftBarButtonItem(nullptr) clears the list.
    items.removeAll(nullptr);
    for (BarButtonItem* item : std::as_const(items)) {
        if (!item->parent())
            item->setParent(this);
        else if (item->parent() != this)
            forgetWhenDestroyed(item);
    }
    emit changed();
}

// An item its owner deletes leaves the lists, so the bar never shows a deleted item. The bar
// hears of it once the deletion is over: the owner may be going with the bar's whole screen.
void NavigationItem::forgetWhenDestroyed(BarButtonItem* item) {
    // The old connection is cut first, so listing the same owned item again does not add a second
    // handler.
    disconnect(item, &QObject::destroyed, this, nullptr);
    connect(item, &QObject::destroyed, this, [this, item] {
        m_leftItems.removeAll(item);
        m_rightItems.removeAll(item);
        QMetaObject::invokeMethod(this, &NavigationItem::changed, Qt::QueuedConnection);
    });
}

void NavigationItem::setLeftBarButtonItems(const QList<BarButtonItem*>& items) {
    replaceItems(m_leftItems, items);
}

void NavigationItem::setLeftBarButtonItem(BarButtonItem* item) {
    replaceItems(m_leftItems, {item});
}

void NavigationItem::setRightBarButtonItems(const QList<BarButtonItem*>& items) {
    replaceItems(m_rightItems, items);
}

void NavigationItem::setRightBarButtonItem(BarButtonItem* item) {
    replaceItems(m_rightItems, {item});
}

void NavigationItem::setBackBarButtonItem(BarButtonItem* item) {
    if (item == m_backItem)
        return;
    // The previous back item is deleted, and the new one is reparented here whatever owner it had.
    delete m_backItem;
    m_backItem = item;
    if (item)
        item->setParent(this);
    emit changed();
}

void NavigationItem::setHidesBackButton(bool hides) {
    m_hidesBackButton = hides;
    emit changed();
}

} // namespace ui
