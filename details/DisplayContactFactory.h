#pragma once

// The client's name for the contact editor factory; it behaves exactly as the library's.

#include "lib/QVDisplayContactFactory.h"

using DisplayContactFactory = QVDisplayContactFactory;
