/*
 * Forces a search bar's scope buttons on whatever its owner requests, and from version 7 re-shows
 * them after every layout.
 */
#include "AlwaysShowScopeSearchBar.h"

#include "lib/QVDevice.h"
#include "platform/ui/SegmentedControl.h"

void AlwaysShowScopeSearchBar::setShowsScopeBar(bool /*shows*/) {
    ui::SearchBar::setShowsScopeBar(true);
}

void AlwaysShowScopeSearchBar::layoutSubviews() {
    ui::SearchBar::layoutSubviews();
    if (QVDevice::isVersion7OrHigher()) {
        scopeBar()->setHidden(false);
        setShowsScopeBar(true);
    }
}
