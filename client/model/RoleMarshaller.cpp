/*
 * Role conversion. The empty check must come first, because convertEach would turn an empty list
 * into an empty list rather than into no list.
 */
#include "RoleMarshaller.h"

#include "client/model/ListConversion.h"

std::optional<QList<Role>> RoleMarshaller::toRoles(const std::optional<QList<TRole>>& roles) {
    if (!roles || roles->isEmpty())
        return std::nullopt;
    return convertEach(roles, &RoleMarshaller::toRole);
}

Role RoleMarshaller::toRole(const TRole& role) {
    return Role{role.name, role.entityDescription, role.resultId, role.entityId};
}
