#pragma once

// How a cell reports its taps to the list that holds it. GUI thread only.

class BaseCell;

class ResultCellDelegate {
public:
    virtual ~ResultCellDelegate() = default;

    virtual void onDisclosureButton(BaseCell* cell) = 0;
    virtual void onCellTouched(BaseCell* cell) = 0;
};
