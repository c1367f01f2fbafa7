/*
 * Parses JSON from UTF-8 bytes into a JsonValue tree, and converts between UTF-8 and UTF-16.
 * Parser keeps one byte position and descends through ParseValue into objects, arrays, strings,
 * literals and numbers. The first failure stores an error code, and every caller returns at once;
 * Parse then empties the value and reports the code with the position where reading stopped. Only
 * an array or an object may be the top-level value. Object members come out sorted by key in code
 * point order with repeated keys collapsed to the last. Strings are held as UTF-16, and
 * AppendJsonString writes UTF-8 text back out as a JSON string.
 */
#include "json_document.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace tessarin {

namespace {

// Qt's limit of nested arrays and objects.
constexpr int kNestingLimit = 1024;

// One character of UTF-8 at the start of the bytes, as Qt's decoder takes
// it: no overlong forms, no surrogates, nothing past U+10FFFF, no sequence
// cut short; noncharacters pass.
struct Utf8Char {
    // The decoded code point.
    char32_t value;
    // Bytes taken, 1 to 4; callers advance by this.
    std::size_t length;
};
// The bytes must not be empty, since the first byte is read unchecked; ParseString and ToUtf16
// call it only while bytes remain.
std::optional<Utf8Char> DecodeUtf8(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return Utf8Char{lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    // Leads C0 and C1 could start only overlong two-byte forms, and leads F5 and above only values
    // past U+10FFFF, so they fail here along with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1FU;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0FU;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07U;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the bytes fails before its continuation bytes are read.
    if (bytes.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80U)
            return std::nullopt;
        value = (value << 6U) | (byte(i) & 0x3FU);
    }
    // E0 80 80 decodes to 0, below 0x800, so it fails as overlong; ED A0 80 is the surrogate
    // 0xD800 and F4 90 80 80 is 0x110000, and both fail.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return Utf8Char{value, length};
}

// U+1F600 becomes 0xF600 after the subtraction, giving the pair D83D DE00; a lone surrogate value
// from an escape goes in as one unit.
void AppendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10U));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FFU));
    }
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Keys in code point order, as Qt sorts keys read from UTF-8: a surrogate
// unit sorts after every other unit of the Basic Multilingual Plane.
unsigned CodePointOrder(char16_t unit)
{
    // Surrogates D800 to DFFF move up to F800 to FFFF, and E000 to FFFF move down to D800 to F7FF.
    // For example U+FFFD maps to F7FD and sorts before the high surrogate of U+10000, which maps
    // to F800.
    if (unit < 0xD800)
        return unit;
    return unit < 0xE000 ? unit + 0x2000U : unit - 0x800U;
}
bool KeyLess(const std::u16string& a, const std::u16string& b)
{
    // Unit by unit under CodePointOrder, and a key that is a prefix of another sorts first.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char16_t x, char16_t y) { return CodePointOrder(x) < CodePointOrder(y); });
}

class Parser {
public:
    explicit Parser(std::string_view bytes) : bytes_(bytes) {}

    JsonParseResult Parse()
    {
        JsonParseResult result;
        // A byte order mark is skipped only when more bytes follow it.
        if (bytes_.size() > 3 && bytes_.substr(0, 3) == "\xEF\xBB\xBF")
            pos_ = 3;
        // NextToken has already taken the first byte, so a failure's offset counts it.
        const char token = NextToken();
        bool parsed = false;
        if (token == '[')
            parsed = ParseArray(result.value);
        else if (token == '{')
            parsed = ParseObject(result.value);
        else
            parsed = Fail(JsonError::IllegalValue);
        // Blanks after the value are allowed; any other byte left is an error.
        if (parsed && SkipSpace())
            parsed = Fail(JsonError::GarbageAtEnd);
        // On failure the partly built value is dropped, and the offset is the position where
        // reading stopped.
        if (!parsed) {
            result.value = JsonValue{};
            result.error = error_;
            result.offset = pos_;
        }
        return result;
    }

private:
    // Returns false so that callers can write return Fail(...) and stop at the first error.
    bool Fail(JsonError error)
    {
        error_ = error;
        return false;
    }

    // Skips blanks; whether any byte is left.
    bool SkipSpace()
    {
        while (pos_ < bytes_.size()) {
            const char c = bytes_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                break;
            ++pos_;
        }
        return pos_ < bytes_.size();
    }

    // The next byte after blanks, taken even when it is no structural
    // character (then 0), as Qt takes it: its offsets count it.
    char NextToken()
    {
        if (!SkipSpace())
            return 0;
        const char token = bytes_[pos_++];
        switch (token) {
        case '[':
        case '{':
        case ':':
        case ',':
        case ']':
        case '}':
        case '"':
            return token;
        default:
            return 0;
        }
    }

