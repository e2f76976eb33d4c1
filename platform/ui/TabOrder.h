#pragma once

// The order in which Tab and Shift+Tab go round a window's text inputs that a touch can reach: as
// they show on screen, top to bottom and then left to right, and past the last one round to the
// first. The inputs of a scroll view follow its content in that order, also those out of its
// sight; the one Tab moves to is scrolled into sight. A table makes the rows in sight only, so to
// reach an input out of sight its scroll view moves on a screenful at a time. GUI thread only.

#include <optional>

#include <QList>
#include <QPointF>
#include <QRectF>

namespace ui {

class ScrollView;
class TextInput;
class View;
class Window;

class TabOrder {
public:
    // Shift+Tab goes backwards.
    TabOrder(Window& window, bool forwards);

    // The input that follows the current one (from none, the first), scrolled into sight; nullptr
    // when the window has none a touch can reach.
    TextInput* inputAfter(TextInput* current);

private:
    // The window's inputs that a touch reaches, or would reach once their scroll view shows them.
    QList<TextInput*> reachableInputs() const;
    bool reachesOnceInSight(TextInput* input) const;
    // Each reachable input outside scroll views, and each scroll view that holds some, in order.
    QList<View*> stops() const;
    // The scroll view's first input after the rect (content coordinates; from the start of its
    // content when none) in the order, scrolled into sight; nullptr, with the scroll view back where
    // it was, when there is none.
    TextInput* inputInScrollView(ScrollView* scrollView, const std::optional<QRectF>& after);
    // The first of the scroll view's inputs after the rect now reachable.
    TextInput* firstReachableAfter(ScrollView* scrollView, const std::optional<QRectF>& after) const;
    // Moves the scroll view on by its height; false at the end of its content.
    bool turnPage(ScrollView* scrollView);
    // Tab moves the editing on, so the input that edits ends it first: a table then hands its row
    // back as the row leaves the sight, rather than keep it for the input.
    void scroll(ScrollView* scrollView, const QPointF& offset);
    QPointF contentStart(const ScrollView* scrollView) const;
    // Whether a comes before b in the order: nearer the top, or as near and further left.
    bool comesBefore(const QRectF& a, const QRectF& b) const;

    Window& m_window;
    bool m_forwards = true;
};

} // namespace ui
