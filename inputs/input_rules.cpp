/*
 * Answers the window's questions about its inputs from the input table's rows: whether a group's
 * sizes show, whether an input is enabled, and what picking a list item or leaving a count field
 * changes. IsEnabled combines a row's role with its group's total-area box and, through IsOpen,
 * with the group's count. Pick feeds PresetWrites into a WindowInputs, so a preset's texts land in
 * the edits after the list's index is set.
 */
#include "input_rules.h"

#include <algorithm>

#include "count_text.h"

namespace tessarin {

bool IsOpen(const WindowInputs& inputs, Group group)
{
    // A group without a Role::Count row, such as the envelope, gets nullopt here and always counts
    // as open.
    const std::optional<Input> count = Member(group, Role::Count);
    return !count || inputs.count(*count) != 0;
}

bool IsEnabled(const WindowInputs& inputs, Input input)
{
    const InputSpec& row = RowOf(input);
    // In a group without a total-area box, such as the block group, total stays false.
    const std::optional<Input> check = Member(row.group, Role::TotalCheck);
    const bool total = check && inputs.checked(*check);
    switch (row.role) {
    case Role::Plain:
        return true;
    case Role::Count:
        return !total;
    case Role::Size:
        return IsOpen(inputs, row.group) && !total;
    case Role::TotalCheck:
        return IsOpen(inputs, row.group);
    case Role::Total:
        return total;
    }
    return true;
}

namespace {

template <std::size_t N, class Preset> const Preset* PresetAt(const std::array<Preset, N>& presets, int index)
{
    // Item 0 is the user's own sizes; item i is preset i - 1.
    if (index < 1 || index > static_cast<int>(N))
        return nullptr;
    // Index 1 maps to presets[0].
    return &presets[static_cast<std::size_t>(index - 1)];
}

} // namespace

std::vector<PresetWrite> PresetWrites(Input list, int index)
{
    switch (list) {
    case Input::ComboBox_Brick:
        if (const BlockPreset* preset = PresetAt(BlockPresetTable, index))
            return {{Input::Edit_BrickLong, preset->length},
                    {Input::Edit_BrickWidth, preset->width},
                    {Input::Edit_BrickHeight, preset->height},
                    {Input::Edit_BrickWeight, preset->weight},
                    {Input::Edit_BrickPrice, preset->price}};
        // A null preset, for index 0 or past the table's end, breaks out to the empty result.
        break;
    case Input::ComboBox_Window:
        if (const OpeningPreset* preset = PresetAt(WindowPresetTable, index))
            return {{Input::Edit_WindowWidth, preset->width}, {Input::Edit_WindowHeight, preset->height}};
        break;
    case Input::ComboBox_Door:
        if (const OpeningPreset* preset = PresetAt(DoorPresetTable, index))
            return {{Input::Edit_DoorHeight, preset->height}, {Input::Edit_DoorWidth, preset->width}};
        break;
    default:
        break;
    }
    return {};
}

std::string CountTextOnLeaving(const std::string& text)
{
    const std::optional<std::int32_t> count = ReadCountText(text);
    // Text that is not a count becomes kCountMin, "0".
    if (!count)
        return std::to_string(kCountMin);
    const std::int32_t clamped = std::clamp(*count, kCountMin, kCountMax);
    // In-bounds text comes back exactly as typed; a count of 12000 becomes "9999" and -5 becomes
    // "0".
    return clamped == *count ? text : std::to_string(clamped);
}

void Pick(WindowInputs& inputs, Input list, int index)
{
    inputs.set(list, index);
    for (const PresetWrite& write : PresetWrites(list, index))
        inputs.set(write.input, std::string(write.text));
}

} // namespace tessarin
