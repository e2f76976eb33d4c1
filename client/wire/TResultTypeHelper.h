#pragma once

// The kinds of result as the directory service names them, and their wire texts.

#include <QString>

#include "client/wire/EnumerationTable.h"

enum TResultType : int {
    TResultTypeNotRecognised = 0,
    TResultTypeAllTypes = 1,
    TResultTypeAddress = 2,
    TResultTypeCompany = 3,
    TResultTypePerson = 4,
    TResultTypeProximity = 5,
    TResultTypeNone = 6,
    TResultTypeUnknown = 7,
};

// Its texts, in table order.
const EnumerationTable& wireResultTypeTable();

// Texts outside the table give 0.
using TResultTypeHelper = EnumerationHelper<TResultType, TResultTypeNotRecognised, &wireResultTypeTable>;
