#pragma once

// A search bar whose scope buttons are always shown, whatever its owner asks. GUI thread only.

#include "platform/ui/SearchBar.h"

class AlwaysShowScopeSearchBar : public ui::SearchBar {
    Q_OBJECT

public:
    using ui::SearchBar::SearchBar;

    // Shows the scope buttons whatever the argument says.
    void setShowsScopeBar(bool shows) override;
    // From system version 7 on, the scope buttons are also made visible again after each layout.
    void layoutSubviews() override;
};
