#pragma once

// Carries one finger's touch from the view it went down in to that view and to the gesture
// recognisers on it and its superviews. A recogniser that takes the touch over cancels it in the
// view when it cancels touches in views. Mouse presses on views arrive here; tests and code
// that drive the screen synthesise touches with press/tap/drag. GUI thread only.

#include <QList>
#include <QPointer>

#include "Touch.h"

namespace ui {

class GestureRecognizer;
class View;

class TouchRouter {
public:
    static TouchRouter& shared();

    void began(View* view, const QPointF& windowPoint);
    void moved(const QPointF& windowPoint);
    void ended(const QPointF& windowPoint);
    void cancelled();

    // Finds the view under the point of the root's coordinates and begins a touch there;
    // false when no view takes it.
    bool press(View* root, const QPointF& point);
    void tap(View* root, const QPointF& point);
    // Press at from, move in equal steps to to, release there.
    void drag(View* root, const QPointF& from, const QPointF& to, int steps = 4);

private:
    TouchRouter() = default;

    void moveTo(const QPointF& windowPoint);
    // Cancels the touch in its view once a recogniser has taken it over.
    bool cancelInViewIfTakenOver();
    void finish();

    Touch m_touch;
    QList<QPointer<GestureRecognizer>> m_recognizers;
    bool m_active = false;
    bool m_cancelledInView = false;
};

} // namespace ui
