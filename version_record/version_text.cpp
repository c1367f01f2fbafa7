/*
 * Picks the version text through a lookup callback: the first translation entry gives the string
 * table's key, then FileVersion is taken if present, otherwise ProductName. Each string is cut at
 * its first zero byte, and the result is empty without a 4-byte translation.
 */
#include "version_text.h"

#include <cstdint>
#include <cstdio>

namespace tessarin {

namespace {

std::uint16_t Word(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                  << 8);
}

// A string value ends at its terminating zero byte.
std::string UpToZero(const std::string& value) { return value.substr(0, value.find('\0')); }

} // namespace

std::string VersionTextFrom(const VersionQuery& query)
{
    const std::optional<std::string> translation = query("\\VarFileInfo\\Translation");
    if (!translation || translation->size() < 4)
        return {};

    char key[9];
    // Each word is little-endian, so translation bytes 19 04 E3 04 give the key "041904E3"; the
    // ninth char holds the terminating zero.
    std::snprintf(key, sizeof key, "%04X%04X", unsigned{Word(*translation, 0)}, unsigned{Word(*translation, 2)});
    const std::string table = std::string("\\StringFileInfo\\") + key + "\\";

    std::string result;
    if (const auto productName = query(table + "ProductName"))
        result = UpToZero(*productName);
    if (const auto fileVersion = query(table + "FileVersion"))
        result = UpToZero(*fileVersion);
    return result;
}

} // namespace tessarin
