#pragma once

// Two panes side by side: a 320-point left pane with a shadow on its right edge, and a content
// area filling the rest (none when the view is narrower than the pane), laid out again whenever
// the frame changes. The tablet route screen's root view. GUI thread only; it owns the two panes
// while they are set.

#include <QPointer>

#include "platform/ui/View.h"

class SplitView : public ui::View {
    Q_OBJECT

public:
    static constexpr double kLeftViewWidth = 320;

    explicit SplitView(const QRectF& frame = {});

    ui::View* leftView() const { return m_leftView; }
    // The pane before is taken out (and deleted); the new one goes on top.
    void setLeftView(ui::View* leftView);
    ui::View* contentView() const { return m_contentView; }
    // The area before is taken out (and deleted); the new one goes below everything else.
    void setContentView(ui::View* contentView);

    void setFrame(const QRectF& frame) override;
    void layoutSubviews() override;

    // The shadow the left pane casts on what lies to its right.
    static void configureLeftViewShadow(ui::View* leftView);

protected:
    void didMoveToSuperview() override;

private:
    QPointer<ui::View> m_leftView;
    QPointer<ui::View> m_contentView;
};
