/*
 * Listens to the consequences a match controller plays and turns those of local human seats into
 * achievement progress. AwardFromPlay ties a PlayAwards object to the controller, and Shown then
 * handles the consequences one by one. Tile counts are compared with the previous snapshot, while
 * large sets and spirit activations are judged from the consequence itself.
 */
#include "menus/achievements/PlayAwards.h"

#include "match/DataManager.h"
#include "match/MatchController.h"
#include "menus/achievements/AchievementKeeper.h"
#include "rules/MatchState.h"
#include "rules/Powers.h"

namespace Tav::Menus {
namespace {

using Rules::ConsequenceId;

// A set this large is one to remember.
constexpr std::size_t kTableFlipSetSize = 8;

AchievementIds SpiritMastery(int spiritIndex) {
    // Spirit indexes start at 1 here: 1 gives MASTER_BEAUTY and 10 gives MASTER_CUNNING. Index 0
    // would land on SPIRIT_EXPERT, so callers must rule it out.
    return static_cast<AchievementIds>(static_cast<int>(AchievementIds::MASTER_BEAUTY) + spiritIndex - 1);
}

}  // namespace

PlayAwards::PlayAwards(AchievementKeeper& keeper_, SeatTypes seats_, QObject* parent)
    : QObject(parent), keeper(keeper_), seats(std::move(seats_)) {}

bool PlayAwards::IsLocal(int seat) const {
    // An empty seat list makes every seat non-local, so nothing is awarded.
    return seat >= 0 && seat < static_cast<int>(seatTypes.size()) &&
           seatTypes[static_cast<std::size_t>(seat)] == Rules::PlayerType::Human;
}

void PlayAwards::Shown(const Rules::GeneralConsequence& consequence) {
    // The seats may change between set-up and play (a lesson deals its own), so read them each time.
    seatTypes = seats ? seats() : std::vector<Rules::PlayerType>{};
    const Rules::TavMatchState* state = consequence.linkedSnapshot.get();
    const int seat = consequence.playerId;
    const bool start = consequence.consequenceId == ConsequenceId::Startgame ||
                       consequence.consequenceId == ConsequenceId::Reload;
    // Done for any other consequence with a snapshot, including kinds the switch below ignores, so
    // no placed tile is missed.
    if (state != nullptr && !start) {
        CountPlacements(*state, false);
    }
    switch (consequence.consequenceId) {
        case ConsequenceId::Startgame:
        case ConsequenceId::Reload:
            if (state != nullptr) {
                // A baseline look records the counters without awarding, so tiles already on a
                // reloaded board are not counted again.
                CountPlacements(*state, true);
            }
            break;
        case ConsequenceId::SetConsolidated:
            if (IsLocal(seat) && consequence.cellIndexes.size() >= kTableFlipSetSize) {
                keeper.AchieveProgress(AchievementIds::TABLE_FLIP);
            }
            break;
        case ConsequenceId::SpiritActivated:
            if (IsLocal(seat) && state != nullptr) {
                // Paying with a tile is the spirit's own way; a shrine is the common one.
                const int spirit =
                    Rules::SpiritEnumExt::IndexOfFlag(state->MatchStateConfig().availableSpirit);
                if (consequence.hasIndexes && !consequence.cellIndexes.empty() && spirit > 0) {
                    keeper.AchieveProgress(SpiritMastery(spirit));
                }
                // Counts for any local activation, on top of a mastery step above.
                keeper.AchieveProgress(AchievementIds::SPIRIT_MEDIUM);
            }
            break;
        default:
            break;
    }
}

void PlayAwards::CountPlacements(const Rules::TavMatchState& state, bool baseline) {
    const auto& statistics = state.Statistics().playerStatistics;
    for (std::size_t seat = 0; seat < placed.size() && seat < statistics.size(); ++seat) {
        const int now = statistics[seat].placedTileCounter;
        if (!baseline && now > placed[seat] && IsLocal(static_cast<int>(seat))) {
            // With 12 tiles at the last look and 14 now, BUILDER gains 2.
            keeper.AchieveProgress(AchievementIds::BUILDER, now - placed[seat]);
        }
        // Updated for computer seats and falling counters too, so the next difference starts from
        // the latest snapshot.
        placed[seat] = now;
    }
}

void AwardFromPlay(Match::MatchController& controller, const Match::DataManager& data) {
    auto* keeper = AchievementKeeper::Instance();
    if (keeper == nullptr) {
        return;
    }
    // The callback keeps a plain pointer, so the data manager must outlive the controller, which
    // owns the awards object as its parent.
    const Match::DataManager* source = &data;
    auto* awards = new PlayAwards(
        *keeper,
        [source] {
            std::vector<Rules::PlayerType> types;
            if (source->HasCurrentGame()) {
                for (const auto& seat : source->CurrentGame().playerInstanceList) {
                    types.push_back(seat.playerType);
                }
            }
            return types;
        },
        &controller);
    QObject::connect(&controller, &Match::MatchController::ConsequencePlayed, awards, &PlayAwards::Shown);
}

}  // namespace Tav::Menus
