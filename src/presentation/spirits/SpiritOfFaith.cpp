#include "presentation/director/MatchViews.h"
#include "presentation/spirits/FamilySequences.h"
#include "presentation/spirits/SpiritSequences.h"

namespace Tav::Presentation {

using SpiritFamilies::kStepBeat;

// The shrine Faith gives comes beside the board a moment after the spirit is called, for the
// seat to place it.
Platform::Routine SpiritSequences::FaithActivated(Snapshot snapshot) {
    co_await Platform::Seconds(kStepBeat);
    if (!views) {
        co_return;
    }
    views->Boards().SetShrinesToPlace(*snapshot, 1);
}

// The extra shrine set on the board, or the board as it stands when none came; a beat after either.
Platform::Routine SpiritSequences::FaithEffect(Rules::GeneralConsequence consequence, Snapshot snapshot) {
    const int seat = consequence.playerId;
    if (!consequence.cellIndexes.empty()) {
        co_await BoardChange(consequence.cellIndexes[0], seat, Change::PlaceShrine, snapshot);
    } else {
        co_await BoardChange({-1, -1, -1}, seat, Change::Settle, snapshot);
    }
    co_await Platform::Seconds(kStepBeat);
}

}  // namespace Tav::Presentation
