#pragma once
// A text on one line for a failure message: bytes outside printable ASCII,
// and the backslash, as \xHH.

#include <cstdio>
#include <string>
#include <string_view>

namespace tessarin::test_support {

inline std::string Escaped(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '\\') {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            result += code;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace tessarin::test_support
