#pragma once

// What the developer bench's series plays: its seats, and for each match a layout, a dragon and
// a spirit drawn from the bench's lists.
#include <cstdint>
#include <string>
#include <vector>

#include "ai/SeriesRunner.h"
#include "rules/GameRecord.h"
#include "rules/MatchRandom.h"
#include "rules/Powers.h"

namespace Tav::DevTools {

struct BenchSeries {
    std::vector<Rules::PlayerType> seats{Rules::PlayerType::AI_HARD, Rules::PlayerType::AI_MEDIUM};
    // Off, every match has a dragon.
    bool alsoNoDragonAtAll = true;
    // Off, the first entry of `debuggedSpirits` (no spirit) is never drawn.
    bool alsoNoSpiritAtAll = true;
    // The powers a series exercises; the others are left to the debug board.
    std::vector<Rules::SpiritType> debuggedSpirits{Rules::SpiritType::None,    Rules::SpiritType::Beauty,
                                                   Rules::SpiritType::Cunning, Rules::SpiritType::Deception,
                                                   Rules::SpiritType::Deep,    Rules::SpiritType::Faith,
                                                   Rules::SpiritType::Wind};
};

struct BenchMatch {
    int layout = 0;
    Rules::DragonType dragon = Rules::DragonType::None;
    Rules::SpiritType spirit = Rules::SpiritType::None;
};

// The castle layouts a series draws from for a seat count (none for another count).
const std::vector<int>& SeriesLayouts(int players);
// One match's draws, each uniform over its list.
BenchMatch DrawBenchMatch(const BenchSeries& series, Rules::MatchRandom& draws);
// A seat type's own name, as the series' report names each seat's personality.
std::string PlayerTypeName(Rules::PlayerType type);

// Plays `games` matches of the bench's seats with `config`, `jobs` at once; match i draws from
// `seed` and its index. Throws std::invalid_argument for a seat no computer plays.
std::vector<AI::MatchOutcome> PlayBenchSeries(const BenchSeries& series, const AI::AIConfig& config,
                                              int games, std::int32_t seed, int jobs);
// The series' whole log, each seat named by its type.
std::vector<std::string> BenchSeriesLog(const BenchSeries& series, const AI::AIConfig& config,
                                        const std::vector<AI::MatchOutcome>& outcomes);

}  // namespace Tav::DevTools
