/*
 * Builds a DetailsResult from a details reply: the wire kind is converted through its text name,
 * the contact becomes a person or company entry, and the roles pass through RoleMarshaller.
 */
#include "DetailsResultMarshaller.h"

#include "client/model/CompanyEntryMarshaller.h"
#include "client/model/PersonEntryMarshaller.h"
#include "client/model/RoleMarshaller.h"

std::shared_ptr<DetailsResult> DetailsResultMarshaller::toDetailsResult(const TDetailsResult& reply) {
    auto result = std::make_shared<DetailsResult>();
    // The wire value goes through its string name into the app's ResultType, so the two enums need
    // not share numbers.
    result->type = ResultTypeHelper::valueForString(TResultTypeHelper::stringForValue(reply.type));
    result->entry = entryFromHit(reply.contact, reply.type);
    result->juridical = reply.juridical;
    result->financial = reply.financial;
    result->roles = RoleMarshaller::toRoles(reply.roles);
    return result;
}

std::shared_ptr<Entry> DetailsResultMarshaller::entryFromHit(const std::optional<THit>& hit,
                                                             TResultType type) {
    // No contact gives no entry, whatever the kind.
    if (!hit)
        return nullptr;
    switch (type) {
    case TResultTypePerson:
        return PersonEntryMarshaller::toPersonEntry(*hit);
    case TResultTypeCompany:
        return CompanyEntryMarshaller::toCompanyEntry(*hit);
    default:
        return nullptr;
    }
}
