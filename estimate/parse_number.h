#pragma once
// Reading a decimal input field.

#include <string_view>

#include "backend.h"

namespace tessarin {
TESSARIN_BACKEND_BEGIN

// Reads the number at the start of an input's text (UTF-8) as a double.
// "," and "." both serve as the decimal point; text that is not a number
// reads as its leading number or as 0. Throws EOverflow for a value beyond
// the extended range (such as 2e4932).
double ParseNumber(std::string_view text);

TESSARIN_BACKEND_END
} // namespace tessarin
