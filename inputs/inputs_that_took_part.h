#pragma once
// The inputs that took part in a calculation, as a sheet lists them for a
// reader who never saw the form: grouped as the window groups them, each as
// its label, value and unit. The desktop's PDF sheet and the web page's
// printed sheet both list them from here.

#include <string>
#include <vector>

#include "window_inputs.h"

namespace tessarin {

// One input: "label: value unit". A count as the calculation reads it (a
// text that is not a count is 0), a list by its item, an edit as typed.
struct TookPartEntry {
    std::string label;
    std::string value;
    std::string unit;
};

struct TookPartGroup {
    std::string title;
    std::vector<TookPartEntry> entries;
};

// Every group, in the window's order: its count, if it has one, and while
// the group is open its sizes, or its total area in their place when its
// box is checked.
std::vector<TookPartGroup> InputsThatTookPart(const WindowInputs& inputs);

} // namespace tessarin
