// The director's storyboard for a turn passed: the picked slots clear, the boards give way to the
// castle, the dragon's points of the turn that ends are shown, and the ring turns to the next seat.
#include "platform/Scheduler.h"
#include "presentation/director/DirectorWaits.h"
#include "presentation/director/Sounds.h"
#include "presentation/director/TavGraphicManager.h"

namespace Tav::Presentation {

Platform::Routine TavGraphicManager::ApplyTurnPassedConsequence(Rules::GeneralConsequence consequence,
                                                                Snapshot snapshot) {
    auto& boards = views->Boards();
    const int next = snapshot->ActivePlayer();
    const bool local = IsLocal(*snapshot);
    boards.SetPlacingMode(*snapshot, false, false, false, false);
    Platform::Scheduler::Current()->Start(this, views->Castle().RemovePickedCellsFromCentralBoard(2, local));
    if (views->IsLandscape()) {
        co_await ApplyDragonVictoryPointAnimation(consequence, snapshot);
        views->Castle().SetCurrentPlayerUI(*snapshot);
        views->Castle().SetCentralBoardShrineCounter(*snapshot);
        co_await views->TurnOrder().RotateAvatar(true, next);
        co_await Platform::Seconds(kTurnAnnounce);
    } else {
        boards.ChangeActivePlayerInDots(*snapshot);
        // With a board on screen, the castle comes back before the ring turns.
        const double boardLeaves = boards.IsBoardShown() ? kBoardLeaves : 0;
        boards.GoToPlayerCastle(false, -1);
        co_await ApplyDragonVictoryPointAnimation(consequence, snapshot);
        views->Castle().SetCurrentPlayerUI(*snapshot);
        views->Castle().SetCentralBoardShrineCounter(*snapshot);
        if (boardLeaves > 0) {
            co_await Platform::Seconds(boardLeaves);
        }
        co_await views->TurnOrder().RotateAvatar(true, next);
        co_await Platform::Seconds(kTurnAnnounce);
    }
    if (local) {
        PlayIndexed("TurnStart", next);
    }
}

}  // namespace Tav::Presentation
