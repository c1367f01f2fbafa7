#pragma once
// Rounding a result for display.

#include <cstdint>

#include "extended.h"

namespace tessarin {
TESSARIN_BACKEND_BEGIN

// Rounds x half away from zero to a multiple of 10^d, d being 0, -2 or -3.
// Throws EInvalidOp for NaN, infinity or a value whose scaled form leaves
// the signed 64-bit range. A zero result is +0.
Ext RoundDecimals(Ext x, std::int8_t d);

TESSARIN_BACKEND_END
} // namespace tessarin
