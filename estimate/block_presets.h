#pragma once
// The built-in block sizes, in the order of the block list after its first
// item "Свои размеры".

#include <array>

namespace tessarin {

struct BlockPreset {
    const char* name;
    const char* length; // mm
    const char* width;  // mm
    const char* height; // mm
    const char* weight; // kg
    const char* price;
};

inline constexpr std::array<BlockPreset, 4> BlockPresetTable{{
    {"500*150*250 (перегородочный)", "500", "150", "250", "11.5", "0"},
    {"500*200*250 (перегородочный)", "500", "200", "250", "15", "0"},
    {"500*300*250 (стеновой)", "500", "300", "250", "22.5", "0"},
    {"500*400*250 (стеновой)", "500", "400", "250", "30", "0"},
}};

} // namespace tessarin
