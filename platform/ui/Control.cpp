/*
 * Tracks highlighted and selected flags beside QWidget's enabled flag and calls stateDidChange()
 * only when one of them really changes. Touches become TouchDown and TouchUpInside events, which
 * run the matching target actions whose context still lives.
 */
#include "Control.h"

#include "Touch.h"

namespace ui {

unsigned Control::state() const {
    // The bits OR together: highlighted and selected gives 1 | 4 = 5, and because Normal is 0 an
    // unset flag adds nothing.
    return (m_highlighted ? Highlighted : Normal) | (isEnabled() ? Normal : Disabled) |
           (m_selected ? Selected : Normal);
}

void Control::setEnabled(bool enabled) {
    if (enabled == isEnabled())
        return;
    QWidget::setEnabled(enabled);
    stateDidChange();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    stateDidChange();
}

void Control::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    stateDidChange();
}

void Control::addTarget(Event event, QObject* context, std::function<void()> action) {
    m_targets.append(Target{event, context, std::move(action)});
}

void Control::removeTargets(QObject* context) {
    m_targets.removeIf([context](const Target& target) { return target.context == context; });
}

void Control::sendActions(Event event) {
    // A copy, so an action that adds or removes targets does not change the list being walked.
    const QList<Target> targets = m_targets;
    for (const Target& target : targets) {
        if (target.event == event && target.context)
            target.action();
    }
}

void Control::setKeyEquivalents(QList<QKeyCombination> keys, std::function<bool()> onlyWhile) {
    m_keyEquivalents = std::move(keys);
    m_keyCondition = std::move(onlyWhile);
}

bool Control::answersKeys(QKeyCombination keys) const {
    // Only exact matches count: the combination must equal one in the list, modifiers included.
    return m_keyEquivalents.contains(keys) && (!m_keyCondition || m_keyCondition());
}

void Control::touchesBegan(const Touch& /*touch*/) {
    if (!isEnabled())
        return;
    setHighlighted(true);
    sendActions(Event::TouchDown);
}

void Control::touchesMoved(const Touch& touch) {
    if (isEnabled())
        setHighlighted(pointInside(touch.locationInView(this)));
}

void Control::touchesEnded(const Touch& touch) {
    if (!isEnabled())
        return;
    const bool inside = pointInside(touch.locationInView(this));
    // The highlight is cleared before the actions run, so they see the control's unhighlighted
    // state.
    setHighlighted(false);
    if (inside)
        sendActions(Event::TouchUpInside);
}

void Control::touchesCancelled(const Touch& /*touch*/) {
    setHighlighted(false);
}

} // namespace ui
