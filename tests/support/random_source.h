#pragma once
// SplitMix64: a small, fast random source that gives the same sequence on
// every platform and compiler (the standard distributions do not), so that
// a seed names the same generated cases everywhere.

#include <cstdint>

namespace tessarin::test_support {

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }
    // Uniform in [0, n), n > 0 (the modulo's bias is far below anything a
    // test could see).
    std::uint64_t Below(std::uint64_t n) { return Next() % n; }
    // Uniform in [low, high]; the whole 64-bit range too.
    std::int64_t Between(std::int64_t low, std::int64_t high)
    {
        const auto span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + (span == 0 ? Next() : Below(span)));
    }
    bool Chance(unsigned percent) { return Below(100) < percent; }

private:
    std::uint64_t state_;
};

} // namespace tessarin::test_support
