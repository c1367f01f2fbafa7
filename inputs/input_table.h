#pragma once
// The inputs of the calculator: every edit, count field, check box and
// drop-down list of the window, one row each, in the order of the window's
// groups. A row holds all that the program knows of its input: the
// control's name, kind, group and role in the group, the label and unit the
// window shows beside it, its start-up value, its hint, and for a list its
// items. The groups, the opening groups' members and the hints are read off
// this table; the window tests check it against the window's design.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "size_presets.h"

namespace tessarin {

// One value a row, in the table's order.
enum class Input {
    Edit_b,
    Edit_a,
    Edit_h,
    CheckBox_S,
    Edit_S,

    ComboBox_Brick,
    Edit_BrickLong,
    Edit_BrickWidth,
    Edit_BrickHeight,
    Edit_BrickWeight,
    Edit_BrickPrice,
    ComboBox_WallThickness,
    ComboBox_SolutionThickness,
    ComboBox_Masonrymesh,

    CSpinEdit_FrontCount,
    Edit_FrontWidth,
    Edit_FrontLong,
    CheckBox_FrontS,
    Edit_FrontS,

    CSpinEdit_WindowCount,
    ComboBox_Window,
    Edit_WindowWidth,
    Edit_WindowHeight,
    CheckBox_WindowS,
    Edit_WindowS,

