#pragma once
// One Calculate from the inputs, as the window, the command line and the
// sheet take it: the lines the report shows and what they were computed
// from.

#include <optional>
#include <string>
#include <vector>

#include "fault.h"
#include "window_inputs.h"

namespace tessarin {

// What the report shows and what it was computed from: kept when Calculate
// shows its report, so that later edits do not change it.
struct LastCalculation {
    WindowInputs inputs;
    std::vector<std::string> lines; // UTF-8
    std::optional<Fault> fault;     // the fault that stopped it, after the lines written before it
};

struct Computed {
    // The calculation the report shows from now on; none when a fault came
    // before the report was emptied, which leaves the previous one showing.
    std::optional<LastCalculation> shown;
    // The fault to tell the user of, if any.
    std::optional<Fault> fault;
};

Computed Compute(const WindowInputs& inputs);

} // namespace tessarin
