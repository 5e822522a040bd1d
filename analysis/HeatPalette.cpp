/*
 * Maps distances to colours. HeatLevels and HeatLevel squeeze distances 0..farthest into at most
 * kHeatSteps levels, and HeatLevelRgb spreads those levels over the palette table. HeatRgb chains
 * them and uses a grey for unreachable cells.
 */
#include "HeatPalette.h"

#include <algorithm>

namespace analysis {

namespace {

constexpr std::uint32_t kViridis[kHeatSteps] = {
    0x440154, 0x46075a, 0x470d60, 0x471365, 0x48186a, 0x481d6f, 0x482374, 0x482878,
    0x472d7b, 0x46327e, 0x453781, 0x433d84, 0x424186, 0x404688, 0x3e4a89, 0x3c4f8a,
    0x3a538b, 0x38588c, 0x365c8d, 0x34608d, 0x32648e, 0x31688e, 0x2f6c8e, 0x2d708e,
    0x2c738e, 0x2a778e, 0x297b8e, 0x277f8e, 0x26828e, 0x24868e, 0x238a8d, 0x218e8d,
    0x20928c, 0x1f968b, 0x1f9a8a, 0x1f9e89, 0x1fa187, 0x21a585, 0x23a983, 0x26ad81,
    0x2ab07f, 0x2fb47c, 0x35b779, 0x3bbb75, 0x42be71, 0x4ac16d, 0x52c569, 0x5ac864,
    0x63cb5f, 0x6ccd5a, 0x75d054, 0x7fd34e, 0x89d548, 0x95d840, 0xa0da39, 0xaadc32,
    0xb5de2b, 0xc0df25, 0xcae11f, 0xd5e21a, 0xdfe318, 0xeae51a, 0xf4e61e, 0xfde725,
};

}  // namespace

std::uint32_t HeatPaletteRgb(int step) {
    return kViridis[std::clamp(step, 0, kHeatSteps - 1)];
}

int HeatLevels(int farthest) {
    return std::min(kHeatSteps, std::max(farthest, 0) + 1);
}

int HeatLevel(int distance, int farthest) {
    const long long levels = HeatLevels(farthest);
    // long long keeps distance x levels from overflowing. For example, farthest 199 gives 64
    // levels, and distance 100 gets level 100 x 64 / 200 = 32.
    return static_cast<int>(std::clamp(distance, 0, std::max(farthest, 0)) * levels /
                            (std::max(farthest, 0) + 1LL));
}

std::uint32_t HeatLevelRgb(int level, int levels) {
    if (levels <= 1) return kViridis[0];
    // Level 0 maps to step 0 and level levels - 1 to step 63. For example, 4 levels give steps 0,
    // 21, 42 and 63.
    return HeatPaletteRgb(level * (kHeatSteps - 1) / (levels - 1));
}

std::uint32_t HeatRgb(int distance, int farthest) {
    if (distance < 0) return kUnreachableRgb;
    return HeatLevelRgb(HeatLevel(distance, farthest), HeatLevels(farthest));
}

}  // namespace analysis
