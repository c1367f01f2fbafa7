#pragma once
// The built-in sizes of the block, window and door lists, each in the order
// of its list after the list's first item, which is kOwnSizes: the sizes
// typed into the edits. An item's sizes stand beside its text.

#include <array>

namespace tessarin {

inline constexpr char kOwnSizes[] = "Свои размеры";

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

// A window or door size, in metres as the edits take them.
struct OpeningPreset {
    const char* name;
    const char* width;
    const char* height;
};

inline constexpr std::array<OpeningPreset, 6> WindowPresetTable{{
    {"1,15 х 1,90 м Одностворчатые", "1.15", "1.90"},
    {"0,85 х 1,15 м Одностворчатые", "0.85", "1.15"},
    {"1,15 х 1,90 м Двустворчатые", "1.15", "1.90"},
    {"1,30 х 2,20 м Двустворчатые", "1.30", "2.20"},
    {"1,50 х 1,90 м Двустворчатые", "1.50", "1.90"},
    {"2,40 х 2,10 м Трехстворчатые", "2.40", "2.10"},
}};

inline constexpr std::array<OpeningPreset, 3> DoorPresetTable{{
    {"0.6 x 2", "0.6", "2"},
    {"0.7 x 2", "0.7", "2"},
    {"0.8 x 2", "0.8", "2"},
}};

} // namespace tessarin
