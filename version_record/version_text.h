#pragma once
// The version text of the executable's own version record.

#include <functional>
#include <optional>
#include <string>

namespace tessarin {

// One lookup in a version record: the raw bytes stored under a value path
// such as "\VarFileInfo\Translation" or "\StringFileInfo\041904E3\FileVersion",
// or nothing when the record has no such value.
using VersionQuery = std::function<std::optional<std::string>(const std::string& path)>;

// The choice rule: the first translation entry names the string table; its
// FileVersion wins over its ProductName; empty when neither is there or the
// translation value is shorter than 4 bytes.
std::string VersionTextFrom(const VersionQuery& query);

// The version text of the running executable (8-bit text), possibly empty.
std::string VersionText();

} // namespace tessarin
