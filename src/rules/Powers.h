#pragma once

#include <cstdint>
#include <string_view>

namespace Tav::Rules {

enum class SpiritType : std::int32_t {
    None = 0,
    Beauty = 1,
    Elegance = 2,
    Wind = 4,
    Deception = 8,
    Strength = 16,
    Change = 32,
    Faith = 64,
    Destruction = 128,
    Deep = 256,
    Cunning = 512,
};

enum class DragonType : std::int32_t {
    None = 0,
    Humility = 1,
    Tranquility = 2,
    Righteousness = 4,
    Bravery = 8,
    Majesty = 16,
    Power = 32,
    Harmony = 64,
    Knowledge = 128,
    Devotion = 256,
    Fortitude = 512,
};

// Positions of the flags in their value lists (None at 0, flag 2^(n-1) at n): what
// menus, pictures, stored preferences and text keys use for a spirit or dragon.
namespace SpiritEnumExt {
inline constexpr int FlagCount = 10;

constexpr int IndexOfFlag(std::int32_t flag) {
    if (flag == 0) {
        return 0;
    }
    for (int index = 1; index <= FlagCount; ++index) {
        if (flag == (1 << (index - 1))) {
            return index;
        }
    }
    return 0;
}
constexpr int GetSpiritIndex(SpiritType spirit) {
    return IndexOfFlag(static_cast<std::int32_t>(spirit));
}
constexpr int GetDragonIndex(DragonType dragon) {
    return IndexOfFlag(static_cast<std::int32_t>(dragon));
}
// Indexes outside 0..10 give None: every caller treats that as "no power".
constexpr int GetSpiritFromIndex(int index) {
    return index >= 1 && index <= FlagCount ? 1 << (index - 1) : 0;
}
constexpr int GetDragonFromIndex(int index) {
    return GetSpiritFromIndex(index);
}
}  // namespace SpiritEnumExt

std::string_view SpiritTypeName(SpiritType spirit);
std::string_view DragonTypeName(DragonType dragon);

}  // namespace Tav::Rules
