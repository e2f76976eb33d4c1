#pragma once

// The client's names for the marshalling facility; they behave exactly as the library's.

#include "lib/QVDictionary.h"
#include "lib/QVMarshaling.h"
#include "lib/QVSupportsMarshaling.h"
#include "lib/QVTBaseResponse.h"
#include "lib/QVTResultCodeHelper.h"

using SupportsMarshaling = QVSupportsMarshaling;
using Marshaling = QVMarshaling;
using TBaseResponse = QVTBaseResponse;
using TResultCodeHelper = QVTResultCodeHelper;
using TResultCode = QVTResultCode;
