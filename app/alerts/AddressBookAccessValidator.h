#pragma once

// Whether the app may use the address book, and asking the user for access. GUI thread only;
// the answer always reaches the handler later, on the GUI thread.

#include <functional>
#include <optional>

#include "platform/foundation/Error.h"

class QObject;

namespace ui {
class ViewController;
} // namespace ui

class AddressBookAccessValidator {
public:
    using CompletionHandler = std::function<void(bool granted)>;

    // Always before iOS 6, where the address book asks no permission; else once access is authorised.
    static bool hasAccess();
    static void requestAccess(CompletionHandler handler);
    static void dispatchCompletionHandler(CompletionHandler handler, bool granted);
    // For a screen that needs the address book: runs granted at once with access, else asks; a
    // refusal shows the denial dialog, and a store that cannot be read its error, whose closing
    // runs denialClosed. Neither runs once the screen is gone.
    static void checkAccessForScreen(QObject* screen, std::function<void()> granted,
                                     std::function<void()> denialClosed);
    // Runs granted whenever the user gives access in the settings page while the screen shows, so
    // that a screen left refused catches up at once; a screen not showing checks as it appears.
    static void catchUpWhenAccessIsGiven(ui::ViewController* screen, std::function<void()> granted);

private:
    // The error, when there is one, tells that the store could not be read.
    using AccessHandler = std::function<void(bool granted, const std::optional<foundation::Error>& error)>;
    static void queryForAddressBookAccess(AccessHandler handler);
};
