#pragma once
// Turning a number into report text.

#include <string>

#include "extended.h"

namespace tessarin {
TESSARIN_BACKEND_BEGIN

// General format with at most 15 significant digits and no trailing zeros:
// fixed notation from 0.0001 to below 10^15, otherwise "E" notation
// ("9E-5", "1E15"); "INF", "-INF", "NAN". The decimal point is always "."
// and no thousands separators are written.
std::string FormatNumber(Ext x);

TESSARIN_BACKEND_END
} // namespace tessarin
