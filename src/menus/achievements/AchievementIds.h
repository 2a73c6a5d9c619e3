/*
 * Lists the achievements with their names and targets. An id is also an index into the table, so
 * the enum and kAchievements must keep the same order and length.
 */
#pragma once

#include <array>
#include <string_view>

namespace Tav::Menus {

// The game's achievements, in list order. The names are also their keys in the preference store.
enum class AchievementIds : int {
    // The values run from 0 without gaps, since code loops over them as plain numbers and indexes
    // arrays with them.
    WORLD_TOUR,
    BUILDER,
    BABY_DRAGON,
    TEEN_DRAGON,
    ADULT_DRAGON,
    ELDER_DRAGON,
    DRAGON_TRAINER,
    SPIRIT_MEDIUM,
    TABLE_FLIP,
    PRESS_F,
    GRADUATE,
    TOO_EASY,
    SPIRIT_EXPERT,
    // The ten entries from here to MASTER_CUNNING are reached by adding a spirit's index to this
    // one, so they must stay together and in spirit order.
    MASTER_BEAUTY,
    MASTER_ELEGANCE,
    MASTER_WIND,
    MASTER_DECEPTION,
    MASTER_STRENGTH,
    MASTER_CHANGE,
    MASTER_FAITH,
    MASTER_DESTRUCTION,
    MASTER_DEEP,
    MASTER_CUNNING,
    MASTER_HUMILTY,
    MASTER_TRANQUILITY,
    MASTER_RIGHTEOUSNESS,
    MASTER_BRAVERY,
    MASTER_MAJESTY,
    MASTER_POWER,
    MASTER_HARMONY,
    MASTER_KNOWLEDGE,
    MASTER_DEVOTION,
    MASTER_FORTITUDE,
};

// Must equal the number of ids. With too few rows, std::array would quietly fill the rest with
// empty names and zero targets.
inline constexpr int kAchievementCount = 33;
inline constexpr int kWorldTourLayouts = 15;

struct AchievementInfo {
    std::string_view name;
    // The count at which the achievement is done.
    int maxValue;
};

inline constexpr std::array<AchievementInfo, kAchievementCount> kAchievements{{
    {"WORLD_TOUR", 15},
    {"BUILDER", 1000},
    {"BABY_DRAGON", 1},
    {"TEEN_DRAGON", 10},
    {"ADULT_DRAGON", 25},
    {"ELDER_DRAGON", 50},
    {"DRAGON_TRAINER", 30},
    {"SPIRIT_MEDIUM", 30},
    {"TABLE_FLIP", 1},
    {"PRESS_F", 1},
    {"GRADUATE", 1},
    {"TOO_EASY", 1},
    {"SPIRIT_EXPERT", 1},
    {"MASTER_BEAUTY", 30},
    {"MASTER_ELEGANCE", 30},
    {"MASTER_WIND", 30},
    {"MASTER_DECEPTION", 30},
    {"MASTER_STRENGTH", 30},
    {"MASTER_CHANGE", 30},
    {"MASTER_FAITH", 30},
    {"MASTER_DESTRUCTION", 30},
    {"MASTER_DEEP", 30},
    {"MASTER_CUNNING", 30},
    {"MASTER_HUMILTY", 1},
    {"MASTER_TRANQUILITY", 1},
    {"MASTER_RIGHTEOUSNESS", 1},
    {"MASTER_BRAVERY", 1},
    {"MASTER_MAJESTY", 1},
    {"MASTER_POWER", 1},
    {"MASTER_HARMONY", 1},
    {"MASTER_KNOWLEDGE", 1},
    {"MASTER_DEVOTION", 1},
    {"MASTER_FORTITUDE", 1},
}};

constexpr const AchievementInfo& InfoOf(AchievementIds id) {
    return kAchievements[static_cast<std::size_t>(id)];
}

}  // namespace Tav::Menus
