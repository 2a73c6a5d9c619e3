#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "boardview/input/InputGate.h"
#include "boardview/input/RefusalFeedback.h"
#include "boardview/spirits/TavSummonTheDragonGraphic.h"
#include "match/IInteractionManager.h"
#include "platform/TapArea.h"
#include "platform/ViewRef.h"
#include "rules/Causes.h"
#include "rules/Simulator.h"
#include "rules/TavRules.h"

namespace Tav::BoardView {

class TavPlayerBoardManager;
class TavTileGraphic;

// The local player's taps as causes: a first tap on a castle tile, a board tile, a ghost or a
// side slot tests its cause on a copy of the match and selects the target (or shows why not); a
// second tap on the same target sends it. Only a seat played at this device acts, only on what
// the rules allow now, and in a lesson only on what its step opens.
class TavInteractionManager : public QObject, public Match::IInteractionManager {
    Q_OBJECT
  public:
    using Enqueue = std::function<void(const Rules::GeneralCause&)>;
    using SeatTest = std::function<bool(int seat)>;
    using TileAt = std::function<TavTileGraphic*(Rules::CellIndex)>;
    using SeatTileAt = std::function<TavTileGraphic*(int seat, Rules::CellIndex)>;
    using Refusal = std::function<void(const Rules::GeneralConsequence&)>;

    // Sentinel places of the targets that are not cells.
    static constexpr Rules::CellIndex kNothing{-1, -1, -1};
    static constexpr Rules::CellIndex kShrinePick{-2, -2, -2};
    static constexpr Rules::CellIndex kDiscardPick{-3, -3, -3};
    static constexpr Rules::CellIndex kShrinePayment{-4, -4, -4};
    static constexpr Rules::CellIndex kSummonDragon{-5, -5, -5};

    using Feedback = RefusalFeedback;

    struct Hooks {
        Enqueue enqueue;
        SeatTest isLocalSeat;
        TileAt castleTile;
        // The view of a side slot, by its sentinel: the shrine pick or the discard pick.
        TileAt sideSlotTile;
        SeatTileAt ghostAt;
        // Told of every refusal, after its feedback.
        Refusal refused;
        SeatTileAt boardTile;
        Feedback feedback;
        // Towards a selected castle cell, or back (false); the view knows the zoom option.
        std::function<void(Rules::CellIndex, bool zoomIn)> zoom;
        // The widgets of other views after each gating: blockers, spirit and dragon buttons.
        std::function<void(const Gate&)> applyGate;
        // The spirit pop-up (its activation offered or not) and the discard mode's looks.
        // The waiting tile of `slot` shown over at a chosen place on the board; no target ends it.
        std::function<void(int slot, TavTileGraphic* target)> previewPlacement;
        std::function<void(bool activable)> openSpiritPopup;
        std::function<void(bool on)> discardMode;
        // Portrait: a seat's board or the castle brought on screen; the avatars that choose.
        std::function<void(int seat)> showBoard;
        std::function<void()> showCastle;
        std::function<void(bool interactable)> avatars;
        // Portrait: whether the castle is on screen rather than a board.
        std::function<bool()> castleShown;
    };

    explicit TavInteractionManager(Hooks hooks, QObject* parent = nullptr);

    void Bind(const Rules::TavRules& rules) override;
    void BlockAllInteractions(bool avatarsInteractable) override;

    // The scene's turn buttons (passButton, doneButton, summonButton, cancelDiscardButton) and
    // properties; the back key toggles the item named matchOptions when there is one.
    void SetScene(QQuickItem* sceneRoot);
    // The summon widget opens its own button after its delay; the gate only offers and shuts it.
    void SetSummonWidget(TavSummonTheDragonGraphic* widget) { summonWidget = widget; }

    // After every consequence: what the local seat may touch now, for the state shown.
    void Arm(const Rules::TavMatchState& shown);
    // The same gate again for the last state shown (after a mode or tutorial step change).
    void Regate();
    [[nodiscard]] bool IsArmed() const { return armed; }
    [[nodiscard]] const Gate& CurrentGate() const { return gate; }

    // Modes set by the spirit sequences.
    void UpdateCauseId(const Rules::TavMatchState& state) { causeId = ExpectedCause(state); }
    [[nodiscard]] Rules::CauseId CauseId() const { return causeId; }
    [[nodiscard]] const InputModes& Modes() const { return modes; }
    void SetSpiritStep(bool on);
    void SetSpiritStepParameterOne(bool on);
    // Set after an accepted activation is played; also ends the discard mode.
    void SetTileDiscarding(bool on);
    [[nodiscard]] bool IsNextInteractionMainBoard(bool tryingSpirit = false) const;

