#pragma once

// One item of a navigation bar: a titled button, a custom view, or a fixed or flexible space
// (a negative fixed space pulls the next item towards the bar's edge). Owned by the navigation
// item it is listed in, unless its maker gave it an owner first; it owns its custom view. GUI thread only.

#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>

namespace ui {

class View;

class BarButtonItem : public QObject {
    Q_OBJECT

public:
    enum class Kind { Titled, Custom, FixedSpace, FlexibleSpace };

    // The action runs when the bar's button for this item is tapped.
    BarButtonItem(const QString& title, std::function<void()> action);
    // Takes ownership of the view.
    explicit BarButtonItem(View* customView);
    ~BarButtonItem() override;
    static BarButtonItem* fixedSpace(qreal width);
    static BarButtonItem* flexibleSpace();

    Kind kind() const { return m_kind; }
    QString title() const { return m_title; }
    View* customView() const { return m_customView; }
    qreal width() const { return m_width; }
    void setWidth(qreal width) { m_width = width; }
    void trigger() const;
    // The keys that tap the bar's button for a titled item (see Control::setKeyEquivalents).
    const QList<QKeyCombination>& keyEquivalents() const { return m_keyEquivalents; }
    void setKeyEquivalents(QList<QKeyCombination> keys) { m_keyEquivalents = std::move(keys); }
    void setKeyEquivalent(Qt::Key key) { m_keyEquivalents = {QKeyCombination(key)}; }

private:
    explicit BarButtonItem(Kind kind);

    Kind m_kind;
    QString m_title;
    QPointer<View> m_customView;
    qreal m_width = 0;
    std::function<void()> m_action;
    QList<QKeyCombination> m_keyEquivalents;
};

} // namespace ui
