#pragma once
// The numeric rules of one backend of the extended type, in forms that do
// not depend on it, so that one fuzz target can run both backends on the
// same input and compare what they give.
//
// backend_api.cpp is built once per backend; the inline namespace of each
// backend (backend.h) keeps the two builds of the rules apart.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculation.h"
#include "ext_parts.h"

namespace tessarin::fuzz {

// An extended value taken apart exactly (tests/support/ext_parts.h).
using test_support::ExtParts;

// The text of a report number and the rounded value it shows.
struct NumberOutcome {
    std::optional<std::string> fault; // the fault's message, if rounding faulted
    ExtParts rounded;                 // RoundDecimals(x, d), or x when unrounded
    std::string text;                 // FormatNumber of it

    bool operator==(const NumberOutcome&) const = default;
};

struct BackendApi {
    const char* name;
    // ParseNumber's value, or nothing for the overflow fault. Any other
    // exception escapes.
    std::optional<double> (*parseNumber)(std::string_view text);
    // FormatNumber(RoundDecimals(x, d)), or FormatNumber(x) without d, for
    // x = significand × 2^exponent with the sign (an exactly representable
    // value), infinity or NaN as kind says.
    NumberOutcome (*formatNumber)(const ExtParts& x, std::optional<std::int8_t> d);
    CalcReport (*calculate)(const CalcInputs& inputs);
};

const BackendApi& NativeBackendApi();
const BackendApi& PortableBackendApi();

} // namespace tessarin::fuzz
