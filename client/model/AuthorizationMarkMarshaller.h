#pragma once

// Turns the authorisation badges of a directory hit into the entry model.

#include <optional>

#include <QList>

#include "client/model/AuthorizationMark.h"
#include "client/wire/TAuthorizationMarks.h"

class AuthorizationMarkMarshaller {
public:
    // No list for no wire list; an empty wire list gives an empty list.
    static std::optional<QList<AuthorizationMark>>
    toAuthorizationMarks(const std::optional<QList<TAuthorizationMarks>>& marks);
};
