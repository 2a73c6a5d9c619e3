#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>

#include "boardview/input/TavInteractionManager.h"
#include "boardview/spirits/TavSummonTheDragonGraphic.h"
#include "boardview/turnorder/YourTurnBanner.h"
#include "match/IGraphicManager.h"
#include "platform/Scheduler.h"
#include "presentation/castle/CastleZoom.h"
#include "presentation/director/MatchViews.h"
#include "presentation/flow/MatchFlow.h"
#include "presentation/overlays/AnimatorManager.h"
#include "presentation/spirits/SpiritLinks.h"
#include "rules/GameRecord.h"

namespace Tav::Match {
class MatchController;
}

namespace Tav::Presentation {

// The only driver of the match views: plays each consequence the controller hands it as one
// routine (prologue, the sequence of its kind, epilogue) and then gives the controller its
// clearance for the next. Numbers are prepared in the prologue and drawn when the sequence says
// the points have landed.
class TavGraphicManager : public QObject, public Match::IGraphicManager {
    Q_OBJECT
  public:
    explicit TavGraphicManager(QQuickItem& sceneRoot);

    // The controller whose queue this view releases, and the seats of its game; the people of an
    // online game carry their online avatar codes.
    void Attach(Match::MatchController* controller, std::vector<Rules::PlayerInstance> seats,
                bool online = false);

    void Init(const Rules::TavRules& rules, bool isNewGame) override;
    void SetInitDone(bool done) override { initDone = done; }
    Platform::Routine ApplyConsequence(Rules::GeneralConsequence consequence) override;
    void ApplyMatchStateSnapshot(const Rules::TavMatchState& state) override;
    void ShowProblem(const Match::MatchProblem& problem) override;
    void BuildCentralBoard(const Rules::TavMatchState& state, bool animated) override;
    void SkipCentralBoardAnimation() override;
    void SetTurnOrderSummaryVisible(bool visible) override;
    void HideClocks() override;
    void UpdateClock(int seat, std::int64_t seconds, bool paused, bool expired) override;
    void ShowSeat(int seat, const Rules::PlayerInstance& player) override;
    // What the app lends the match's start and end: the online side of a finished match.
    void SetFlowHooks(MatchFlow::Hooks hooks) { flowHooks = std::move(hooks); }

    [[nodiscard]] MatchViews* Views() const { return views; }
    [[nodiscard]] MatchFlow* Flow() const { return flow; }
    [[nodiscard]] SpiritSequences* Spirits() const { return spirits; }
    [[nodiscard]] BoardView::YourTurnBanner* Banner() const { return itsYourTurnObject; }
    [[nodiscard]] AnimatorManager* Ambience() const { return ambience; }
    [[nodiscard]] BoardView::TavInteractionManager& Input() { return *input; }
    [[nodiscard]] bool IsLandscape() const { return views && views->IsLandscape(); }
    [[nodiscard]] int PlayedConsequences() const { return played; }
    [[nodiscard]] bool IsHumanSeat(int seat) const;
    // The seat's name as the ring and the panels show it, without the mark of a person here.
    [[nodiscard]] QString SeatName(int seat) const;
    // The state on screen: the snapshot of the consequence played last.
    [[nodiscard]] std::shared_ptr<const Rules::TavMatchState> Shown() const { return current; }

    // In a lesson: told of each consequence as it starts, and once it has been played and the
    // input re-armed, before the next may come.
    using Watcher = std::function<void(const Rules::GeneralConsequence&, bool played)>;
    void WatchConsequences(Watcher watcher) { watch = std::move(watcher); }

