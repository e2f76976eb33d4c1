#pragma once

// Hears which choice of the more-choices menu was tapped, on the GUI thread. The delegate must be
// a QObject; the list does not own it.

class MoreChoicesViewDelegate {
public:
    virtual ~MoreChoicesViewDelegate() = default;

    virtual void onChoiceSelected(int choice) = 0;
};