    bool ParseObject(JsonValue& object)
    {
        object.type = JsonValue::Type::Object;
        // The depth counts open arrays and objects; it goes down again only on success, because
        // any failure ends the parse.
        if (++depth_ > kNestingLimit)
            return Fail(JsonError::DeepNesting);
        char token = NextToken();
        // The loop runs only while a key's quote comes next, so {} exits at once with its closing
        // brace.
        while (token == '"') {
            JsonMember member;
            if (!ParseString(member.key))
                return false;
            if (NextToken() != ':')
                return Fail(JsonError::MissingNameSeparator);
            // ParseValue reads the byte at pos_ unchecked, so the input must not end here.
            if (!SkipSpace())
                return Fail(JsonError::UnterminatedObject);
            if (!ParseValue(member.value))
                return false;
            object.members.push_back(std::move(member));
            token = NextToken();
            if (token != ',')
                break;
            token = NextToken();
            // A trailing comma such as {"a":1,} fails here; any other byte after a comma ends the
            // loop and fails as unterminated.
            if (token == '}')
                return Fail(JsonError::MissingObject);
        }
        if (token != '}')
            return Fail(JsonError::UnterminatedObject);
        --depth_;
        // Sorting here means Find and every reader of members see sorted keys with no repeats.
        SortMembers(object.members);
        return true;
    }

    // Sorted by key; of equal keys the last one stays.
    static void SortMembers(std::vector<JsonMember>& members)
    {
        // stable_sort keeps file order among equal keys, so the loop keeps the last one:
        // {"a":1,"a":2} leaves one "a" with 2.
        std::stable_sort(members.begin(), members.end(),
                         [](const JsonMember& a, const JsonMember& b) { return KeyLess(a.key, b.key); });
        std::vector<JsonMember> unique;
        unique.reserve(members.size());
        for (JsonMember& member : members) {
            if (!unique.empty() && unique.back().key == member.key)
                unique.back() = std::move(member);
            else
                unique.push_back(std::move(member));
        }
        members = std::move(unique);
    }

    bool ParseArray(JsonValue& array)
    {
        array.type = JsonValue::Type::Array;
        if (++depth_ > kNestingLimit)
            return Fail(JsonError::DeepNesting);
        if (!SkipSpace())
            return Fail(JsonError::UnterminatedArray);
        // An array that closes at once is empty, and NextToken takes its bracket.
        if (bytes_[pos_] == ']') {
            NextToken();
        } else {
            for (;;) {
                if (!SkipSpace())
                    return Fail(JsonError::UnterminatedArray);
                // The element is added first so that the nested parse fills it in place.
                array.items.emplace_back();
                if (!ParseValue(array.items.back()))
                    return false;
                const char token = NextToken();
                if (token == ']')
                    break;
                if (token != ',')
                    return Fail(SkipSpace() ? JsonError::MissingValueSeparator : JsonError::UnterminatedArray);
            }
        }
        --depth_;
        return true;
    }

    // The rest of a literal after its first letter, compared byte by byte;
    // the byte that differs is taken too. Qt asks for one byte more than
    // the literal has, since no document ends with a value.
    bool Literal(std::string_view rest)
    {
        // With [true, the 'r' is next and "rue" plus one more byte must remain; if fewer remain
        // the literal fails before any byte is compared.
        if (bytes_.size() - pos_ < rest.size() + 1)
            return Fail(JsonError::IllegalValue);
        for (const char c : rest) {
            if (bytes_[pos_++] != c)
                return Fail(JsonError::IllegalValue);
        }
        return true;
    }

    // At a byte that is there.
    bool ParseValue(JsonValue& value)
    {
        switch (bytes_[pos_++]) {
        case 'n':
            value.type = JsonValue::Type::Null;
            return Literal("ull");
        case 't':
            value.type = JsonValue::Type::Bool;
            value.boolean = true;
            return Literal("rue");
        case 'f':
            value.type = JsonValue::Type::Bool;
            value.boolean = false;
            return Literal("alse");
        case '"':
            value.type = JsonValue::Type::String;
            return ParseString(value.text);
        case '[':
            return ParseArray(value);
        case '{':
            return ParseObject(value);
        // A comma where a value was expected, as in [,1].
        case ',':
            return Fail(JsonError::IllegalValue);
        case '}':
        case ']':
            // A closing bracket where a value was expected, as in [1,].
            return Fail(JsonError::MissingObject);
        default:
            // Every other byte goes to ParseNumber, so a stray letter such as [x] fails there as
            // an illegal number with no digits.
            --pos_;
            return ParseNumber(value);
        }
    }

