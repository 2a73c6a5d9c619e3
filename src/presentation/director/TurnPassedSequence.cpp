// The director's storyboard for a turn passed: the picked slots clear, the boards give way to the
// castle, the dragon's points of the turn that ends are shown, and the ring turns to the next seat.
#include <QPointer>
#include <vector>

#include "match/MatchController.h"
#include "platform/Animator.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/Scheduler.h"
#include "platform/Templates.h"
#include "presentation/director/DirectorWaits.h"
#include "presentation/director/Sounds.h"
#include "presentation/director/TavGraphicManager.h"
#include "services/localization/PlayerNames.h"

namespace Tav::Presentation {

namespace {
const QString kScreenFreeze = QStringLiteral("Prefabs/PlayerBoard/screenFreeze");
}  // namespace

Platform::Routine TavGraphicManager::PrepareEndTurn() {
    co_await Platform::NextFrame();
    auto& runtime = *Platform::Runtime::Instance();
    // What the player works in above the table (options, pop-ups, the list of games, flights) is
    // left out of the picture and stays live above it.
    std::vector<QPointer<QQuickItem>> hidden;
    for (auto* child : root.childItems()) {
        if (child->isVisible() && child->z() > kScreenFreezeZ) {
            child->setVisible(false);
            hidden.emplace_back(child);
        }
    }
    const QString source = runtime.Capture().CaptureTo(QStringLiteral("endTurnFreeze"));
    for (const auto& child : hidden) {
        if (child) {
            child->setVisible(true);
        }
    }
    auto freeze = runtime.GetTemplates().Instantiate(kScreenFreeze, &root, {{"source", source}});
    if (auto* shown = freeze.Get()) {
        shown->setZ(kScreenFreezeZ);
    }
    views->Boards().InstantSwitchPlayerBoard(views->TurnOrder().CurrentlyVisualized());
    co_await Platform::Seconds(kScreenFrozen);
    if (auto* shown = freeze.Get()) {
        Platform::Destroy(shown);
    }
}

void TavGraphicManager::RotateRing(int next) {
    // The ring turns on its own while the turn is announced; the announcement is what is waited.
    auto& ring = views->TurnOrder();
    Platform::Scheduler::Current()->Start(&ring, ring.RotateAvatar(true, next));
}

Platform::Routine TavGraphicManager::ApplyTurnPassedConsequence(Rules::GeneralConsequence consequence,
                                                                Snapshot snapshot) {
    auto& boards = views->Boards();
    const int next = snapshot->ActivePlayer();
    const bool local = IsLocal(*snapshot);
    boards.SetPlacingMode(*snapshot, {.shown = false});
    if (snapshot->LastRoundTriggered()) {
        // The bell of a seat that has had its last turn: on its ring slot, or on its panel.
        if (!views->IsLandscape()) {
            views->TurnOrder().TriggerGameOver(consequence.playerId);
        } else if (auto* panel = boards.Panel(consequence.playerId); panel && panel->ScoreAnimator()) {
            panel->ScoreAnimator()->SetTrigger("gameOver");
        }
    }
    Platform::Scheduler::Current()->Start(this, views->Castle().RemovePickedCellsFromCentralBoard(2, local));
    if (views->IsLandscape()) {
        co_await ApplyDragonVictoryPointAnimation(consequence, snapshot);
        views->Castle().SetCurrentPlayerUI(*snapshot);
        views->Castle().SetCentralBoardShrineCounter(*snapshot);
        RotateRing(next);
        co_await Platform::Seconds(kTurnAnnounce);
    } else {
        boards.ChangeActivePlayerInDots(*snapshot);
        if (!IsHumanSeat(consequence.playerId) && !boards.IsBoardShown() &&
            !(controller && controller->IsTutorialMode())) {
            // Another seat's last board is held on screen while the boards change behind it.
            boards.InstantSwitchPlayerBoard(consequence.playerId);
            co_await PrepareEndTurn();
            boards.InstantSwitchPlayerBoard(next);
        }
        // With a board on screen, the castle comes back before the ring turns.
        const double boardLeaves = boards.IsBoardShown() ? kBoardLeaves : 0;
        boards.GoToPlayerCastle(false, -1);
        co_await ApplyDragonVictoryPointAnimation(consequence, snapshot);
        views->Castle().SetCurrentPlayerUI(*snapshot);
        views->Castle().SetCentralBoardShrineCounter(*snapshot);
        if (boardLeaves > 0) {
            co_await Platform::Seconds(boardLeaves);
        }
        RotateRing(next);
        co_await Platform::Seconds(kTurnAnnounce);
    }
    if (local) {
        PlayIndexed("TurnStart", next);
    }
    // A person at this device is greeted by name, except in the dragon's lesson; the name is kept
    // current either way.
    const bool dragonLesson =
        controller && controller->IsTutorialMode() && controller->Lesson() == Match::TutorialStep::Dragon;
    if (itsYourTurnObject) {
        const auto at = static_cast<std::size_t>(next);
        itsYourTurnObject->Announce(
            at < seats.size() ? Services::ShownPlayerName(seats[at].playerName) : QString(),
            local && !dragonLesson);
    }
}

}  // namespace Tav::Presentation
