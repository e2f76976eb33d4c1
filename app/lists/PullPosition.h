#pragma once

// The end of a cell list that a pull concerns: the previous page above the first row, the next
// page below the last.

enum class PullPosition { NONE = 0, TOP = 1, BOTTOM = 2 };