    // What looks like a number is taken first: a sign, digits (one 0, or
    // any count), a fraction, an exponent, each part possibly empty. Then
    // it must read whole as a number that a double holds: at least one
    // digit before the exponent, digits in the exponent if there is one,
    // finite, and not a value that is not 0 gone to 0.
    bool ParseNumber(JsonValue& value)
    {
        const std::size_t start = pos_;
        const auto at = [&](auto test) { return pos_ < bytes_.size() && test(bytes_[pos_]); };
        const auto digits = [&] {
            std::size_t count = 0;
            while (at(IsDigit)) {
                ++pos_;
                ++count;
            }
            return count;
        };
        std::size_t mantissaDigits = 0;
        // "-" and "." have no mantissa digits; "1e" and "1e+" have an exponent without digits.
        // ".5" is kept as 0.5, and "01" takes only the 0, leaving the 1 for the caller.
        bool exponentWithoutDigits = false;
        if (at([](char c) { return c == '-'; }))
            ++pos_;
        if (at([](char c) { return c == '0'; })) {
            ++pos_;
            ++mantissaDigits;
        } else {
            mantissaDigits += digits();
        }
        if (at([](char c) { return c == '.'; })) {
            ++pos_;
            mantissaDigits += digits();
        }
        const std::size_t exponentAt = pos_;
        if (at([](char c) { return c == 'e' || c == 'E'; })) {
            ++pos_;
            if (at([](char c) { return c == '-' || c == '+'; }))
                ++pos_;
            exponentWithoutDigits = digits() == 0;
        }
        // A number that runs to the end of the input, as in [1, fails with its own error before
        // its digits are checked.
        if (pos_ >= bytes_.size())
            return Fail(JsonError::TerminationByNumber);
        if (mantissaDigits == 0 || exponentWithoutDigits)
            return Fail(JsonError::IllegalNumber);

        const std::string text(bytes_.substr(start, pos_ - start));
        const double number = std::strtod(text.c_str(), nullptr);
        // Only the mantissa is searched for a digit from 1 to 9, so 1e-400, which underflows to 0,
        // is refused, while 0e5 and 0.000 stay 0; 1e400 is refused as infinite.
        const bool nonZeroDigit =
            std::any_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(exponentAt - start),
                        [](char c) { return c >= '1' && c <= '9'; });
        if (!std::isfinite(number) || (number == 0 && nonZeroDigit))
            return Fail(JsonError::IllegalNumber);
        value.type = JsonValue::Type::Number;
        value.number = number;
        return true;
    }

    // After the opening quote, in Qt's two passes. The first finds the
    // closing quote or the first backslash, checking the UTF-8 on the way;
    // either must be followed by another byte, as no document ends with a
    // string (so a backslash at the very end leaves the string
    // unterminated). The second, from the start again, reads the
    // characters and escapes.
    bool ParseString(std::u16string& text)
    {
        const std::size_t start = pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] != '"' && bytes_[pos_] != '\\') {
            const std::optional<Utf8Char> decoded = DecodeUtf8(bytes_.substr(pos_));
            if (!decoded)
                return Fail(JsonError::IllegalUtf8String);
            pos_ += decoded->length;
        }
        // Steps past the quote or backslash that stopped the loop; if it was the last byte, as in
        // ["ab", the string fails.
        if (++pos_ >= bytes_.size())
            return Fail(JsonError::UnterminatedString);

        // The second pass starts again at the first character; bytes after the first backslash are
        // checked only in this pass.
        pos_ = start;
        while (pos_ < bytes_.size() && bytes_[pos_] != '"') {
            char32_t c = 0;
            if (bytes_[pos_] == '\\') {
                // A failed escape fails the whole string with the escape error.
                if (!ScanEscape(c))
                    return Fail(JsonError::IllegalEscapeSequence);
            } else {
                const std::optional<Utf8Char> decoded = DecodeUtf8(bytes_.substr(pos_));
                if (!decoded)
                    return Fail(JsonError::IllegalUtf8String);
                c = decoded->value;
                pos_ += decoded->length;
            }
            AppendUtf16(text, c);
        }
        // No closing quote leaves pos_ at the end, so this also fails as unterminated.
        if (++pos_ >= bytes_.size())
            return Fail(JsonError::UnterminatedString);
        return true;
    }

    // At a backslash. Any other letter after it stands for itself (one
    // byte); \u takes four hexadecimal digits, a surrogate included.
    bool ScanEscape(char32_t& c)
    {
        ++pos_;
        if (pos_ >= bytes_.size())
            return false;
        const char escaped = bytes_[pos_++];
        switch (escaped) {
        case 'b':
            c = 0x08;
            return true;
        case 'f':
            c = 0x0C;
            return true;
        case 'n':
            c = 0x0A;
            return true;
        case 'r':
            c = 0x0D;
            return true;
        case 't':
            c = 0x09;
            return true;
        case 'u':
            if (pos_ + 4 > bytes_.size())
                return false;
            c = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = HexDigit(bytes_[pos_]);
                if (digit < 0)
                    return false;
                c = (c << 4U) | static_cast<char32_t>(digit);
                ++pos_;
            }
            return true;
        default:
            // E.g. \q gives 'q' and \/ gives '/'; a byte of 0x80 or more becomes the code point of
            // that value.
            c = static_cast<unsigned char>(escaped);
            return true;
        }
    }

    // A view only: the bytes must outlive the Parser, which ParseJson ensures by using it within
    // the call.
    std::string_view bytes_;
    // The next byte to read, and the offset reported on failure.
    std::size_t pos_ = 0;
    int depth_ = 0;
    // The error set by the last Fail; None while parsing succeeds.
    JsonError error_ = JsonError::None;
};

} // namespace

