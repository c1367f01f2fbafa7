// One backend's numeric rules behind BackendApi. Built once per backend,
// with TESSARIN_FUZZ_API naming the function that hands them out.

#include "backend_api.h"

#include <cmath>

#include "exception.h"
#include "extended.h"
#include "format_number.h"
#include "parse_number.h"
#include "round_decimals.h"

namespace tessarin::fuzz {

namespace {

std::optional<double> ParseNumberOf(std::string_view text)
{
    // Only the overflow fault becomes nothing. Any other exception leaves this function.
    try {
        return ParseNumber(text);
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

NumberOutcome FormatNumberOf(const ExtParts& parts, std::optional<std::int8_t> d)
{
    NumberOutcome outcome;
    // If FromParts, RoundDecimals or FormatNumber faults, the fields set before the fault keep
    // their values. A rounding fault leaves rounded at its default and text empty.
    try {
        const Ext x = test_support::FromParts<Ext>(parts);
        const Ext rounded = d ? RoundDecimals(x, *d) : x;
        outcome.rounded = test_support::ToParts(rounded);
        outcome.text = FormatNumber(rounded);
    } catch (const Exception& fault) {
        outcome.fault = fault.message();
    }
    return outcome;
}

} // namespace

// The function's name comes from TESSARIN_FUZZ_API at build time. The static table is built once
// and returned by reference.
const BackendApi& TESSARIN_FUZZ_API()
{
#if defined(TESSARIN_EXTENDED_NATIVE)
    static constexpr BackendApi api{"native", &ParseNumberOf, &FormatNumberOf, &Calculate};
#else
    static constexpr BackendApi api{"portable", &ParseNumberOf, &FormatNumberOf, &Calculate};
#endif
    return api;
}

} // namespace tessarin::fuzz
