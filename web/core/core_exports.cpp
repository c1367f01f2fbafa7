// The web page's way into the core: C functions that take and give UTF-8
// JSON. A request is a buffer and its length (the caller's malloc); the
// answer is a NUL-terminated buffer from malloc, which the caller frees:
// {"result": ...} or {"error": "..."}, or a null pointer when not even
// that could be allocated. Every exception is caught here: none may unwind
// into the page's JavaScript.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "block_section.h"
#include "count_text.h"
#include "estimate_json.h"
#include "exception.h"
#include "input_rules.h"
#include "inputs_that_took_part.h"
#include "json_document.h"
#include "last_calculation.h"
#include "wall_drawing.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
// Kept by the linker and exported to the page.
#define TESSARIN_WEB_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define TESSARIN_WEB_EXPORT extern "C"
#endif

namespace tessarin {

namespace {

char* Answer(const std::string& json)
{
    auto* buffer = static_cast<char*>(std::malloc(json.size() + 1));
    if (buffer != nullptr)
        std::memcpy(buffer, json.c_str(), json.size() + 1);
    return buffer;
}

char* Error(std::string_view message) noexcept
{
    try {
        std::string json = "{\"error\":";
        AppendJsonString(json, message);
        json += '}';
        return Answer(json);
    } catch (...) {
        // Not even the message fits: the caller takes a null pointer as that.
        return nullptr;
    }
}

// Runs the body, which appends the result's JSON, and wraps what it gives
// or throws.
template <class Body> char* Answered(Body body) noexcept
{
    try {
        std::string json = "{\"result\":";
        body(json);
        json += '}';
        return Answer(json);
    } catch (const Exception& error) {
        return Error(error.message());
    } catch (const std::bad_alloc&) {
        return Error("нет памяти");
    } catch (const std::exception& error) {
        return Error(error.what());
    } catch (...) {
        return Error("неизвестная ошибка");
    }
}

// A request's JSON; its own problems are named as the request's.
JsonValue Request(const char* bytes, std::size_t length)
{
    const JsonParseResult parsed = ParseJson(std::string_view(bytes, bytes == nullptr ? 0 : length));
    if (parsed.error != JsonError::None)
        throw Exception(std::string("Запрос: это не JSON (") + JsonErrorText(parsed.error) + ", позиция " +
                        std::to_string(parsed.offset) + ")");
    return parsed.value;
}

const JsonValue& Field(const JsonValue& request, std::u16string_view name, JsonValue::Type type)
{
    const JsonValue* value = request.Find(name);
    if (value == nullptr || value->type != type)
        throw Exception("Запрос: нет поля \"" + ToUtf8(name) + "\" нужного типа");
    return *value;
}

WindowInputs RequestInputs(const char* bytes, std::size_t length)
{
    try {
        return ReadInputsObject(Field(Request(bytes, length), u"inputs", JsonValue::Type::Object));
    } catch (const Exception& error) {
        const std::string& message = error.message();
        throw Exception(message.rfind("Запрос", 0) == 0 ? message : "Запрос: " + message);
    }
}

const char* KindName(InputKind kind)
{
    switch (kind) {
    case InputKind::Edit:
        return "Edit";
    case InputKind::Count:
        return "Count";
    case InputKind::Check:
        return "Check";
    case InputKind::List:
        return "List";
    }
    return "";
}

const char* GroupName(Group group)
{
    switch (group) {
    case Group::Envelope:
        return "Envelope";
    case Group::Block:
        return "Block";
    case Group::Gables:
        return "Gables";
    case Group::Windows:
        return "Windows";
    case Group::Doors:
        return "Doors";
    }
    return "";
}

const char* RoleName(Role role)
{
    switch (role) {
    case Role::Plain:
        return "Plain";
    case Role::Count:
        return "Count";
    case Role::Size:
        return "Size";
    case Role::TotalCheck:
        return "TotalCheck";
    case Role::Total:
        return "Total";
    }
    return "";
}

const char* FaultKindName(FaultKind kind)
{
    switch (kind) {
    case FaultKind::ZeroDivide:
        return "ZeroDivide";
    case FaultKind::InvalidOp:
        return "InvalidOp";
    case FaultKind::Overflow:
        return "Overflow";
    }
    return "";
}

void AppendField(std::string& out, const char* name, std::string_view text)
{
    AppendJsonString(out, name);
    out += ':';
    AppendJsonString(out, text);
}

void AppendFault(std::string& out, const std::optional<Fault>& fault)
{
    if (!fault) {
        out += "null";
        return;
    }
    out += '{';
    AppendField(out, "kind", FaultKindName(fault->kind));
    out += ',';
    AppendField(out, "message", fault->message);
    out += '}';
}

void AppendTable(std::string& out)
{
    const WindowInputs start;
    out += "{\"inputs\":[";
    for (const InputSpec& input : kWindowInputs) {
        if (out.back() != '[')
            out += ',';
        out += '{';
        AppendField(out, "name", input.name);
        out += ',';
        AppendField(out, "kind", KindName(input.kind));
        out += ',';
        AppendField(out, "group", GroupName(input.group));
        out += ',';
        AppendField(out, "role", RoleName(input.role));
        out += ',';
        AppendField(out, "label", input.label);
        out += ',';
        AppendField(out, "unit", input.unit);
        out += ",\"start\":";
        AppendInputValue(out, start.value(input.id));
        out += ',';
        AppendField(out, "hint", input.hint);
        out += ",\"items\":[";
        for (const char* item : input.items) {
            if (out.back() != '[')
                out += ',';
            AppendJsonString(out, item);
        }
        out += "]}";
    }
    out += "],\"groups\":[";
    for (const InputGroup& group : kInputGroups) {
        if (out.back() != '[')
            out += ',';
        out += '{';
        AppendField(out, "id", GroupName(group.id));
        out += ',';
        AppendField(out, "box", group.box);
        out += ',';
        AppendField(out, "title", group.title);
        out += ",\"inputs\":[";
        for (const InputSpec& input : group.Inputs()) {
            if (out.back() != '[')
                out += ',';
            AppendJsonString(out, input.name);
        }
        out += "]}";
    }
    out += "],\"countBounds\":{\"min\":" + std::to_string(kCountMin) + ",\"max\":" + std::to_string(kCountMax) +
           "},\"maxTextLength\":" + std::to_string(kMaxInputTextLength) + '}';
}

void AppendPresets(std::string& out)
{
    out += '{';
    for (const InputSpec& input : kWindowInputs) {
        if (input.kind != InputKind::List)
            continue;
        if (out.back() != '{')
            out += ',';
        AppendJsonString(out, input.name);
        out += ":[";
        for (std::size_t index = 0; index < input.items.size(); ++index) {
            out += index == 0 ? "[" : ",[";
            for (const PresetWrite& write : PresetWrites(input.id, static_cast<int>(index))) {
                if (out.back() != '[')
                    out += ',';
                out += '{';
                AppendField(out, "input", RowOf(write.input).name);
                out += ',';
                AppendField(out, "text", write.text);
                out += '}';
            }
            out += ']';
        }
        out += ']';
    }
    out += '}';
}

void AppendRules(std::string& out, const WindowInputs& inputs)
{
    out += "{\"enabled\":{";
    for (const InputSpec& input : kWindowInputs) {
        if (out.back() != '{')
            out += ',';
        AppendJsonString(out, input.name);
        out += IsEnabled(inputs, input.id) ? ":true" : ":false";
    }
    out += "},\"open\":{";
    for (const InputGroup& group : kInputGroups) {
        if (out.back() != '{')
            out += ',';
        AppendJsonString(out, group.box);
        out += IsOpen(inputs, group.id) ? ":true" : ":false";
    }
    out += "}}";
}

void AppendComputed(std::string& out, const Computed& computed)
{
    out += "{\"shown\":";
    if (computed.shown) {
        out += "{\"inputs\":";
        AppendInputsObject(out, computed.shown->inputs);
        out += ",\"lines\":[";
        for (const std::string& line : computed.shown->lines) {
            if (out.back() != '[')
                out += ',';
            AppendJsonString(out, line);
        }
        out += "],\"fault\":";
        AppendFault(out, computed.shown->fault);
        out += '}';
    } else {
        out += "null";
    }
    out += ",\"fault\":";
    AppendFault(out, computed.fault);
    out += '}';
}

// The printed sheet's parts that the page does not know: the inputs that
// took part, grouped, and which report lines are the sums a seller quotes.
void AppendNumber(std::string& out, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", std::isfinite(value) ? value : 0.0);
    out += text;
}

void AppendPoint(std::string& out, const Point& point)
{
    out += '[';
    AppendNumber(out, point.x);
    out += ',';
    AppendNumber(out, point.y);
    out += ']';
}

const char* ShapeKindName(ShapeKind kind)
{
    switch (kind) {
    case ShapeKind::Wall:
        return "Wall";
    case ShapeKind::Gable:
        return "Gable";
    case ShapeKind::Window:
        return "Window";
    case ShapeKind::Door:
        return "Door";
    case ShapeKind::Course:
        return "Course";
    case ShapeKind::MeshCourse:
        return "MeshCourse";
    }
    return "";
}

const char* LabelSideName(LabelSide side)
{
    switch (side) {
    case LabelSide::Below:
        return "Below";
    case LabelSide::Above:
        return "Above";
    case LabelSide::Left:
        return "Left";
    case LabelSide::Right:
        return "Right";
    }
    return "";
}

// The drawing of the walls in metres, as the PDF sheet paints it: bounds,
// shapes in painting order, dimension labels, legend notes; null when there
// is none.
void AppendDrawing(std::string& out, const std::optional<WallDrawing>& drawing)
{
    if (!drawing) {
        out += "null";
        return;
    }
    const Box& box = drawing->bounds;
    out += "{\"bounds\":{\"left\":";
    AppendNumber(out, box.left);
    out += ",\"bottom\":";
    AppendNumber(out, box.bottom);
    out += ",\"right\":";
    AppendNumber(out, box.right);
    out += ",\"top\":";
    AppendNumber(out, box.top);
    out += "},\"shapes\":[";
    for (const Shape& shape : drawing->shapes) {
        if (out.back() != '[')
            out += ',';
        out += '{';
        AppendField(out, "kind", ShapeKindName(shape.kind));
        out += ",\"points\":[";
        for (const Point& point : shape.points) {
            if (out.back() != '[')
                out += ',';
            AppendPoint(out, point);
        }
        out += "]}";
    }
    out += "],\"labels\":[";
    for (const Label& label : drawing->labels) {
        if (out.back() != '[')
            out += ',';
        out += "{\"anchor\":";
        AppendPoint(out, label.anchor);
        out += ',';
        AppendField(out, "text", label.text);
        out += ',';
        AppendField(out, "orientation", label.orientation == LabelOrientation::Vertical ? "Vertical" : "Horizontal");
        out += ',';
        AppendField(out, "side", LabelSideName(label.side));
        out += '}';
    }
    out += "],\"legend\":[";
    for (const std::string& note : drawing->legend) {
        if (out.back() != '[')
            out += ',';
        AppendJsonString(out, note);
    }
    out += "]}";
}

void AppendSheet(std::string& out, const WindowInputs& inputs, const JsonValue& lines, bool faulted)
{
    // No drawing after a fault, as on the desktop's sheet: the inputs that
    // stopped the calculation may describe no house at all.
    const std::optional<WallDrawing> drawing = faulted ? std::nullopt : MakeWallDrawing(ToCalcInputs(inputs));
    out += "{\"groups\":[";
    for (const TookPartGroup& group : InputsThatTookPart(inputs)) {
        if (out.back() != '[')
            out += ',';
        out += '{';
        AppendField(out, "title", group.title);
        out += ",\"entries\":[";
        for (const TookPartEntry& entry : group.entries) {
            if (out.back() != '[')
                out += ',';
            out += '{';
            AppendField(out, "label", entry.label);
            out += ',';
            AppendField(out, "value", entry.value);
            out += ',';
            AppendField(out, "unit", entry.unit);
            out += '}';
        }
        out += "]}";
    }
    out += "],\"drawing\":";
    AppendDrawing(out, drawing);
    out += ",\"quoted\":[";
    for (const JsonValue& line : lines.items) {
        if (line.type != JsonValue::Type::String)
            throw Exception("Запрос: строка отчета должна быть текстом");
        if (out.back() != '[')
            out += ',';
        out += IsQuotedSum(ToUtf8(line.text)) ? "true" : "false";
    }
    out += "]}";
}

} // namespace

} // namespace tessarin