const JsonValue* JsonValue::Find(std::u16string_view key) const
{
    // A linear scan; a parsed object has no repeated keys, so the first match is the only one.
    for (const JsonMember& member : members) {
        if (member.key == key)
            return &member.value;
    }
    return nullptr;
}

// A fresh Parser for each call, so no state carries over between documents.
JsonParseResult ParseJson(std::string_view bytes) { return Parser(bytes).Parse(); }

const char* JsonErrorText(JsonError error)
{
    switch (error) {
    case JsonError::None:
        return "ошибки нет";
    case JsonError::UnterminatedObject:
        return "незавершённый объект";
    case JsonError::MissingNameSeparator:
        return "отсутствует разделитель имён";
    case JsonError::UnterminatedArray:
        return "незавершённый массив";
    case JsonError::MissingValueSeparator:
        return "отсутствует разделитель значений";
    case JsonError::IllegalValue:
        return "недопустимое значение";
    case JsonError::TerminationByNumber:
        return "некорректное завершение числом";
    case JsonError::IllegalNumber:
        return "некорректное число";
    case JsonError::IllegalEscapeSequence:
        return "некорректная ESC-последовательность";
    case JsonError::IllegalUtf8String:
        return "некорректная последовательность UTF8";
    case JsonError::UnterminatedString:
        return "незавершённая строка";
    case JsonError::MissingObject:
        return "отсутствует объект после точки";
    case JsonError::DeepNesting:
        return "документ имеет слишком глубокую вложенность";
    case JsonError::GarbageAtEnd:
        return "мусор в конце документа";
    }
    return "";
}

std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by a low one combines into one code point; any other surrogate
        // becomes '?'.
        if (c >= 0xD800 && c <= 0xDFFF) {
            const bool paired = c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
            if (!paired) {
                out += '?';
                continue;
            }
            // D83D DE00 gives 0x1F600, which is written as F0 9F 98 80.
            c = 0x10000 + ((c - 0xD800) << 10U) + (text[i + 1] - 0xDC00U);
            ++i;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6U));
            out += static_cast<char>(0x80 | (c & 0x3FU));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12U));
            out += static_cast<char>(0x80 | ((c >> 6U) & 0x3FU));
            out += static_cast<char>(0x80 | (c & 0x3FU));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18U));
            out += static_cast<char>(0x80 | ((c >> 12U) & 0x3FU));
            out += static_cast<char>(0x80 | ((c >> 6U) & 0x3FU));
            out += static_cast<char>(0x80 | (c & 0x3FU));
        }
    }
    return out;
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::optional<Utf8Char> decoded = DecodeUtf8(text);
        // Valid by contract; a stray byte is the replacement character.
        AppendUtf16(out, decoded ? decoded->value : U'\uFFFD');
        // A stray byte is skipped alone, so "a\xFFb" gives a, U+FFFD, b.
        text.remove_prefix(decoded ? decoded->length : 1);
    }
    return out;
}

void AppendJsonString(std::string& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Only the quote, the backslash and control bytes are escaped; '/', DEL and bytes from
        // 0x80 up are copied, so UTF-8 passes through unchanged.
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast matters where char is signed: UTF-8 bytes would read as negative and be
            // escaped as controls.
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += kHex[static_cast<unsigned char>(c) >> 4U];
                out += kHex[static_cast<unsigned char>(c) & 0xFU];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

} // namespace tessarin
