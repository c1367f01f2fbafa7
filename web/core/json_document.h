#pragma once
// JSON as the desktop reads estimate files with Qt (QJsonDocument::fromJson,
// Qt 6.4), for the web page's core, which has no Qt: the same documents are
// accepted and refused, a refused one at the same offset with the same
// error; strings are held as UTF-16, as Qt holds them; an object's members
// are sorted by key and the last of equal keys is kept. The desktop's own
// reports on a table of files (web/test) keep the two in step.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessarin {

// Qt's QJsonParseError::ParseError, in its order.
enum class JsonError {
    None,
    UnterminatedObject,
    MissingNameSeparator,
    UnterminatedArray,
    MissingValueSeparator,
    IllegalValue,
    TerminationByNumber,
    IllegalNumber,
    IllegalEscapeSequence,
    IllegalUtf8String,
    UnterminatedString,
    MissingObject,
    DeepNesting,
    GarbageAtEnd,
};

struct JsonMember;

struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0; // a JSON number, as Qt reads it
    std::u16string text;
    std::vector<JsonValue> items;
    std::vector<JsonMember> members; // sorted by key, no key twice

    // The member of an object with this key, if any.
    const JsonValue* Find(std::u16string_view key) const;
};

struct JsonMember {
    std::u16string key;
    JsonValue value;
};

struct JsonParseResult {
    JsonValue value; // an object or an array, when there is no error
    JsonError error = JsonError::None;
    std::size_t offset = 0; // of the error, in bytes
};

// A JSON text: an object or an array, after an optional UTF-8 byte order mark.
JsonParseResult ParseJson(std::string_view bytes);

// The error as the desktop shows it: Qt's own words in its Russian
// translation.
const char* JsonErrorText(JsonError error);

// UTF-16 to UTF-8 as QString::toStdString converts: a surrogate without
// its pair becomes "?".
std::string ToUtf8(std::u16string_view text);
// UTF-8 to UTF-16; the text must be valid UTF-8 (every text the parser or
// the model holds is).
std::u16string ToUtf16(std::string_view text);

// Appends the text (UTF-8) as a JSON string, escaped as Qt writes it:
// quote, backslash and the control characters, nothing else.
void AppendJsonString(std::string& out, std::string_view text);

} // namespace tessarin