using namespace tessarin;

// The table of inputs: every row, the groups, the count bounds and the
// longest text an edit holds.
TESSARIN_WEB_EXPORT char* tessarin_table()
{
    return Answered([](std::string& out) { AppendTable(out); });
}

// For each list, for each of its items, what picking it writes, in order.
TESSARIN_WEB_EXPORT char* tessarin_presets()
{
    return Answered([](std::string& out) { AppendPresets(out); });
}

// {"inputs": {...}}: which inputs are enabled and which groups are open.
TESSARIN_WEB_EXPORT char* tessarin_rules(const char* request, std::size_t length)
{
    return Answered([&](std::string& out) { AppendRules(out, RequestInputs(request, length)); });
}

// {"text": "..."}: the count field's text after the field is left.
TESSARIN_WEB_EXPORT char* tessarin_count_on_leaving(const char* request, std::size_t length)
{
    return Answered([&](std::string& out) {
        const JsonValue& text = Field(Request(request, length), u"text", JsonValue::Type::String);
        AppendJsonString(out, CountTextOnLeaving(ToUtf8(text.text)));
    });
}

// {"text": "..."}: the count field's text after a change of it, as the
// window's field keeps it: a text that is not a count becomes "0", any
// count stays as typed (bounds are for leaving the field).
TESSARIN_WEB_EXPORT char* tessarin_count_normalised(const char* request, std::size_t length)
{
    return Answered([&](std::string& out) {
        const std::string text = ToUtf8(Field(Request(request, length), u"text", JsonValue::Type::String).text);
        AppendJsonString(out, ReadCountText(text) ? text : std::string("0"));
    });
}

