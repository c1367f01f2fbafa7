#pragma once
// How the inputs behave as the window has them: which inputs are enabled
// for the values they hold, which groups are open, and what picking a
// preset writes. Every front end takes these rules from here.

#include <cstdint>
#include <string>
#include <vector>

#include "window_inputs.h"

namespace tessarin {

// Whether a group shows its sizes: a group with a count, only while the
// count is not 0 (negative counts included); a group without one, always.
bool IsOpen(const WindowInputs& inputs, Group group);

// Whether the input is enabled while the inputs hold these values: a total
// area's box while its group is open, the total area while the box is
// checked, the count while it is not, the sizes while the group is open and
// the box is not checked; every other input always.
bool IsEnabled(const WindowInputs& inputs, Input input);

// What picking an item of a list writes into the edits, in the order it
// writes them: a preset's sizes (a window's width first, a door's height
// first, the block's five edits); nothing for the first item, the user's own
// sizes, for an index outside the list, or for a list without presets.
struct PresetWrite {
    Input input;
    const char* text;
};
std::vector<PresetWrite> PresetWrites(Input list, int index);

// A count field's bounds. Typing may leave any text in the field, and Enter
// calculates with it as typed; leaving the field for another control puts
// a text that is not a count at 0 and a count outside the bounds at the
// nearer one.
inline constexpr std::int32_t kCountMin = 0;
inline constexpr std::int32_t kCountMax = 9999;
std::string CountTextOnLeaving(const std::string& text);

// Picks the item as a user does: the list's index, then what the preset
// writes.
void Pick(WindowInputs& inputs, Input list, int index);

} // namespace tessarin