    CSpinEdit_DoorCount,
    ComboBox_Door,
    Edit_DoorWidth,
    Edit_DoorHeight,
    CheckBox_DoorS,
    Edit_DoorS,
};

enum class InputKind {
    Edit,  // a line edit: its text
    Count, // a count field: its text, read as a count when calculating
    Check, // a check box: checked or not
    List,  // a drop-down list: its selected index
};

// The window's groups, top-down.
enum class Group { Envelope, Block, Gables, Windows, Doors };

// What an input does in its group, which decides when it is enabled.
enum class Role {
    Plain,      // always enabled
    Count,      // the group's count: any count but 0 opens the group's sizes
    Size,       // a size or size list, which a total area replaces
    TotalCheck, // puts the total area in place of the sizes (and the count)
    Total,      // the total area
};

struct InputSpec {
    Input id;
    const char* name; // the control's object name, also the estimate file's key
    InputKind kind;
    Group group;
    Role role;
    const char* label = ""; // a total area's label is its check box's text; a check box has none
    const char* unit = "";
    const char* startText = "";           // Edit, Count
    int startIndex = 0;                   // List
    std::span<const char* const> items{}; // List
    const char* hint = "";                // set at run time; a line feed starts a new line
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

namespace input_rows {
constexpr InputSpec Edit(Input id, const char* name, Group group, Role role, const char* start, const char* label,
                         const char* unit, const char* hint = "")
{
    return {id, name, InputKind::Edit, group, role, label, unit, start, 0, {}, hint};
}
constexpr InputSpec Count(Input id, const char* name, Group group, const char* label, const char* hint)
{
    return {id, name, InputKind::Count, group, Role::Count, label, "шт", "0", 0, {}, hint};
}
constexpr InputSpec Check(Input id, const char* name, Group group)
{
    return {id, name, InputKind::Check, group, Role::TotalCheck};
}
constexpr InputSpec List(Input id, const char* name, Group group, Role role, int start,
                         std::span<const char* const> items, const char* label, const char* unit = "",
                         const char* hint = "")
{
    return {id, name, InputKind::List, group, role, label, unit, "", start, items, hint};
}

inline constexpr char kTotalArea[] = "Ввести общую площадь";
} // namespace input_rows

// Every input of the window, in the order of the window's groups.
inline constexpr auto kWindowInputs = [] {
    using namespace input_rows;
    using enum Input;
    using enum Group;
    using R = Role;
    return std::array{
        Edit(Edit_b, "Edit_b", Envelope, R::Size, "7", "Длина строения", "м",
             "Введите параметр длина строения (по наружной стороне стены).\n"
             "Единицы измерения — метры."),
        Edit(Edit_a, "Edit_a", Envelope, R::Size, "8", "Ширина строения", "м",
             "Введите параметр ширина строения (по наружной стороне стены).\n"
             "Единицы измерения — метры."),
        Edit(
            Edit_h, "Edit_h", Envelope, R::Size, "3", "Высота конструкции по углам", "м",
            "Введите параметр высота конструкции по углам.\n"
            "В случае если высота стен разная, укажите среднюю высоту (сложите высоты стен и поделите на их количество).\n"
            "Единицы измерения — метры."),
        Check(CheckBox_S, "CheckBox_S", Envelope),
        Edit(Edit_S, "Edit_S", Envelope, R::Total, "0", kTotalArea, "м2"),

        List(ComboBox_Brick, "ComboBox_Brick", Block, R::Plain, 1, input_items::kBrick, "Размеры"),
        Edit(Edit_BrickLong, "Edit_BrickLong", Block, R::Plain, BlockPresetTable[0].length, "Длина", "мм"),
        Edit(Edit_BrickWidth, "Edit_BrickWidth", Block, R::Plain, BlockPresetTable[0].width, "Ширина", "мм"),
        Edit(Edit_BrickHeight, "Edit_BrickHeight", Block, R::Plain, BlockPresetTable[0].height, "Высота", "мм"),
        Edit(Edit_BrickWeight, "Edit_BrickWeight", Block, R::Plain, BlockPresetTable[0].weight, "Вес", "кг"),
        Edit(Edit_BrickPrice, "Edit_BrickPrice", Block, R::Plain, BlockPresetTable[0].price, "Цена", "р"),
        List(ComboBox_WallThickness, "ComboBox_WallThickness", Block, R::Plain, 0, input_items::kWallThickness,
             "Толщина стен", "бл."),
        List(ComboBox_SolutionThickness, "ComboBox_SolutionThickness", Block, R::Plain, 3,
             input_items::kSolutionThickness, "Толщина раствора в кладке", "мм",
             "Выберите толщину раствора в кладке.\n"
             "Зависти от геометрии блока (на сколько он ровный) и вида кладки."),
        List(ComboBox_Masonrymesh, "ComboBox_Masonrymesh", Block, R::Plain, 5, input_items::kMasonrymesh,
             "Кладочная сетка", "",
             "Кладочная сетка необходима для усиления несущей способности стены.\n"
             "Не обязательный параметр.\n"
             "По умолчнанию расчитывается через каждые 5 рядов."),

        Count(
            CSpinEdit_FrontCount, "CSpinEdit_FrontCount", Gables, "Количество фронтонов",
            "При желании учесть фронтоны введите их количестово, если фронтоны учитывать не надо, оставьте значение \"0\"."),
        Edit(Edit_FrontWidth, "Edit_FrontWidth", Gables, R::Size, "0", "Ширина фронтона", "м",
             "Введите параметр ширина фронтона.\n"
             "Единицы измерения — метры."),
        Edit(Edit_FrontLong, "Edit_FrontLong", Gables, R::Size, "0", "Высота фронтона", "м",
             "Введите параметр длина фронтона.\n"
             "Единицы измерения — метры."),
        Check(CheckBox_FrontS, "CheckBox_FrontS", Gables),
        Edit(Edit_FrontS, "Edit_FrontS", Gables, R::Total, "0", kTotalArea, "м2"),

        Count(CSpinEdit_WindowCount, "CSpinEdit_WindowCount", Windows, "Количество окон",
              "При желании учесть окна введите их количестово, если окна учитывать не надо, оставьте значение \"0\"."),
        List(ComboBox_Window, "ComboBox_Window", Windows, R::Size, 0, input_items::kWindow, "Размеры", "",
             "Выберете размеры окон.\n"
             "Если необходимых размеров нет, введите свои значения ниже.\n"
             "Единицы измерения — метры."),
        Edit(Edit_WindowWidth, "Edit_WindowWidth", Windows, R::Size, "0", "Ширина окна", "м"),
        Edit(Edit_WindowHeight, "Edit_WindowHeight", Windows, R::Size, "0", "Высота окна", "м"),
        Check(CheckBox_WindowS, "CheckBox_WindowS", Windows),
        Edit(Edit_WindowS, "Edit_WindowS", Windows, R::Total, "0", kTotalArea, "м2"),

        Count(
            CSpinEdit_DoorCount, "CSpinEdit_DoorCount", Doors, "Количество дверей",
            "При желании учесть дверные проемы введите их количестово, если дверные проемы учитывать не надо, оставьте значение \"0\"."),
        List(ComboBox_Door, "ComboBox_Door", Doors, R::Size, 0, input_items::kDoor, "Размеры", "",
             "Выберете размеры дверных проемов.\n"
             "Если необходимых размеров нет, введите свои значения ниже.\n"
             "Единицы измерения — метры."),
        Edit(Edit_DoorWidth, "Edit_DoorWidth", Doors, R::Size, "0", "Ширина двери", "м"),
        Edit(Edit_DoorHeight, "Edit_DoorHeight", Doors, R::Size, "0", "Высота двери", "м"),
        Check(CheckBox_DoorS, "CheckBox_DoorS", Doors),
        Edit(Edit_DoorS, "Edit_DoorS", Doors, R::Total, "0", kTotalArea, "м2"),
    };
}();

inline constexpr std::size_t kInputCount = kWindowInputs.size();

constexpr const InputSpec& RowOf(Input input) { return kWindowInputs[static_cast<std::size_t>(input)]; }

// The input a control's name names, if any.
std::optional<Input> FindInput(std::string_view name);

// The longest text a line edit of the window holds (Qt's default maximum).
inline constexpr int kMaxInputTextLength = 32767;

// The window's groups: the group box, its title, and its inputs as a range
// of the table, read off the rows.
struct InputGroup {
    Group id;
    const char* box;
    const char* title;
    std::size_t first = 0;
    std::size_t count = 0;
    constexpr std::span<const InputSpec> Inputs() const { return std::span(kWindowInputs).subspan(first, count); }
};

inline constexpr auto kInputGroups = [] {
    std::array<InputGroup, 5> groups{{
        {Group::Envelope, "GroupBox1", "Периметр ограждающих конструкций"},
        {Group::Block, "GroupBox6", "Блок"},
        {Group::Gables, "GroupBox_Front", "Фронтоны"},
        {Group::Windows, "GroupBox_Window", "Оконные проемы"},
        {Group::Doors, "GroupBox_Door", "Дверные проемы"},
    }};
    for (InputGroup& group : groups) {
        std::size_t i = 0;
        while (i < kWindowInputs.size() && kWindowInputs[i].group != group.id)
            ++i;
        group.first = i;
        while (i < kWindowInputs.size() && kWindowInputs[i].group == group.id)
            ++i;
        group.count = i - group.first;
    }
    return groups;
}();

constexpr const InputGroup& GroupOf(Group group) { return kInputGroups[static_cast<std::size_t>(group)]; }

// The group's first input of the role, if it has one: its count, its total
// area's check box, its total area.
constexpr std::optional<Input> Member(Group group, Role role)
{
    for (const InputSpec& input : GroupOf(group).Inputs()) {
        if (input.role == role)
            return input.id;
    }
    return std::nullopt;
}

namespace input_table_checks {
// Each row stands where its enum value says, each group's rows stand
// together and in the order of the groups, and a group with a total area
// has exactly one box and one area; a row missing, added or moved fails here.
constexpr bool RowsInOrder()
{
    for (std::size_t i = 0; i < kWindowInputs.size(); ++i) {
        if (static_cast<std::size_t>(kWindowInputs[i].id) != i)
            return false;
    }
    return static_cast<std::size_t>(Input::Edit_DoorS) + 1 == kWindowInputs.size();
}
constexpr bool GroupsWhole()
{
    std::size_t next = 0;
    for (std::size_t g = 0; g < kInputGroups.size(); ++g) {
        const InputGroup& group = kInputGroups[g];
        if (static_cast<std::size_t>(group.id) != g || group.first != next || group.count == 0)
            return false;
        next += group.count;
        int checks = 0;
        int totals = 0;
        int counts = 0;
        for (const InputSpec& input : group.Inputs()) {
            checks += input.role == Role::TotalCheck ? 1 : 0;
            totals += input.role == Role::Total ? 1 : 0;
            counts += input.role == Role::Count ? 1 : 0;
            if ((input.role == Role::TotalCheck) != (input.kind == InputKind::Check) ||
                (input.role == Role::Count) != (input.kind == InputKind::Count))
                return false;
        }
        if (checks != totals || checks > 1 || counts > 1)
            return false;
    }
    return next == kWindowInputs.size();
}
static_assert(RowsInOrder(), "a row of kWindowInputs is missing, added or out of the enum's order");
static_assert(GroupsWhole(), "kWindowInputs: a group's rows are apart, out of order, or its roles do not pair up");
} // namespace input_table_checks

} // namespace tessarin
