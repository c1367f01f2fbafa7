#pragma once
// The inputs of the calculator window, as an estimate file holds them: every
// edit, count field, check box and drop-down list, by object name.

#include <QAnyStringView>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <variant>

#include "calculation.h"
#include "size_presets.h"

namespace tessarin {

enum class InputKind {
    Edit,  // a line edit: its text
    Count, // a count field: its text, read as a count when calculating
    Check, // a check box: checked or not
    List,  // a drop-down list: its selected index
};

// One input of the window with its start-up value (the value after the
// window's creation, presets copied), for a list its items, and the label
// and unit that the window shows beside it (a total area's label is its
// check box's text; a check box has none of its own).
struct InputSpec {
    const char* name;
    InputKind kind;
    const char* startText = "";           // Edit, Count
    bool startChecked = false;            // Check
    int startIndex = 0;                   // List
    std::span<const char* const> items{}; // List
    const char* label = "";
    const char* unit = "";
};

namespace input_items {
// A list's items: its first item, then the presets' names.
template <std::size_t N, class Preset>
constexpr std::array<const char*, N + 1> WithPresets(const std::array<Preset, N>& presets)
{
    std::array<const char*, N + 1> items{kOwnSizes};
    for (std::size_t i = 0; i < N; ++i)
        items[i + 1] = presets[i].name;
    return items;
}
inline constexpr auto kBrick = WithPresets(BlockPresetTable);
inline constexpr std::array<const char*, 5> kWallThickness{"0,5", "1", "1,5", "2", "2,5"};
inline constexpr std::array<const char*, 6> kSolutionThickness{"2", "5", "7", "10", "15", "20"};
inline constexpr std::array<const char*, 6> kMasonrymesh{"Каждый ряд",   "Через 1 ряд",  "Через 2 ряда",
                                                         "Через 3 ряда", "Через 4 ряда", "Через 5 рядов"};
inline constexpr auto kWindow = WithPresets(WindowPresetTable);
inline constexpr auto kDoor = WithPresets(DoorPresetTable);
} // namespace input_items

constexpr InputSpec EditInput(const char* name, const char* start, const char* label, const char* unit)
{
    return {name, InputKind::Edit, start, false, 0, {}, label, unit};
}
constexpr InputSpec CountInput(const char* name, const char* label)
{
    return {name, InputKind::Count, "0", false, 0, {}, label, "шт"};
}
constexpr InputSpec CheckInput(const char* name) { return {name, InputKind::Check}; }
constexpr InputSpec ListInput(const char* name, int start, std::span<const char* const> items, const char* label,
                              const char* unit = "")
{
    return {name, InputKind::List, "", false, start, items, label, unit};
}

inline constexpr char kTotalAreaLabel[] = "Ввести общую площадь";

// Every input of the window, in the order of the window's groups. The window
// tests check this table against the window itself.
inline constexpr std::array<InputSpec, 31> kWindowInputs{{
    EditInput("Edit_b", "7", "Длина строения", "м"),
    EditInput("Edit_a", "8", "Ширина строения", "м"),
    EditInput("Edit_h", "3", "Высота конструкции по углам", "м"),
    CheckInput("CheckBox_S"),
    EditInput("Edit_S", "0", kTotalAreaLabel, "м2"),

    ListInput("ComboBox_Brick", 1, input_items::kBrick, "Размеры"),
    EditInput("Edit_BrickLong", BlockPresetTable[0].length, "Длина", "мм"),
    EditInput("Edit_BrickWidth", BlockPresetTable[0].width, "Ширина", "мм"),
    EditInput("Edit_BrickHeight", BlockPresetTable[0].height, "Высота", "мм"),
    EditInput("Edit_BrickWeight", BlockPresetTable[0].weight, "Вес", "кг"),
    EditInput("Edit_BrickPrice", BlockPresetTable[0].price, "Цена", "р"),
    ListInput("ComboBox_WallThickness", 0, input_items::kWallThickness, "Толщина стен", "бл."),
    ListInput("ComboBox_SolutionThickness", 3, input_items::kSolutionThickness, "Толщина раствора в кладке", "мм"),
    ListInput("ComboBox_Masonrymesh", 5, input_items::kMasonrymesh, "Кладочная сетка"),

    CountInput("CSpinEdit_FrontCount", "Количество фронтонов"),
    EditInput("Edit_FrontWidth", "0", "Ширина фронтона", "м"),
    EditInput("Edit_FrontLong", "0", "Высота фронтона", "м"),
    CheckInput("CheckBox_FrontS"),
    EditInput("Edit_FrontS", "0", kTotalAreaLabel, "м2"),

    CountInput("CSpinEdit_WindowCount", "Количество окон"),
    ListInput("ComboBox_Window", 0, input_items::kWindow, "Размеры"),
    EditInput("Edit_WindowWidth", "0", "Ширина окна", "м"),
    EditInput("Edit_WindowHeight", "0", "Высота окна", "м"),
    CheckInput("CheckBox_WindowS"),
    EditInput("Edit_WindowS", "0", kTotalAreaLabel, "м2"),

    CountInput("CSpinEdit_DoorCount", "Количество дверей"),
    ListInput("ComboBox_Door", 0, input_items::kDoor, "Размеры"),
    EditInput("Edit_DoorWidth", "0", "Ширина двери", "м"),
    EditInput("Edit_DoorHeight", "0", "Высота двери", "м"),
    CheckInput("CheckBox_DoorS"),
    EditInput("Edit_DoorS", "0", kTotalAreaLabel, "м2"),
}};

// The window's groups of inputs: the group box, its title, and its inputs
// as a range of kWindowInputs. The window tests check titles, labels and
// units against the window itself.
struct InputGroup {
    const char* box;
    const char* title;
    std::size_t first;
    std::size_t count;
};
inline constexpr std::array<InputGroup, 5> kInputGroups{{
    {"GroupBox1", "Периметр ограждающих конструкций", 0, 5},
    {"GroupBox6", "Блок", 5, 9},
    {"GroupBox_Front", "Фронтоны", 14, 5},
    {"GroupBox_Window", "Оконные проемы", 19, 6},
    {"GroupBox_Door", "Дверные проемы", 25, 6},
}};

// The longest text a line edit of the window holds (Qt's default maximum).
inline constexpr int kMaxInputTextLength = 32767;

// Each opening group's count field and total-area check box.
struct OpeningControls {
    const char* count;
    const char* totalCheck;
};
inline constexpr std::array<OpeningControls, 3> kOpeningControls{{
    {"CSpinEdit_FrontCount", "CheckBox_FrontS"},
    {"CSpinEdit_WindowCount", "CheckBox_WindowS"},
    {"CSpinEdit_DoorCount", "CheckBox_DoorS"},
}};

// The position of an input in kWindowInputs, or -1.
int InputIndex(QAnyStringView name);

// A value of every input of the window: a text for edits and count fields,
// a bool for check boxes, an index for lists.
class WindowInputs {
public:
    using Value = std::variant<QString, bool, int>;

    // Every input at its start-up value.
    WindowInputs();

    const Value& value(std::size_t index) const { return values_[index]; }
    // The value must be of the input's kind.
    void set(std::size_t index, Value value) { values_[index] = std::move(value); }

    // By name; the name must be in kWindowInputs and of that kind.
    QString text(QAnyStringView name) const;
    bool checked(QAnyStringView name) const;
    int index(QAnyStringView name) const;
    // A count field's value as a calculation reads it: a text that is not a
    // count reads as 0.
    std::int32_t count(QAnyStringView name) const;

    bool operator==(const WindowInputs&) const = default;

private:
    std::array<Value, kWindowInputs.size()> values_;
};

// What a calculation started with Enter reads from a window holding these
// inputs: the edits' texts, the lists' item texts, count texts read without
// clamping (a text that is not a count reads as 0).
CalcInputs ToCalcInputs(const WindowInputs& inputs);

} // namespace tessarin
