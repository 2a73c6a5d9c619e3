#include "presentation/director/MatchViews.h"
#include "presentation/spirits/SpiritSequences.h"

namespace Tav::Presentation {

// Destruction takes a free tile out of the castle; what may be picked next is then shown again.
Platform::Routine SpiritSequences::DestructionEffect(Rules::GeneralConsequence consequence,
                                                     Snapshot snapshot) {
    if (!consequence.cellIndexes.empty()) {
        co_await views->Castle().RemoveCellFromCentralBoard(snapshot, consequence.cellIndexes[0],
                                                            IsLocal(consequence.playerId), -1, true);
    }
    if (!views) {
        co_return;
    }
    if (auto* side = views->Additionals()) {
        side->ActivateDiscard(snapshot->IsPossible(Rules::CauseId::DiscardPickClosure));
        side->ActivateShrine(snapshot->IsPossible(Rules::CauseId::ShrinePickClosure));
    }
    if (links.showPairHints && snapshot->IsPossible(Rules::CauseId::PairPickClosure)) {
        links.showPairHints(*snapshot);
    }
    co_await Platform::NextFrame();
}

}  // namespace Tav::Presentation
