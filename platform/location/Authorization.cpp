/*
 * Holds the process-wide authorisation in one static State: a fixed status, from the settings page
 * or a test, wins; otherwise the status follows whether "when in use" was requested. Only
 * setAllowed posts the change notification.
 */
#include "Authorization.h"

#include <optional>

#include "platform/foundation/NotificationCenter.h"

namespace location {

namespace {

struct State {
    std::optional<AuthorizationStatus> fixedStatus;
    bool whenInUseRequested = false;
};

State& state() {
    static State state;
    return state;
}

} // namespace

AuthorizationStatus Authorization::status() {
    if (state().fixedStatus)
        return *state().fixedStatus;
    return state().whenInUseRequested ? AuthorizedWhenInUse : AuthorizedAlways;
}

bool Authorization::allowsUpdates() {
    const AuthorizationStatus current = status();
    return current == AuthorizedAlways || current == AuthorizedWhenInUse;
}

void Authorization::requestWhenInUse() {
    state().whenInUseRequested = true;
}

void Authorization::setAllowed(bool allowed) {
    // Allowing clears the fixed status, so status() falls back to what the app asked for.
    state().fixedStatus = allowed ? std::nullopt : std::optional(Denied);
    foundation::NotificationCenter::defaultCenter().post(kAuthorizationDidChangeNotification);
}

void Authorization::setStatus(AuthorizationStatus status) {
    state().fixedStatus = status;
}

void Authorization::reset() {
    state() = State{};
}

} // namespace location
