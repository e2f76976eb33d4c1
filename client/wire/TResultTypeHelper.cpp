/*
 * Builds on first use the shared table of result kinds and wire texts that TResultTypeHelper
 * searches.
 */
#include "TResultTypeHelper.h"

const EnumerationTable& wireResultTypeTable() {
    static const EnumerationTable kTable({
        {TResultTypeAllTypes, QStringLiteral("ALL_TYPES")},
        {TResultTypeAddress, QStringLiteral("ADDRESS")},
        {TResultTypeCompany, QStringLiteral("COMPANY")},
        {TResultTypePerson, QStringLiteral("PERSON")},
        {TResultTypeProximity, QStringLiteral("PROXIMITY")},
        {TResultTypeNone, QStringLiteral("NONE")},
        {TResultTypeUnknown, QStringLiteral("UNKNOWN")},
    });
    // Unlisted texts read as 0; for example, "PROXIMITY" gives 5 while "proximity" gives 0.
    return kTable;
}
