#pragma once

// Redraws the views whose drawn values are moving towards their model values, about sixty
// times a second while any is, and once more when the clock says an animation has ended.
// GUI thread only; views are not owned.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace ui {

class View;

class Animator : public QObject {
    Q_OBJECT

public:
    static Animator& shared();

    void track(View* view);
    // Moves every tracked view's drawing to the clock's present time; views at their end are dropped.
    void tick();

private:
    Animator();

    QList<QPointer<View>> m_views;
    QTimer m_timer;
};

} // namespace ui
