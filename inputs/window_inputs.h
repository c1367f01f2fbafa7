#pragma once
// A value of every input of the calculator, as an estimate file holds them
// and as a calculation reads them.

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "calculation.h"
#include "input_table.h"

namespace tessarin {

class WindowInputs {
public:
    // A text (UTF-8) for edits and count fields, a bool for check boxes, an
    // index for lists.
    using Value = std::variant<std::string, bool, int>;

    // Every input at its start-up value (the value after the window's
    // creation, presets copied).
    WindowInputs();

    const Value& value(Input input) const { return values_[static_cast<std::size_t>(input)]; }
    // The value must be of the input's kind.
    void set(Input input, Value value) { values_[static_cast<std::size_t>(input)] = std::move(value); }

    // The input must be of the kind asked for.
    const std::string& text(Input input) const { return std::get<std::string>(value(input)); }
    bool checked(Input input) const { return std::get<bool>(value(input)); }
    int index(Input input) const { return std::get<int>(value(input)); }
    // A count field's value as a calculation reads it: a text that is not a
    // count reads as 0.
    std::int32_t count(Input input) const;
    // A list's selected item, or an empty text for an index outside it.
    std::string itemText(Input input) const;

    bool operator==(const WindowInputs&) const = default;

private:
    std::array<Value, kInputCount> values_;
};

// What a calculation started with Enter reads from a window holding these
// inputs: the edits' texts, the lists' item texts, count texts read without
// clamping (a text that is not a count reads as 0).
CalcInputs ToCalcInputs(const WindowInputs& inputs);

} // namespace tessarin