// {"inputs": {...}}: one Calculate, as the window shows it.
TESSARIN_WEB_EXPORT char* tessarin_calculate(const char* request, std::size_t length)
{
    return Answered([&](std::string& out) { AppendComputed(out, Compute(RequestInputs(request, length))); });
}

// A file's bytes and its name (UTF-8, for messages): its inputs, every one.
TESSARIN_WEB_EXPORT char* tessarin_read_estimate(const char* bytes, std::size_t length, const char* fileName,
                                                 std::size_t fileNameLength)
{
    return Answered([&](std::string& out) {
        const std::string name(fileName == nullptr ? std::string_view() : std::string_view(fileName, fileNameLength));
        const WindowInputs inputs =
            ReadEstimateBytes(std::string_view(bytes == nullptr ? "" : bytes, bytes == nullptr ? 0 : length), name);
        out += "{\"inputs\":";
        AppendInputsObject(out, inputs);
        out += '}';
    });
}

// {"inputs": {...}}: the file's text. Inputs that no window can hold (a
// total area checked in a group without a count) are refused, so that every
// file written reads again.
TESSARIN_WEB_EXPORT char* tessarin_write_estimate(const char* request, std::size_t length)
{
    return Answered([&](std::string& out) {
        const WindowInputs inputs = RequestInputs(request, length);
        CheckOpeningGroups(inputs);
        AppendJsonString(out, WriteEstimateText(inputs));
    });
}

// {"inputs": {...}, "lines": [...], "fault": bool}: what the printed sheet
// shows of a shown calculation beside its lines: the inputs that took
// part, the drawing of the walls, and which lines are banded.
TESSARIN_WEB_EXPORT char* tessarin_sheet(const char* request, std::size_t length)
{
    return Answered([&](std::string& out) {
        const JsonValue whole = Request(request, length);
        AppendSheet(out, RequestInputs(request, length), Field(whole, u"lines", JsonValue::Type::Array),
                    Field(whole, u"fault", JsonValue::Type::Bool).boolean);
    });
}
