/*
 * Works out what a finished match earns the local player, from the final state and the seat list.
 * ComputeMatchEndAwards settles the local seat first, through AwardedSeat; without one it reports
 * the layout and nothing else. The win awards need a sole win, while the mastery award looks at
 * dragon points alone, so a losing seat can earn it too.
 */
#include "presentation/flow/MatchEndAwards.h"

#include <algorithm>
#include <array>

#include "rules/Powers.h"

namespace Tav::Presentation {
namespace {

// A sole winner of four seats who leads every other seat by this much finds the game too easy.
constexpr int kTooEasyLead = 10;
constexpr int kTooEasySeats = 4;

struct Mastery {
    AwardId award;
    int threshold;  // dragon points that master the dragon
};
// By dragon index - 1.
constexpr std::array<Mastery, 10> kMasteries{{
    {AwardId::MasterHumility, 6},
    {AwardId::MasterTranquility, 6},
    {AwardId::MasterRighteousness, 12},
    {AwardId::MasterBravery, 6},
    {AwardId::MasterMajesty, 14},
    {AwardId::MasterPower, 8},
    {AwardId::MasterHarmony, 8},
    {AwardId::MasterKnowledge, 14},
    {AwardId::MasterDevotion, 8},
    {AwardId::MasterFortitude, 8},
}};

// Stops at the first seat that is too close. A lead of exactly that many points is enough: with
// 10, a score of 50 passes against 40 and fails against 41.
bool LeadsEveryoneBy(const Rules::TavMatchState& state, int seat, int lead) {
    const int score = state.Player(seat).PlayerScore();
    for (int other = 0; other < state.PlayerCount(); ++other) {
        if (other != seat && score < state.Player(other).PlayerScore() + lead) {
            return false;
        }
    }
    return true;
}

}  // namespace

int AwardedSeat(const std::vector<Rules::PlayerInstance>& seats) {
    int seat = -1;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        if (seats[i].playerType == Rules::PlayerType::Human) {
            seat = static_cast<int>(i);
        }
    }
    return seat;
}

MatchEndAwards ComputeMatchEndAwards(const Rules::TavMatchState& finalState,
                                     const std::vector<Rules::PlayerInstance>& seats) {
    MatchEndAwards awards;
    const auto config = finalState.MatchStateConfig();
    awards.worldTourLayout = config.boardLayoutId;
    const int local = AwardedSeat(seats);
    // A human seat beyond the state's players becomes -1, because the seat is used below to read a
    // player from the state.
    awards.localSeat = local < finalState.PlayerCount() ? local : -1;
    if (awards.localSeat < 0) {
        return awards;
    }
    const int dragonIndex =
        Rules::SpiritEnumExt::GetDragonIndex(static_cast<Rules::DragonType>(config.availableDragons));
    const auto& winners = finalState.Winners();
    // A shared win or a draw skips this whole block, even when the local seat is among the
    // winners.
    if (winners.size() == 1 && winners[0] == awards.localSeat) {
        for (auto id :
             {AwardId::BabyDragon, AwardId::TeenDragon, AwardId::AdultDragon, AwardId::ElderDragon}) {
            awards.progress.emplace_back(id, 1);
        }
        if (dragonIndex != 0) {
            awards.progress.emplace_back(AwardId::DragonTrainer, 1);
        }
        if (static_cast<int>(seats.size()) == kTooEasySeats &&
            LeadsEveryoneBy(finalState, awards.localSeat, kTooEasyLead)) {
            awards.progress.emplace_back(AwardId::TooEasy, 1);
        }
    }
    // Index 0 stands for a match without a dragon and must be ruled out before the subtraction.
    // Index 1 reads the first entry, where 6 dragon points are just enough.
    if (dragonIndex != 0) {
        const auto& mastery = kMasteries[static_cast<std::size_t>(dragonIndex - 1)];
        if (finalState.Player(awards.localSeat).PlayerScoreRef().DragonScoreRO() >= mastery.threshold) {
            awards.progress.emplace_back(mastery.award, 1);
        }
    }
    return awards;
}

}  // namespace Tav::Presentation