  private:
    Platform::Routine Sequence(const Rules::GeneralConsequence& consequence,
                               std::shared_ptr<const Rules::TavMatchState> snapshot);
    using Snapshot = std::shared_ptr<const Rules::TavMatchState>;
    // Picks on the castle.
    Platform::Routine ApplyCentralBoardTilePickedConsequence(Rules::GeneralConsequence consequence,
                                                             Snapshot snapshot);
    Platform::Routine ApplyCentralBoardShrinePickedConsequence(Rules::GeneralConsequence consequence,
                                                               Snapshot snapshot);
    Platform::Routine ApplyCentralBoardDiscardPickedConsequence(Snapshot snapshot);
    Platform::Routine ApplyCentralBoardCountdownPickedConsequence(Rules::GeneralConsequence consequence,
                                                                  Snapshot snapshot);
    // Placements on a seat's board.
    Platform::Routine ApplyPlayerBoardTilePlaceConsequence(Rules::GeneralConsequence consequence,
                                                           Snapshot snapshot, bool overrideToPlace,
                                                           int strengthIndex);
    void ApplyPlayerBoardShrinePlacedConsequence(const Rules::GeneralConsequence& consequence,
                                                 const Snapshot& snapshot);
    // Sets, points and the dragon's points.
    Platform::Routine ApplySetConsolidatedConsequence(Rules::GeneralConsequence consequence,
                                                      Snapshot snapshot);
    Platform::Routine ApplyEndConsolidationConsequence(Snapshot snapshot);
    Platform::Routine DelayedTurnOffConsolidationScore(int playerId, Rules::CellIndex index);
    Platform::Routine ApplyDragonVictoryPointAnimation(Rules::GeneralConsequence consequence,
                                                       Snapshot snapshot);
    Platform::Routine ApplyTurnPassedConsequence(Rules::GeneralConsequence consequence, Snapshot snapshot);
    void RotateRing(int next);
    // Holds the screen as it is while the portrait boards switch behind it.
    Platform::Routine PrepareEndTurn();
    // Score flights: after the wait, points (or a shrine) fly from `from` to the seat's number,
    // whose arrival clip redraws it. Started, never waited for.
    enum class Arrival { Score, ScoreLost, Dragon, DragonLost, ShrineTaken, ShrineGiven };
    void StartArrival(double wait, int seat, Arrival kind, QQuickItem* from = nullptr, int points = 0);
    Platform::Routine Arrive(double wait, int seat, Arrival kind, QPointer<QQuickItem> from, int points);
    [[nodiscard]] bool IsLocal(const Rules::TavMatchState& snapshot) const {
        return IsHumanSeat(snapshot.ActivePlayer());
    }
    Platform::Routine StartSequence(std::shared_ptr<const Rules::TavMatchState> snapshot);
    void StartFlow();
    // A seat's name and picture as the ring and the panels show them.
    [[nodiscard]] MatchViews::Seat ShownSeat(int seat) const;
    void Prologue(const Rules::TavMatchState& snapshot);
    void LandPoints();
    void ChangeBackgroundColor(const Rules::TavMatchState& snapshot);
    Platform::Routine ChangeBackgroundColorDelay(double delay);
    // The free top floor shakes now and then while a person may take a first tile there.
    void ArmFirstPickGlow(const Rules::TavMatchState& snapshot);
    void StopFirstPickGlow();
    Platform::Routine FirstPickGlow();
    void ArmIndicators(const Rules::TavMatchState& snapshot);
    void ArmInput(const Rules::TavMatchState& snapshot);
    void ShowPairHints(const Rules::TavMatchState& snapshot);
    void ClearHints();

    QQuickItem& root;
    QPointer<Match::MatchController> controller;
    std::vector<Rules::PlayerInstance> seats;
    bool online = false;
    MatchViews* views = nullptr;
    QPointer<CastleZoom> zoom;
    MatchFlow* flow = nullptr;
    MatchFlow::Hooks flowHooks;
    SpiritSequences* spirits = nullptr;
    BoardView::TavSummonTheDragonGraphic* summonDragonGraphic = nullptr;
    BoardView::YourTurnBanner* itsYourTurnObject = nullptr;
    AnimatorManager* ambience = nullptr;
    BoardView::TavInteractionManager* input = nullptr;
    const Rules::TavRules* rules = nullptr;
    // Held weakly: a hinted tile may be taken or rebuilt before its hint is cleared.
    std::vector<Platform::ViewRef<BoardView::TavTileGraphic>> hints;
    std::shared_ptr<const Rules::TavMatchState> current;
    // Each seat's dragon points when its current or last turn began.
    std::vector<int> initialRoundActivePlayerDragonPoint;
    Watcher watch;
    Platform::RoutineHandle glowRoutine;
    bool isGlowing = false;
    bool initDone = false;
    bool castleBuilt = false;
    int played = 0;
};

}  // namespace Tav::Presentation
