/*
 * Holds one value for each row of kWindowInputs, in an array indexed by the Input enum. Each value
 * starts as the row's start text, as unchecked, or as its start index. The file then turns these
 * values into the CalcInputs that Calculate reads. Counts go through ReadCountText, with 0 for an
 * unreadable text. A list's item is looked up in its row's items.
 */
#include "window_inputs.h"

#include "count_text.h"

namespace tessarin {

// A linear search on the table's name text. An unknown name gives no input rather than a default
// one.
std::optional<Input> FindInput(std::string_view name)
{
    for (const InputSpec& input : kWindowInputs) {
        if (name == input.name)
            return input.id;
    }
    return std::nullopt;
}

// Edits and count fields share the string alternative, so both start from startText. The
// alternative stored here is the one that text(), checked() and index() later ask for; asking for
// a different one makes std::get throw std::bad_variant_access.
WindowInputs::WindowInputs()
{
    for (const InputSpec& input : kWindowInputs) {
        switch (input.kind) {
        case InputKind::Edit:
        case InputKind::Count:
            set(input.id, std::string(input.startText));
            break;
        case InputKind::Check:
            set(input.id, false);
            break;
        case InputKind::List:
            set(input.id, input.startIndex);
            break;
        }
    }
}

// value_or(0) turns an empty or non-numeric text into a count of 0 rather than an error.
std::int32_t WindowInputs::count(Input input) const { return ReadCountText(text(input)).value_or(0); }

std::string WindowInputs::itemText(Input input) const
{
    const auto& items = RowOf(input).items;
    const int selected = index(input);
    // The signed index is tested for negative values before the cast, so -1 gives an empty text
    // instead of wrapping to a huge size_t. Index 4 in a 4-item list also gives an empty text.
    if (selected < 0 || static_cast<std::size_t>(selected) >= items.size())
        return {};
    return items[static_cast<std::size_t>(selected)];
}

// Every input is a case of the switch, so that an input added to the table
// and not given to the calculation is a compiler warning (-Wswitch), an
// error in the project's builds.
CalcInputs ToCalcInputs(const WindowInputs& inputs)
{
    CalcInputs in;
    for (const InputSpec& row : kWindowInputs) {
        const Input id = row.id;
        // Each table row is visited once, so each field is written from its own input. The wall
        // and joint thickness lists pass their item text, while the mesh list passes its raw
        // index.
        switch (id) {
        case Input::Edit_b:
            in.length = inputs.text(id);
            break;
        case Input::Edit_a:
            in.width = inputs.text(id);
            break;
        case Input::Edit_h:
            in.height = inputs.text(id);
            break;
        case Input::CheckBox_S:
            in.envelopeTotalMode = inputs.checked(id);
            break;
        case Input::Edit_S:
            in.totalArea = inputs.text(id);
            break;

        // The block list's preset stands in the block's edits, which are read.
        case Input::ComboBox_Brick:
            break;
        case Input::Edit_BrickLong:
            in.blockLength = inputs.text(id);
            break;
        case Input::Edit_BrickWidth:
            in.blockWidth = inputs.text(id);
            break;
        case Input::Edit_BrickHeight:
            in.blockHeight = inputs.text(id);
            break;
        case Input::Edit_BrickWeight:
            in.blockWeight = inputs.text(id);
            break;
        case Input::Edit_BrickPrice:
            in.blockPrice = inputs.text(id);
            break;
        case Input::ComboBox_WallThickness:
            in.wallThickness = inputs.itemText(id);
            break;
        case Input::ComboBox_SolutionThickness:
            in.jointThickness = inputs.itemText(id);
            break;
        case Input::ComboBox_Masonrymesh:
            in.meshIndex = inputs.index(id);
            break;

        case Input::CSpinEdit_FrontCount:
            // count() rather than text() is used here, so the calculation gets an integer: 0 for a
            // text that is not a count.
            in.gables.count = inputs.count(id);
            break;
        case Input::Edit_FrontWidth:
            in.gables.width = inputs.text(id);
            break;
        case Input::Edit_FrontLong:
            in.gables.height = inputs.text(id);
            break;
        case Input::CheckBox_FrontS:
            in.gables.totalChecked = inputs.checked(id);
            break;
        case Input::Edit_FrontS:
            in.gables.total = inputs.text(id);
            break;

        case Input::CSpinEdit_WindowCount:
            in.windows.count = inputs.count(id);
            break;
        // A window or door preset stands in the size edits, which are read.
        case Input::ComboBox_Window:
            break;
        case Input::Edit_WindowWidth:
            in.windows.width = inputs.text(id);
            break;
        case Input::Edit_WindowHeight:
            in.windows.height = inputs.text(id);
            break;
        case Input::CheckBox_WindowS:
            in.windows.totalChecked = inputs.checked(id);
            break;
        case Input::Edit_WindowS:
            in.windows.total = inputs.text(id);
            break;

        case Input::CSpinEdit_DoorCount:
            in.doors.count = inputs.count(id);
            break;
        // As with the window list, the door preset itself is not read; the door's sizes come from
        // its edits.
        case Input::ComboBox_Door:
            break;
        case Input::Edit_DoorWidth:
            in.doors.width = inputs.text(id);
            break;
        case Input::Edit_DoorHeight:
            in.doors.height = inputs.text(id);
            break;
        case Input::CheckBox_DoorS:
            in.doors.totalChecked = inputs.checked(id);
            break;
        case Input::Edit_DoorS:
            in.doors.total = inputs.text(id);
            break;
        }
    }
    return in;
}

} // namespace tessarin
