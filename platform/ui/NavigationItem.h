#pragma once

// What a screen shows in the navigation bar while it is on top: a title or a title view, the
// left and right bar button items (the left ones replace the back button), the back item that
// the next screen's back button takes its title from, and whether the back button is hidden.
// Owned by its view controller; it owns its title view and the items it took over. GUI thread only.

#include <QList>
#include <QObject>
#include <QPointer>

namespace ui {

class BarButtonItem;
class View;

class NavigationItem : public QObject {
    Q_OBJECT

public:
    explicit NavigationItem(QObject* parent = nullptr);
    ~NavigationItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    View* titleView() const { return m_titleView; }
    // Takes ownership; nullptr shows the title text.
    void setTitleView(View* view);

    // Items without an owner are taken over, and deleted once they are no longer listed; an item
    // that has an owner (a QObject parent) stays with it, so its maker can keep it and list it
    // again later; it leaves the lists when its owner deletes it. Left items read from the edge
    // inwards, right items from the right edge inwards.
    QList<BarButtonItem*> leftBarButtonItems() const { return m_leftItems; }
    void setLeftBarButtonItems(const QList<BarButtonItem*>& items);
    void setLeftBarButtonItem(BarButtonItem* item);
    QList<BarButtonItem*> rightBarButtonItems() const { return m_rightItems; }
    void setRightBarButtonItems(const QList<BarButtonItem*>& items);
    void setRightBarButtonItem(BarButtonItem* item);
    BarButtonItem* backBarButtonItem() const { return m_backItem; }
    void setBackBarButtonItem(BarButtonItem* item);
    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides);

signals:
    void changed();

private:
    void replaceItems(QList<BarButtonItem*>& items, const QList<BarButtonItem*>& replacement);
    void forgetWhenDestroyed(BarButtonItem* item);

    QString m_title;
    QPointer<View> m_titleView;
    QList<BarButtonItem*> m_leftItems;
    QList<BarButtonItem*> m_rightItems;
    BarButtonItem* m_backItem = nullptr;
    bool m_hidesBackButton = false;
};

} // namespace ui
