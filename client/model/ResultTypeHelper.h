#pragma once

// The kinds of result as the app numbers them (the result-type selector and the next-page lookup use these
// numbers), and their texts. Wire values are turned into these only through the texts.

#include <QString>

#include "client/wire/EnumerationTable.h"

enum ResultType : int {
    ResultTypeAddress = 0,
    ResultTypeCompany = 1,
    ResultTypePerson = 2,
    ResultTypeNone = 3,
    ResultTypeUnknown = 4,
    ResultTypeProximity = 5,
};

// Its texts, in table order.
const EnumerationTable& resultTypeTable();

// Texts outside the table give ResultTypeUnknown ("UNKNOWN" itself is in the table).
using ResultTypeHelper = EnumerationHelper<ResultType, ResultTypeUnknown, &resultTypeTable>;
