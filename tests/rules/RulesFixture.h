#pragma once

// Small helpers for rules tests: deal a match, send causes, lay out boards by hand.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "rules/TavRules.h"

namespace Tav::Rules::Testing {

inline TavRulesConfig Config(int players = 2, int layout = 12, int spirit = 0, int dragon = 0, int seed = 1,
                             int startingPlayer = 0) {
    return TavRulesConfig::Make(seed, players, startingPlayer, 0, layout, dragon, spirit);
}

inline std::unique_ptr<TavRules> Deal(const TavRulesConfig& config) {
    auto rules = std::make_unique<TavRules>(config);
    rules->Prepare();
    return rules;
}

inline ConsequenceList Send(TavRules& rules, GeneralCause cause) {
    return rules.CauseManager().CauseValidator(cause);
}

inline GeneralCause At(int player, CauseId id, CellIndex place, std::vector<std::int32_t> parameters = {}) {
    return GeneralCause::WithIndexes(player, id, std::move(parameters), {place});
}
inline GeneralCause Plain(int player, CauseId id, std::vector<std::int32_t> parameters = {}) {
    return GeneralCause::Plain(player, id, std::move(parameters));
}

// Puts a tile on top of stack (x, y) of a seat's board.
inline void Put(TavRules& rules, int seat, int x, int y, TileId value, bool upside = true) {
    auto& player = rules.State().MutablePlayer(seat);
    player.SetCell({x, y, 0}, Cell{value, {x, y, 0}, upside, {}});
}

// A shrine on top of stack (x, y) of a seat's board, scored as a placed shrine is.
inline void PutShrine(TavRules& rules, int seat, int x, int y) {
    auto& player = rules.State().MutablePlayer(seat);
    const int level = player.GetCellListSize({x, y, 0});
    player.SetCell({x, y, level}, Cell::ShrineCell({x, y, level}));
    player.playerScore.AddShrineAtLevel(level);
}

// The possible causes of a turn's start, for a board laid by hand.
inline void StartTurn(TavRules& rules) {
    rules.CauseManager().SetStartTurnPossibleCauses();
}

inline std::vector<CauseId> Possible(const TavRules& rules) {
    const auto& causes = rules.GetReadonlySnapshot().GetPossibleCauses();
    return {causes.begin(), causes.end()};
}

// Whether the match's spirit power is offered now.
inline bool Offered(const TavRules& rules) {
    return rules.GetReadonlySnapshot().IsPossible(CauseId::ActivateSpirit);
}

inline std::vector<ConsequenceId> Kinds(const ConsequenceList& list) {
    std::vector<ConsequenceId> kinds;
    for (const auto& consequence : list) {
        kinds.push_back(consequence.consequenceId);
    }
    return kinds;
}

inline InvalidType Refusal(const ConsequenceList& list) {
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(!list.empty() && list[0].IsInvalid());
    return list.empty() ? InvalidType::NonYourTurn : list[0].invalidType;
}

// Every cause the active seat could send now, valid or not: each possible kind with
// every castle or board place it could name and the parameters the kinds read.
std::vector<GeneralCause> CandidateCauses(const TavMatchState& state);

// The valid ones among them, found by trying each on a sandbox copy.
std::vector<GeneralCause> LegalCauses(const TavRules& rules);

// One of `legal`, drawn from the power's own causes (its activation and its steps) whenever
// there are any, so that random play works the power as often as it can.
inline GeneralCause DrawPreferringThePower(const std::vector<GeneralCause>& legal, std::mt19937& random) {
    std::vector<GeneralCause> power;
    for (const auto& cause : legal) {
        if (cause.causeId == CauseId::ActivateSpirit || cause.causeId == CauseId::SpiritStep) {
            power.push_back(cause);
        }
    }
    const auto& pool = power.empty() ? legal : power;
    return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
}

}  // namespace Tav::Rules::Testing
