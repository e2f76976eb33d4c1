#pragma once

// Hears how a text-message composer ended, on the GUI thread. The delegate must be a QObject;
// the composer does not own it. The delegate dismisses the composer.

#include "platform/compose/MessageComposeResult.h"

namespace compose {

class MessageComposeViewController;

class MessageComposeViewControllerDelegate {
public:
    virtual ~MessageComposeViewControllerDelegate() = default;

    virtual void messageComposeViewController(MessageComposeViewController* controller,
                                              MessageComposeResult result) = 0;
};

} // namespace compose
