#pragma once

// Closes the save-contact screen once its entry has been saved. Implemented by QObjects; held
// without ownership.

class SaveContactControllerDelegate {
public:
    virtual ~SaveContactControllerDelegate() = default;
    virtual void dismissController() = 0;
};
