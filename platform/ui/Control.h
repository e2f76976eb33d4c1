#pragma once

// The base of buttons, switches and segmented controls: enabled, highlighted and selected
// states, touch tracking and target actions for its events. GUI thread only.

#include <functional>

#include <QList>
#include <QPointer>

#include "View.h"

namespace ui {

class Control : public View {
    Q_OBJECT

public:
    // Bit values of the combined state, as UIKit's.
    enum State : unsigned { Normal = 0, Highlighted = 1, Disabled = 2, Selected = 4 };
    // EditingChanged: a text input's text changed by the user; EditingDidBegin and EditingDidEnd:
    // the input became the first responder, or resigned.
    enum class Event {
        TouchDown,
        TouchUpInside,
        ValueChanged,
        EditingChanged,
        EditingDidBegin,
        EditingDidEnd
    };

    using View::View;

    unsigned state() const;
    // These shadow QWidget::setEnabled, so the state follows.
    virtual void setEnabled(bool enabled);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted);
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected);

    // The action runs on the event while the context lives.
    void addTarget(Event event, QObject* context, std::function<void()> action);
    void removeTargets(QObject* context);
    void sendActions(Event event);

    // Keys (each with its modifiers) that tap the control as a touch ending inside it would, while a
    // touch could reach the control (Window hands such keys on) and, when a condition is given,
    // while it holds.
    void setKeyEquivalents(QList<QKeyCombination> keys, std::function<bool()> onlyWhile = {});
    // The same for one key alone.
    void setKeyEquivalent(Qt::Key key, std::function<bool()> onlyWhile = {}) {
        setKeyEquivalents({QKeyCombination(key)}, std::move(onlyWhile));
    }
    // Whether the keys now tap the control, as one of its key equivalents.
    bool answersKeys(QKeyCombination keys) const;

    void touchesBegan(const Touch& touch) override;
    void touchesMoved(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch& touch) override;

protected:
    // Called whenever the state changes.
    virtual void stateDidChange() { update(); }

private:
    struct Target {
        Event event;
        QPointer<QObject> context;
        std::function<void()> action;
    };

    bool m_highlighted = false;
    bool m_selected = false;
    QList<Target> m_targets;
    QList<QKeyCombination> m_keyEquivalents;
    std::function<bool()> m_keyCondition;
};

} // namespace ui
