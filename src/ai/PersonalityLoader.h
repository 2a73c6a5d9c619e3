#pragma once

// Personalities and the difficulty table as JSON assets. A personality file may name a
// "base" personality whose values it starts from, so that a difficulty states only
// how it differs.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Personality.h"
#include "rules/GameRecord.h"

namespace Tav::AI {

class AIDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct AIPersonalityOverride {
    enum class MatchType : int { Spirit = 0, Dragon = 1, SpiritAndDragon = 2 };
    MatchType matchType = MatchType::Spirit;
    Rules::SpiritType spiritType = Rules::SpiritType::None;
    Rules::DragonType dragonType = Rules::DragonType::None;
    AIPersonality personality;

    [[nodiscard]] bool CheckOverride(Rules::SpiritType spirit, Rules::DragonType dragon) const;
};

struct AIConfig {
    // Easy, medium, hard.
    std::array<AIPersonality, 3> playerPersonalities;
    AIPersonality defaultPersonality;
    std::vector<AIPersonalityOverride> personalityOverrides;

    // Throws AIDataError for a seat type that no computer plays.
    [[nodiscard]] const AIPersonality& GetPersonalityAsDifficulty(Rules::PlayerType type) const;
    // The first override that holds for the match, else the difficulty's personality.
    [[nodiscard]] const AIPersonality& GetPersonalityFor(Rules::PlayerType type, Rules::SpiritType spirit,
                                                         Rules::DragonType dragon) const;

    // Reads "<root>/AI/AIConfig.json" and the personalities it names under
    // "<root>/AI/Personalities/". Throws AIDataError with the file and the reason.
    static AIConfig Load(const std::filesystem::path& assetsRoot);
    // The shipped configuration from the program's asset folders, loaded once.
    static const AIConfig& Default();
};

// Reads one personality file (and its bases) from a folder of personalities.
AIPersonality LoadPersonality(const std::filesystem::path& folder, const std::string& name);
// Applies the values of one JSON text on top of `personality`.
void ApplyPersonalityJson(const std::string& text, AIPersonality& personality);

}  // namespace Tav::AI
