/*
 * Holds one value for each window input, in an array whose positions match kWindowInputs, and
 * turns those values into a calculation's inputs. The constructor gives each slot its spec's start
 * value, picked by kind. Lookups by name search kWindowInputs one entry at a time. The named
 * getters throw std::logic_error for a name not in the table, and std::get throws for a value of
 * another kind. ToCalcInputs passes edits on as text, lists as their item text, and count fields
 * through count().
 */
#include "window_inputs.h"

#include <stdexcept>

#include "count_text.h"

namespace tessarin {

namespace {

// Unlike InputIndex, an unknown name throws here instead of giving -1, so each getter fails loudly
// on a wrong name.
std::size_t IndexOf(QAnyStringView name)
{
    const int index = InputIndex(name);
    if (index < 0)
        throw std::logic_error("not an input of the window: " + name.toString().toStdString());
    return static_cast<std::size_t>(index);
}

} // namespace

int InputIndex(QAnyStringView name)
{
    // Compares the whole name against each entry's name read as Latin-1, and returns the first
    // match.
    for (std::size_t i = 0; i < kWindowInputs.size(); ++i) {
        if (QAnyStringView::compare(name, QLatin1String(kWindowInputs[i].name)) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

WindowInputs::WindowInputs()
{
    for (std::size_t i = 0; i < kWindowInputs.size(); ++i) {
        const InputSpec& input = kWindowInputs[i];
        switch (input.kind) {
        case InputKind::Edit:
        case InputKind::Count:
            // Count fields store text too, such as "0". They are read as numbers only by count().
            values_[i] = QString::fromUtf8(input.startText);
            break;
        case InputKind::Check:
            values_[i] = input.startChecked;
            break;
        case InputKind::List:
            values_[i] = input.startIndex;
            break;
        }
    }
}

QString WindowInputs::text(QAnyStringView name) const { return std::get<QString>(values_[IndexOf(name)]); }
bool WindowInputs::checked(QAnyStringView name) const { return std::get<bool>(values_[IndexOf(name)]); }
int WindowInputs::index(QAnyStringView name) const { return std::get<int>(values_[IndexOf(name)]); }
std::int32_t WindowInputs::count(QAnyStringView name) const
{
    // A text that ReadCountText does not read as a count, such as "abc", gives 0 instead of
    // failing.
    return ReadCountText(text(name).toStdString()).value_or(0);
}

namespace {

std::string Text(const WindowInputs& inputs, const char* name)
{
    return inputs.text(QLatin1String(name)).toStdString();
}

std::string ItemText(const WindowInputs& inputs, const char* name)
{
    const InputSpec& input = kWindowInputs[IndexOf(QLatin1String(name))];
    const int index = inputs.index(QLatin1String(name));
    // An index outside the items, such as -1 for no selection, gives an empty text instead of
    // throwing.
    if (index < 0 || static_cast<std::size_t>(index) >= input.items.size())
        return {};
    return input.items[static_cast<std::size_t>(index)];
}

std::int32_t Count(const WindowInputs& inputs, const char* name) { return inputs.count(QLatin1String(name)); }

bool Checked(const WindowInputs& inputs, const char* name) { return inputs.checked(QLatin1String(name)); }

} // namespace

CalcInputs ToCalcInputs(const WindowInputs& inputs)
{
    CalcInputs in;
    in.length = Text(inputs, "Edit_b");
    in.width = Text(inputs, "Edit_a");
    in.height = Text(inputs, "Edit_h");
    in.totalArea = Text(inputs, "Edit_S");
    in.envelopeTotalMode = Checked(inputs, "CheckBox_S");

    in.gables = {Count(inputs, "CSpinEdit_FrontCount"), Text(inputs, "Edit_FrontWidth"), Text(inputs, "Edit_FrontLong"),
                 Text(inputs, "Edit_FrontS"), Checked(inputs, "CheckBox_FrontS")};
    in.windows = {Count(inputs, "CSpinEdit_WindowCount"), Text(inputs, "Edit_WindowWidth"),
                  Text(inputs, "Edit_WindowHeight"), Text(inputs, "Edit_WindowS"), Checked(inputs, "CheckBox_WindowS")};
    in.doors = {Count(inputs, "CSpinEdit_DoorCount"), Text(inputs, "Edit_DoorWidth"), Text(inputs, "Edit_DoorHeight"),
                Text(inputs, "Edit_DoorS"), Checked(inputs, "CheckBox_DoorS")};

    // The item's text is passed on, not its index: index 0 of the wall list passes "0,5".
    in.wallThickness = ItemText(inputs, "ComboBox_WallThickness");
    in.jointThickness = ItemText(inputs, "ComboBox_SolutionThickness");
    in.blockLength = Text(inputs, "Edit_BrickLong");
    in.blockWidth = Text(inputs, "Edit_BrickWidth");
    in.blockHeight = Text(inputs, "Edit_BrickHeight");
    in.blockWeight = Text(inputs, "Edit_BrickWeight");
    in.blockPrice = Text(inputs, "Edit_BrickPrice");
    // The mesh list alone passes its raw index, which may be -1 or lie beyond its items.
    in.meshIndex = inputs.index(QLatin1String("ComboBox_Masonrymesh"));
    return in;
}

} // namespace tessarin
