#pragma once
// The estimate file for the web page's core, Qt-free: read with the
// desktop's rules and words (estimate_file/estimate_file.cpp), to the
// byte, and written as the desktop writes it. The desktop's own answers on
// a table of good and bad files (web/test) hold the two together.

#include <cstddef>
#include <string>
#include <string_view>

#include "json_document.h"
#include "window_inputs.h"

namespace tessarin {

// Larger files are refused unread, as the desktop refuses them.
inline constexpr std::size_t kMaxEstimateBytes = 1024 * 1024;

// The inputs that the bytes of a file hold; a missing input keeps its
// start-up value. A bad file throws an Exception whose message names the
// file (fileName) and the problem, as the desktop's message does.
WindowInputs ReadEstimateBytes(std::string_view bytes, const std::string& fileName);

// Every input, in the file's format, byte for byte as the desktop saves it.
std::string WriteEstimateText(const WindowInputs& inputs);

// An "inputs" object of the file's format, each value checked as a file's
// is (its kind, a list's range, a text's length); a missing input keeps its
// start-up value. A problem throws an Exception with the file's words
// (without a file name). The check of the opening groups is apart:
// a calculation takes any values, a file only those a window can hold.
WindowInputs ReadInputsObject(const JsonValue& object);
// Throws when a total area is checked in a group whose count is 0.
void CheckOpeningGroups(const WindowInputs& inputs);

// Appends one input's value as JSON: a text, true or false, an index.
void AppendInputValue(std::string& out, const WindowInputs::Value& value);
// Appends the inputs as an "inputs" object, in the table's order.
void AppendInputsObject(std::string& out, const WindowInputs& inputs);

} // namespace tessarin
