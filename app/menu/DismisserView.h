#pragma once

// A view laid over the main menu while its search field edits: a touch on it ends the editing in
// its window (and so hides the keyboard and the suggestions). GUI thread only.

#include "platform/ui/View.h"

class DismisserView : public ui::View {
    Q_OBJECT

public:
    using ui::View::View;

    void touchesBegan(const ui::Touch& touch) override;
};
