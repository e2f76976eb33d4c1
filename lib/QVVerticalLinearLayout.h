#pragma once

// Stacks its subviews top to bottom. When they are taller together than the view allows, each
// gets an equal share of the height; with a flexible height the view instead grows to hold them.
// GUI thread only.

#include "platform/ui/View.h"

class QVVerticalLinearLayout : public ui::View {
    Q_OBJECT

public:
    using ui::View::View;

    // Adds the view and asks for a layout.
    void addSubview(ui::View* view) override;
    void layoutSubviews() override;
    // The sum of the subviews' heights.
    qreal getSubViewsHeight() const;
};
