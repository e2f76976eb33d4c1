#pragma once

// Whether the app may use the address book, and asking the user for access. GUI thread only;
// the answer always reaches the handler later, on the GUI thread.

#include <functional>

class AddressBookAccessValidator {
public:
    using CompletionHandler = std::function<void(bool granted)>;

    // Always before iOS 6, where the address book asks no permission; else once access is authorised.
    static bool hasAccess();
    static void requestAccess(CompletionHandler handler);
    static void dispatchCompletionHandler(CompletionHandler handler, bool granted);

private:
    static void queryForAddressBookAccess(CompletionHandler handler);
};
