#pragma once
// Gables, windows and doors, and the net wall area they leave.

#include <string>
#include <vector>

#include "calculation.h"
#include "envelope_section.h"

namespace tessarin {
TESSARIN_BACKEND_BEGIN

// Writes the lines of every opening group whose count is above 0, then the
// net wall area line and an empty line. Returns the net wall area, unclamped
// and unrounded.
double OpeningsSection(const CalcInputs& inputs, const Envelope& envelope, std::vector<std::string>& report);

TESSARIN_BACKEND_END
} // namespace tessarin
