/*
 * Maps each wire badge to its caption and image path, keeping an absent list absent.
 */
#include "AuthorizationMarkMarshaller.h"

#include "client/model/ListConversion.h"

std::optional<QList<AuthorizationMark>>
AuthorizationMarkMarshaller::toAuthorizationMarks(const std::optional<QList<TAuthorizationMarks>>& marks) {
    if (!marks)
        return std::nullopt;
    return convertEach(marks, [](const TAuthorizationMarks& mark) {
        return AuthorizationMark{mark.caption, mark.imagePath};
    });
}
