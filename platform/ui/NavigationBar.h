#pragma once

// The bar on top of a navigation controller: the top screen's title or title view in the
// middle, its left items (or a back button) and right items at the edges. Owned by the
// navigation controller's view. GUI thread only.

#include <functional>

#include <QFont>
#include <QPointer>

#include "Image.h"
#include "NavigationItem.h"
#include "View.h"

namespace ui {

class BarButtonItem;
class Button;
class Label;

class NavigationBar : public View {
    Q_OBJECT

public:
    static constexpr qreal kHeight = 44;

    NavigationBar();

    void setBackgroundImage(const Image& image);
    void setTitleTextColor(const QColor& color);
    void setTitleFont(const QFont& font);
    // The colour of titled items and the back button.
    void setTintColor(const QColor& color);

    // Shows the item; the back button, titled after the previous item, pops through backAction;
    // Escape taps it.
    void showItem(NavigationItem* item, NavigationItem* previous, std::function<void()> backAction);
    NavigationItem* topItem() const { return m_item; }
    Label* titleLabel() const { return m_titleLabel; }
    // The views placed for the left and right items (a back button counts as a left one).
    QList<View*> leftViews() const;
    QList<View*> rightViews() const;

    void layoutSubviews() override;

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    struct Slot {
        QPointer<BarButtonItem> item;
        QPointer<View> view;
        bool madeByBar = false;
    };

    void clearSlots();
    void rebuild();
    Slot slotFor(BarButtonItem* item);
    Button* makeButton(const QString& title, std::function<void()> action);
    static QList<View*> viewsOf(const QList<Slot>& placed);

    Image m_backgroundImage;
    QColor m_tintColor{0, 122, 255};
    Label* m_titleLabel = nullptr;
    QPointer<NavigationItem> m_item;
    QPointer<NavigationItem> m_previous;
    std::function<void()> m_backAction;
    QMetaObject::Connection m_itemConnection;
    QList<Slot> m_leftSlots;
    QList<Slot> m_rightSlots;
    QPointer<View> m_titleView;
};

} // namespace ui
