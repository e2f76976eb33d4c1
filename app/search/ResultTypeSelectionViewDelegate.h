#pragma once

// What the result-type selector tells its screen: the list the user (or the screen) selected,
// by selection type. GUI thread.

class ResultTypeSelectionViewDelegate {
public:
    virtual ~ResultTypeSelectionViewDelegate() = default;
    virtual void onResultTypeSelected(int selectionType) = 0;
};
