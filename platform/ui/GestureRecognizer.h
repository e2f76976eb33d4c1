#pragma once

// The base of the tap and pan recognisers: watches the touches that begin in its view or the
// view's subviews and calls its action as it recognises its gesture. Owned by its view.
// GUI thread only.

#include <functional>

#include <QObject>

#include "Touch.h"
#include "WeakDelegate.h"

namespace ui {

class GestureRecognizer;

class GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldReceiveTouch(GestureRecognizer* /*recognizer*/,
                                                     const Touch& /*touch*/) {
        return true;
    }
};

class GestureRecognizer : public QObject {
    Q_OBJECT

public:
    enum class State { Possible, Began, Changed, Ended, Cancelled, Failed };

    explicit GestureRecognizer(std::function<void()> action);

    void setAction(std::function<void()> action) { m_action = std::move(action); }
    View* view() const;
    State state() const { return m_state; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // When set (the default), a recognised gesture cancels the touch in the touched view.
    bool cancelsTouchesInView() const { return m_cancelsTouchesInView; }
    void setCancelsTouchesInView(bool cancels) { m_cancelsTouchesInView = cancels; }
    void setDelegate(GestureRecognizerDelegate* delegate) { m_delegate = delegate; }
    // Where the touch is now.
    QPointF locationInView(const View* view) const { return m_touch.locationInView(view); }

    // Called by the touch router.
    bool receivesTouch(const Touch& touch);
    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled();
    void reset() { m_state = State::Possible; }
    bool hasRecognized() const;

protected:
    virtual bool acceptsTouchIn(const View* /*touchedView*/) const { return true; }
    virtual void began(const Touch& touch) = 0;
    virtual void moved(const Touch& touch) = 0;
    virtual void ended(const Touch& touch) = 0;
    // Changes the state; Began, Changed and Ended call the action.
    void setState(State state);

private:
    std::function<void()> m_action;
    State m_state = State::Possible;
    bool m_enabled = true;
    bool m_cancelsTouchesInView = true;
    WeakDelegate<GestureRecognizerDelegate> m_delegate;
    Touch m_touch;
};

} // namespace ui
