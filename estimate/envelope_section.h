#pragma once
// The building envelope: perimeter, corner height and wall area.

#include <string>
#include <vector>

#include "calculation.h"

namespace tessarin {
TESSARIN_BACKEND_BEGIN

struct Envelope {
    bool totalMode = false;    // the total wall area is typed instead
    double perimeter = 0;      // 0 in total mode
    double cornerHeight = 0;   // 0 in total mode
    double grossWallArea = 0;  // 0 in total mode; only reported
    double typedTotalArea = 0; // the typed total, read in every mode
};

// Reads the envelope inputs and forms its quantities; nothing is written.
Envelope ReadEnvelope(const CalcInputs& inputs);

// The perimeter and wall area lines and an empty line.
void WriteEnvelope(const Envelope& envelope, std::vector<std::string>& report);

TESSARIN_BACKEND_END
} // namespace tessarin
