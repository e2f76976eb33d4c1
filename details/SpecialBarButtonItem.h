#pragma once

// The client's name for the contact editor's Cancel button; it behaves exactly as the library's.

#include "lib/QVSpecialBarButtonItem.h"

using SpecialBarButtonItem = QVSpecialBarButtonItem;
