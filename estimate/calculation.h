#pragma once
// One calculation: from the texts and states of the window's inputs to the
// lines of the report.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend.h"
#include "fault.h"

namespace tessarin {

struct OpeningInputs {
    std::int32_t count = 0;    // the count field's value
    std::string width;         // width edit
    std::string height;        // height edit (the gable's "long" edit)
    std::string total;         // total-area edit
    bool totalChecked = false; // total-area check box
};

struct CalcInputs {
    // Envelope.
    std::string length;    // Edit_b
    std::string width;     // Edit_a
    std::string height;    // Edit_h
    std::string totalArea; // Edit_S
    bool envelopeTotalMode = false;
    // Openings.
    OpeningInputs gables;
    OpeningInputs windows;
    OpeningInputs doors;
    // Block and masonry.
    std::string wallThickness;  // text of the selected wall thickness
    std::string jointThickness; // text of the selected joint thickness
    std::string blockLength;
    std::string blockWidth;
    std::string blockHeight;
    std::string blockWeight;
    std::string blockPrice;
    int meshIndex = 0; // selected index of the mesh step list
};

struct CalcReport {
    // Whether the report pane is to be emptied and refilled with lines; a
    // fault while the envelope is read leaves the previous report alone.
    bool cleared = false;
    std::vector<std::string> lines;
    // The fault that stopped the calculation, if any; lines holds what was
    // written before it.
    std::optional<Fault> fault;
};

// Declared where the extended type's backend puts it (backend.h).
TESSARIN_BACKEND_BEGIN
CalcReport Calculate(const CalcInputs& inputs);
TESSARIN_BACKEND_END

} // namespace tessarin
