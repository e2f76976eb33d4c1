/*
 * Pairs the reply's links with its category hits converted into company groups, handing both
 * conversions to the shared model marshallers.
 */
#include "CategoryResultMarshaller.h"

#include "client/model/CompanyEntryMarshaller.h"
#include "client/model/SearchResultMarshaller.h"

CategoryResult CategoryResultMarshaller::toSearchResult(const TCategoryResult& reply) {
    return CategoryResult{CompanyEntryMarshaller::toLinks(reply._links),
                          SearchResultMarshaller::marshalCompanyGroupsFromArray(reply.categoryHits)};
}
