/*
 * Reads and writes the estimate file, a JSON object with "format", "version" and "inputs".
 * ReadEstimateBytes passes the bytes to ReadRoot, which checks size, JSON syntax, format, version
 * and the top-level keys, then reads "inputs" through ReadInputsObject and CheckOpeningGroups.
 * Each problem is thrown as an Exception through Fail and stops the read at once;
 * ReadEstimateBytes puts the file name in front of the message. WriteEstimateText writes every
 * input indented with keys in byte order, while AppendInputsObject writes a compact object in the
 * table's order; both format values through AppendInputValue.
 */
#include "estimate_json.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "exception.h"

namespace tessarin {

namespace {

// Files must carry this marker, and files with a greater version are refused; the writer stamps
// both values.
constexpr char kEstimateFormat[] = "tessarin-estimate";
constexpr int kEstimateVersion = 1;

[[noreturn]] void Fail(const std::string& problem) { throw Exception(problem); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The expected JSON type for a wrong-type message: Edit and Count want a string, Check a boolean,
// List an integer index.
const char* KindName(InputKind kind)
{
    switch (kind) {
    case InputKind::Edit:
    case InputKind::Count:
        return "строка";
    case InputKind::Check:
        return "true или false";
    case InputKind::List:
        return "целое число";
    }
    return "";
}

// A name from the file as a message shows it: control characters as \uXXXX
// (a NUL would end the message), and a long name cut short, counted in
// UTF-16 units as the desktop counts.
std::string Shown(const std::u16string& name)
{
    constexpr std::size_t kLongest = 80;
    static constexpr char kHex[] = "0123456789abcdef";
    std::u16string shown;
    for (const char16_t c : std::u16string_view(name).substr(0, kLongest)) {
        if (c < 0x20 || c == 0x7F) {
            shown += u"\\u00";
            shown += static_cast<char16_t>(kHex[c >> 4U]);
            shown += static_cast<char16_t>(kHex[c & 0xFU]);
        } else {
            shown += c;
        }
    }
    // An 81-unit name shows as its first 80 units plus one ellipsis.
    if (name.size() > kLongest)
        shown += u'\u2026';
    return ToUtf8(shown);
}

// A JSON number that is a whole number in int's range.
std::optional<int> WholeNumber(const JsonValue* value)
{
    if (value == nullptr || value->type != JsonValue::Type::Number)
        return std::nullopt;
    const double number = value->number;
    // Refuses fractions and values outside int, e.g. 2.5 or 3e9; -0.0 passes and becomes 0.
    if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

WindowInputs::Value ReadInput(const InputSpec& input, const JsonValue& value)
{
    const std::string name = input.name;
    const auto wrongType = [&] { Fail("значение " + Quoted(name) + " должно быть: " + KindName(input.kind)); };
    switch (input.kind) {
    case InputKind::Edit:
    case InputKind::Count:
        if (value.type != JsonValue::Type::String)
            wrongType();
        // The limit is counted in UTF-16 units of the parsed text, before it becomes UTF-8.
        if (value.text.size() > static_cast<std::size_t>(kMaxInputTextLength))
            Fail("текст " + Quoted(name) + " длиннее " + std::to_string(kMaxInputTextLength) + " знаков");
        return ToUtf8(value.text);
    case InputKind::Check:
        if (value.type != JsonValue::Type::Bool)
            wrongType();
        return value.boolean;
    case InputKind::List: {
        const std::optional<int> index = WholeNumber(&value);
        if (!index)
            wrongType();
        const auto count = static_cast<int>(input.items.size());
        // An index must lie in 0..count-1; with 3 items, 3 is refused and the message gives 0 to
        // 2.
        if (*index < 0 || *index >= count)
            Fail("в списке " + Quoted(name) + " нет пункта " + std::to_string(*index) + " (пункты от 0 до " +
                 std::to_string(count - 1) + ")");
        return *index;
    }
    }
    return {};
}

WindowInputs ReadRoot(std::string_view bytes)
{
    // Checked before parsing, so an oversized file is never parsed.
    if (bytes.size() > kMaxEstimateBytes)
        Fail("файл больше 1 МиБ");
    const JsonParseResult parsed = ParseJson(bytes);
    if (parsed.error != JsonError::None)
        Fail(std::string("это не JSON (") + JsonErrorText(parsed.error) + ", позиция " + std::to_string(parsed.offset) +
             ")");
    const JsonValue& root = parsed.value;
    if (root.type != JsonValue::Type::Object)
        Fail("это не расчет Tessarin");

    const JsonValue* format = root.Find(u"format");
    if (format == nullptr || format->type != JsonValue::Type::String || format->text != ToUtf16(kEstimateFormat))
        Fail(std::string("это не расчет Tessarin (\"format\" не \"") + kEstimateFormat + "\")");
    const std::optional<int> version = WholeNumber(root.Find(u"version"));
    // A missing or fractional version, or one below 1, fails here; a version above
    // kEstimateVersion fails next with both numbers in the message.
    if (!version || *version < 1)
        Fail("\"version\" должно быть целым числом от 1");
    if (*version > kEstimateVersion)
        Fail("расчет сохранен более новой версией программы (версия файла " + std::to_string(*version) +
             ", эта программа читает версию " + std::to_string(kEstimateVersion) + ")");
    // Runs after the format and version checks, so a file of another format or a newer version is
    // reported as such rather than for an unknown key.
    for (const JsonMember& member : root.members) {
        if (member.key != u"format" && member.key != u"version" && member.key != u"inputs")
            Fail("неизвестное поле " + Quoted(Shown(member.key)));
    }

    const JsonValue* inputs = root.Find(u"inputs");
    if (inputs == nullptr || inputs->type != JsonValue::Type::Object)
        Fail("\"inputs\" должно быть объектом");
    // Each value's type and range are checked before the group rule, which reads them as already
    // typed.
    WindowInputs read = ReadInputsObject(*inputs);
    CheckOpeningGroups(read);
    return read;
}

} // namespace

WindowInputs ReadInputsObject(const JsonValue& object)
{
    WindowInputs inputs;
    // The parser has already sorted the members and kept only the last of repeated keys, so a
    // repeated input takes its last value; an input not in the object keeps the value of a default
    // WindowInputs.
    for (const JsonMember& member : object.members) {
        const std::optional<Input> input = FindInput(ToUtf8(member.key));
        if (!input)
            Fail("неизвестное поле ввода " + Quoted(Shown(member.key)));
        inputs.set(*input, ReadInput(RowOf(*input), member.value));
    }
    return inputs;
}

// A total-area check box is disabled while its group's count is 0, and so
// is the count field while the box is checked: the window can never get
// into that state, and a window put into it could not leave it.
void CheckOpeningGroups(const WindowInputs& inputs)
{
    for (const InputGroup& group : kInputGroups) {
        // A group is checked only when it has both a total-area check box and a count.
        const std::optional<Input> check = Member(group.id, Role::TotalCheck);
        const std::optional<Input> count = Member(group.id, Role::Count);
        if (check && count && inputs.checked(*check) && inputs.count(*count) == 0)
            Fail(Quoted(RowOf(*check).name) + " отмечен, а количество " + Quoted(RowOf(*count).name) + " равно 0");
    }
}

WindowInputs ReadEstimateBytes(std::string_view bytes, const std::string& fileName)
{
    // Only Exception is caught and thrown again with the file name; other exceptions pass through
    // unchanged.
    try {
        return ReadRoot(bytes);
    } catch (const Exception& error) {
        throw Exception("Файл " + Quoted(fileName) + ": " + error.message());
    }
}

void AppendInputValue(std::string& out, const WindowInputs::Value& value)
{
    // A text goes through JSON escaping, a bool as a literal and an int in decimal.
    if (const auto* text = std::get_if<std::string>(&value))
        AppendJsonString(out, *text);
    else if (const auto* checked = std::get_if<bool>(&value))
        out += *checked ? "true" : "false";
    else
        out += std::to_string(std::get<int>(value));
}

std::string WriteEstimateText(const WindowInputs& inputs)
{
    // The desktop's JSON writer puts every object's keys in order and
    // indents by four spaces.
    std::vector<const InputSpec*> rows;
    for (const InputSpec& input : kWindowInputs)
        rows.push_back(&input);
    // strcmp orders the names bytewise, and "format", "inputs", "version" are themselves in that
    // order, so every object's keys come out sorted.
    std::sort(rows.begin(), rows.end(),
              [](const InputSpec* a, const InputSpec* b) { return std::strcmp(a->name, b->name) < 0; });
    std::string text = "{\n    \"format\": ";
    AppendJsonString(text, kEstimateFormat);
    text += ",\n    \"inputs\": {\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        text += "        ";
        AppendJsonString(text, rows[i]->name);
        text += ": ";
        AppendInputValue(text, inputs.value(rows[i]->id));
        // A comma follows each row except the last.
        text += i + 1 < rows.size() ? ",\n" : "\n";
    }
    text += "    },\n    \"version\": " + std::to_string(kEstimateVersion) + "\n}\n";
    return text;
}

void AppendInputsObject(std::string& out, const WindowInputs& inputs)
{
    out += '{';
    for (const InputSpec& input : kWindowInputs) {
        // The opening brace is the last character only before the first member, so no comma is put
        // ahead of it.
        if (out.back() != '{')
            out += ',';
        AppendJsonString(out, input.name);
        out += ':';
        AppendInputValue(out, inputs.value(input.id));
    }
    out += '}';
}

} // namespace tessarin
