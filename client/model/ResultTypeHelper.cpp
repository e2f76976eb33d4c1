/*
 * Text table behind ResultTypeHelper, built once on the first call as a function-local static;
 * each enumerator maps to its upper-case text.
 */
#include "ResultTypeHelper.h"

const EnumerationTable& resultTypeTable() {
    static const EnumerationTable kTable({
        {ResultTypeAddress, QStringLiteral("ADDRESS")},
        {ResultTypeCompany, QStringLiteral("COMPANY")},
        {ResultTypePerson, QStringLiteral("PERSON")},
        {ResultTypeNone, QStringLiteral("NONE")},
        {ResultTypeUnknown, QStringLiteral("UNKNOWN")},
        {ResultTypeProximity, QStringLiteral("PROXIMITY")},
    });
    return kTable;
}
