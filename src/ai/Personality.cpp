/*
 * Turns a personality's tuning data into the numbers that scoring uses. A curve is interpolated
 * over progress, a colour preference is blended between its low and high tables by height, and a
 * dragon or spirit flag is mapped to its slot in a weight array. Everything here only reads the
 * personality, and an unknown tile type or flag throws instead of falling back to a default.
 */
#include "Personality.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tav::AI {

// With no keys the input comes back as it is, unclamped; one key makes a constant. For keys 0, 1,
// 0.5 and t = 0.75 the position is 1.5, halfway between the second and third keys, giving 0.75.
float WeightedValue::CurveAt(float t) const {
    if (curve.empty()) {
        return t;
    }
    if (curve.size() == 1) {
        return curve.front();
    }
    const float clamped = std::clamp(t, 0.0F, 1.0F);
    const float position = clamped * static_cast<float>(curve.size() - 1);
    const auto lower = static_cast<std::size_t>(std::floor(position));
    // At t = 1 `lower` is already the last key, so without the cap the next index would run past
    // the end.
    const std::size_t upper = std::min(lower + 1, curve.size() - 1);
    const float fraction = position - static_cast<float>(lower);
    return curve[lower] + (curve[upper] - curve[lower]) * fraction;
}

float ColorPreference::operator[](Rules::TileType tileType) const {
    switch (tileType) {
        case Rules::TileType::Merchant:
            return Merchant;
        case Rules::TileType::Soldier:
            return Soldier;
        case Rules::TileType::Farmer:
            return Farmer;
        case Rules::TileType::Season:
            return Season;
        case Rules::TileType::Wind:
            return Wind;
        case Rules::TileType::Dragon:
            return Dragon;
        default:
            throw std::out_of_range("tileType");
    }
}

float AIPersonality::GetColorPreference(Rules::TileType tileType, float height) const {
    const float low = lowColors[tileType];
    const float high = highColors[tileType];
    return low + (high - low) * std::clamp(height, 0.0F, 1.0F);
}

namespace {

// Finds the bit position of a single flag: 4 gives slot 2. Zero or a combination such as 3 equals
// no power of two and throws.
int FlagSlot(std::int32_t flag, const char* name) {
    for (int slot = 0; slot < 10; ++slot) {
        if (flag == (1 << slot)) {
            return slot;
        }
    }
    throw std::out_of_range(name);
}

}  // namespace

const ScoreWeight& AIPersonality::DragonWeight(Rules::DragonType dragonType) const {
    // None has no bit, so it must be answered before FlagSlot, which would throw for it.
    if (dragonType == Rules::DragonType::None) {
        return fakeWeight;
    }
    return dragonWeights[static_cast<std::size_t>(
        FlagSlot(static_cast<std::int32_t>(dragonType), "dragonType"))];
}

const ScoreWeight& AIPersonality::SpiritWeight(Rules::SpiritType spiritType) const {
    if (spiritType == Rules::SpiritType::None) {
        return fakeWeight;
    }
    return spiritWeights[static_cast<std::size_t>(
        FlagSlot(static_cast<std::int32_t>(spiritType), "spiritType"))];
}

}  // namespace Tav::AI
