#pragma once
// Blocks and masonry: the number of blocks and everything derived from it.

#include <string>
#include <string_view>
#include <vector>

#include "calculation.h"
#include "envelope_section.h"

namespace tessarin {
TESSARIN_BACKEND_BEGIN

// Computes every masonry quantity first, then writes the section's 22 lines;
// a fault in the computation leaves none of them.
void BlockSection(const CalcInputs& inputs, const Envelope& envelope, double netWallArea,
                  std::vector<std::string>& report);

// Whether a report line is one of the sums a seller quotes: the number of
// blocks, their price, the mortar and the total weight.
bool IsQuotedSum(std::string_view line);

TESSARIN_BACKEND_END
} // namespace tessarin
