#pragma once

// Turns the role records of a details reply into the entry model.

#include <optional>

#include <QList>

#include "client/model/Role.h"
#include "client/wire/TRole.h"

class RoleMarshaller {
public:
    // No list for no roles and for an empty list of roles.
    static std::optional<QList<Role>> toRoles(const std::optional<QList<TRole>>& roles);
    // The role's links are not taken.
    static Role toRole(const TRole& role);
};
