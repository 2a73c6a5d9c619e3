#include <algorithm>

#include "presentation/director/DirectorWaits.h"
#include "presentation/director/MatchViews.h"
#include "presentation/spirits/SpiritSequences.h"

namespace Tav::Presentation {

namespace {

// Another seat's pick with Elegance, read by the player.
constexpr double kElegancePairOther = 2.0;

}  // namespace

// Elegance's picks from the castle, a tile a step: a first tile, then the pair that goes to the board.
Platform::Routine SpiritSequences::EleganceStep(StepParts step, Snapshot snapshot) {
    if (!step.hasCell) {
        co_return;
    }
    if (links.clearHints) {
        links.clearHints();
    }
    co_await views->Castle().RemoveCellFromCentralBoard(snapshot, step.cell, step.local,
                                                        std::max(step.picked, 1), false);
    if (!views) {
        co_return;
    }
    if (step.picked == 1) {
        if (step.local) {
            if (auto* side = views->Additionals()) {
                side->ActivateDiscard(snapshot->IsPossible(Rules::CauseId::DiscardPickClosure));
                side->ActivateShrine(snapshot->IsPossible(Rules::CauseId::ShrinePickClosure));
            }
        } else {
            co_await Platform::Seconds(kElegancePairOther);
        }
    } else if (step.picked == 2) {
        if (!step.local) {
            co_await Platform::Seconds(kElegancePairOther);
        } else {
            // As a closed pair: the board comes up, then its ghosts, then the side slots go.
            if (Portrait()) {
                views->Boards().GoToPlayerCastle(true, step.seat);
                views->TurnOrder().InstantSwitchPlayer(step.seat);
            }
            co_await Platform::Seconds(kBoardComesUp);
            if (!views) {
                co_return;
            }
            views->Boards().SetPlacingMode(*snapshot, true, false, false, false);
            if (auto* side = views->Additionals()) {
                side->ActivateDiscard(false);
                side->ActivateShrine(false);
            }
            co_await Platform::Seconds(kPairSettles);
            if (!views) {
                co_return;
            }
            if (auto* side = views->Additionals()) {
                side->ActivateDiscardSpline(false);
                side->ActivateShrineSpline(false);
            }
        }
        views->Boards().SetTilesToPlace(*snapshot);
        views->Boards().SetPlacingMode(*snapshot, step.local, false, false, false);
        ClearPickedSlots(step.local);
    }
}

}  // namespace Tav::Presentation
