/*
 * Gates use of the own position on location authorisation, showing the refusal dialog when it is
 * missing.
 */
#include "OwnPositionCheck.h"

#include "app/alerts/DialogFactory.h"
#include "client/location/LocationManager.h"

bool OwnPositionCheck::allowsOwnPosition(AlertView::CloseBlock closeBlock) {
    if (LocationManager::isAuthorized())
        return true;
    DialogFactory::showLocationDeniedWithCloseBlock(std::move(closeBlock));
    return false;
}

bool OwnPositionCheck::allowsRouteBetween(const std::optional<DirectionsPoint>& from,
                                          const std::optional<DirectionsPoint>& to) {
    // Short-circuits: named ends pass without checking authorisation or showing anything.
    return !(isOwnPosition(from) || isOwnPosition(to)) || allowsOwnPosition();
}

bool OwnPositionCheck::isOwnPosition(const std::optional<DirectionsPoint>& end) {
    // A missing end counts as the own position too.
    return !end || end->name().isEmpty();
}