    // A lesson's own test of each cause before it is tried; a cause it turns down does nothing.
    void SetCauseFilter(std::function<bool(const Rules::GeneralCause&)> filter) {
        causeFilter = std::move(filter);
    }
    // A lesson's step narrows every gate; nothing lifts the narrowing but another call.
    void SetTutorialStep(std::optional<TutorialGate> step);
    [[nodiscard]] const std::optional<TutorialGate>& TutorialStep() const { return tutorial; }

    // Taps.
    void SendIndexToCauseMaker(Rules::CellIndex cell);  // castle tiles and side-slot sentinels
    void SendBoardTap(Rules::CellIndex above);          // a board tile: the place above it
    void SendGhost(Rules::CellIndex cell);
    void Pass();
    void QuitConsolidation();
    void SummonDragon();
    void ActivateSpiritWithShrine();
    void ActivateSpiritPopup();
    // The spirit pop-up's offer to pay by discarding an own tile, and its way back.
    bool EnterDiscardMode();
    bool CancelDiscardMode();
    // Portrait: a tap on a seat's avatar shows its board; the avatars rest a moment after it.
    void ChooseSeatBoard(int seat);
    void BackToCastle();
    // Portrait: from the castle to the seat's own board, where its move waits.
    void GoToMove();
    void DeselectTile();

    // Shows why a move was refused, by the refusal's kind.
    void ApplyInvalidInteractionGraphic(const Rules::GeneralConsequence& refusal);

    [[nodiscard]] Rules::CellIndex LastClicked() const { return lastClicked; }
    [[nodiscard]] bool CanPass() const { return armed && gate.pass; }
    [[nodiscard]] bool CanQuitConsolidation() const { return armed && gate.quit; }
    [[nodiscard]] bool CanCancelDiscard() const { return armed && gate.cancelDiscard; }
    [[nodiscard]] bool UsedSpirit() const { return usedSpirit; }
    // Seconds of game time the avatars rest after a board was chosen.
    static constexpr double kAvatarRest = 1.2;

  private:
    [[nodiscard]] std::optional<Rules::GeneralConsequence> Test(const Rules::GeneralCause& cause) const;
    void FirstOrSecondTap(Rules::CellIndex target, const Rules::GeneralCause& cause, TavTileGraphic* view,
                          bool castle);
    void Send(const Rules::GeneralCause& cause);
    void PreviewPlacement(TavTileGraphic* target);
    void ApplyScene();
    [[nodiscard]] Platform::TapArea* SceneButton(const char* name);
    void SetTileInteractability(const Rules::TavMatchState& shown);
    [[nodiscard]] bool Local(const Rules::TavMatchState& state) const;
    [[nodiscard]] Rules::SpiritType Spirit() const;
    [[nodiscard]] int Seat() const;
    [[nodiscard]] bool TutorialOpens(const std::vector<Rules::CellIndex>& cells, Rules::CellIndex cell) const;
    [[nodiscard]] std::optional<Rules::GeneralCause> BoardCause(Rules::CellIndex rulesCell, int slot) const;
    // The Spirit of Change's set: a first tap lights every candidate set that holds the tile, a
    // tap on a lit tile confirms. False when the tile is in no candidate set.
    bool ChooseChangeSet(Rules::CellIndex gridCell, const Rules::GeneralCause& cause);
    // Both spirit panels' shrine-payment plaques, the castle's and the board's.
    const QList<QPointer<Platform::TapArea>>& ShrinePaymentButtons();
    // The plaques' selected look: a first tap chose the shrine, the second pays with it.
    void MarkShrinePayment(bool selectedNow);

    Hooks hooks;
    const Rules::TavRules* rules = nullptr;
    // Where a tap's cause is tried before it is sent; forced to the live match before each test.
    mutable std::optional<Rules::Simulator> sandbox;
    QPointer<QQuickItem> scene;
    QHash<QString, QPointer<Platform::TapArea>> sceneButtons;
    QList<QPointer<Platform::TapArea>> shrinePaymentButtons;
    QPointer<TavSummonTheDragonGraphic> summonWidget;
    std::shared_ptr<const Rules::TavMatchState> shown;
    Gate gate;
    InputModes modes;
    std::optional<TutorialGate> tutorial;
    std::function<bool(const Rules::GeneralCause&)> causeFilter;
    Rules::CauseId causeId = Rules::CauseId::FirstTilePick;
    bool armed = false;
    bool paymentSent = false;
    bool usedSpirit = false;
    bool avatarsResting = false;
    Rules::CellIndex lastClicked = kNothing;
    bool selectedOnCastle = false;
    bool previewing = false;
    Platform::ViewRef<TavTileGraphic> selected;
    // The Spirit of Change's lit candidate sets, on the active seat's board.
    std::vector<Rules::CellIndex> litSet;
};

}  // namespace Tav::BoardView
