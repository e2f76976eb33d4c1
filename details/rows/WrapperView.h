#pragma once

// Puts a fixed margin around one section view, its only subview, so that the stacking code
// sizes and places every section alike. GUI thread only; it owns its child.

#include <QList>

#include "platform/ui/Geometry.h"
#include "platform/ui/View.h"

class WrapperView : public ui::View {
    Q_OBJECT

public:
    WrapperView(const QRectF& frame, const ui::EdgeInsets& insets);

    // The first subview; null when there is none.
    ui::View* child() const;
    ui::EdgeInsets insets() const { return m_insets; }

    // A new wrapper with the view's frame and autoresizing mask, holding the view; the caller owns it.
    static WrapperView* wrapView(ui::View* view, const ui::EdgeInsets& insets);
    // Wraps the view and puts the wrapper where the view stood among its superview's subviews.
    static WrapperView* wrapAndReplaceView(ui::View* view, const ui::EdgeInsets& insets);
    // Wraps and replaces each view that is not excluded; the wrappers in the order of the views.
    static QList<WrapperView*> wrapAndReplaceViews(const QList<ui::View*>& views,
                                                   const ui::EdgeInsets& insets,
                                                   const QList<ui::View*>& excludeViews);

    // The child fills the frame inside the insets.
    void setFrame(const QRectF& frame) override;
    // The child's fitting size inside the insets, plus the insets; the insets alone without a child.
    QSizeF sizeThatFits(const QSizeF& size) const override;
    void layoutSubviews() override;

private:
    ui::EdgeInsets m_insets;
};
