#pragma once

// A speech bubble that fades in over a view with its tip at a given point and runs an action
// when tapped (the main menu's offer to search for a copied phone number). GUI thread only.
// The view it is added to owns it; once dismissed it deletes itself, so owners hold it through
// a QPointer.

#include <functional>

#include "platform/ui/Button.h"

class Tooltip : public ui::Button {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    static constexpr double kFadeInSeconds = 0.3;

    // Makes a tooltip with the title, sized to fit, and adds it to the view.
    static Tooltip* addTooltipToView(ui::View* view, const QPointF& tipPoint, const QString& title,
                                     Action action);
    // The tip, 20 points right of the bubble's left edge, at the point (in the superview's coordinates).
    explicit Tooltip(const QPointF& tipPoint);

    Action action() const { return m_action; }
    void setAction(Action action) { m_action = std::move(action); }

    // Takes the tooltip off its view; it goes away then.
    void dismiss();
    // Dismisses the tooltip, then runs the action.
    void didClickTooltip();

    // The title's width plus its side insets, and the bubble's height.
    QSizeF sizeThatFits(const QSizeF& size) const override;
    static double getImageHeight();
    // Stretches the bubble's body and keeps its rounded left end and tip.
    static ui::Image stretchableImageNamed(const QString& name);

protected:
    // Fades in.
    void willMoveToSuperview(ui::View* superview) override;

private:
    Action m_action;
};
