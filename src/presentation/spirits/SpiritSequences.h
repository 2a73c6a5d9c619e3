#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>

#include "boardview/spirits/TavSpiritPopup.h"
#include "boardview/spirits/TavSpiritStepManager.h"
#include "platform/Routine.h"
#include "platform/ViewRef.h"
#include "rules/Causes.h"
#include "rules/MatchState.h"

namespace Tav::Presentation {

class MatchViews;

// The match's spirit on screen: its button and card, the two step panels, and the sequences that
// show it being called, stepped through and taking its effect, for the seat at this device and
// for every other seat. It reads snapshots only; the input side's modes are set through links.
class SpiritSequences : public QObject {
    Q_OBJECT
  public:
    using Snapshot = std::shared_ptr<const Rules::TavMatchState>;

    // What the spirit widgets ask of the input side and the director.
    struct Links {
        std::function<bool(int seat)> isLocalSeat;
        std::function<QString(int seat)> seatName;
        std::function<void()> openPopup;           // the spirit button was tapped
        std::function<bool()> dragonPopupAllowed;  // the gate lets the dragon's card open
        std::function<void()> enterDiscard;        // the card's offer to call the spirit
        std::function<void()> payWithShrine;       // the panel's shrine payment
        std::function<void(bool)> setSpiritStep;
        std::function<void(bool)> setTileDiscarding;
        std::function<void()> clearHints;
        std::function<void(const Rules::TavMatchState&)> showPairHints;
        // A shrine the spirit puts on a board, shown as any placed shrine: its points fly.
        std::function<void(const Rules::GeneralConsequence&, const Snapshot&)> placeShrine;
    };

    SpiritSequences(QQuickItem& sceneRoot, MatchViews& views, Links links, QObject* parent);
    // The widgets stand in the scene, not under this object: they go with it.
    ~SpiritSequences() override;

    // Once per match: the widgets of the match's spirit (none without one).
    void Init(const Rules::TavMatchState& snapshot);
    [[nodiscard]] bool HasSpirit() const { return spiritIndex > 0; }

    // The three spirit consequences, played inside the director's routine.
    Platform::Routine Play(Rules::GeneralConsequence consequence, Snapshot snapshot);

    // After every consequence: the button, the panels, the dimming and the step's ghosts.
    void Arm(const Rules::TavMatchState& shown);
    // A state rebuilt at once (a reloaded match, possibly mid-spirit): modes, panel at its step,
    // spirit mode on the views, dimming and ghosts, as if the spirit had been played up to here.
    void Rebuild(const Rules::TavMatchState& state);

    // The input side's calls: the card opened with or without the offer, paying begun or ended.
    void OpenPopup(bool activable);
    void ClosePopup();
    // The dragon's card, from the dragon's button by the spirit's.
    void OpenDragonPopup();
    void DiscardMode(bool on, const Rules::TavMatchState& live);

    // Dims every tile the running spirit does not work on, or lifts the dimming.
    void BlockNotIncludedInSpirit(const Rules::TavMatchState& state, bool active);

    [[nodiscard]] BoardView::TavSpiritPopup* Popup() const { return popup; }
    [[nodiscard]] BoardView::TavSpiritPopup* DragonPopup() const { return dragonPopup; }
    [[nodiscard]] BoardView::TavSpiritStepManager* Central() const { return central; }
    [[nodiscard]] BoardView::TavSpiritStepManager* Personal() const { return personal; }
    // The panel in use: beside the castle in landscape, under it in portrait.
    [[nodiscard]] BoardView::TavSpiritStepManager* PanelInUse() const;
    [[nodiscard]] QQuickItem* Overlay() const { return overlay.Get(); }
    [[nodiscard]] bool IsSpiritMode() const { return spiritMode; }

  private:
    // What a step consequence carries, read once for the family that plays it.
    struct StepParts {
        int seat = -1;
        bool local = false;
        int parameter = -1;  // -1 without one
        bool hasCell = false;
        Rules::CellIndex cell{-1, -1, -1};
        int picked = 0;  // castle tiles picked so far
    };
    // A spirit family's own sequences: the call's extra, its steps and its effect, each left
    // out when the family has nothing of its own there. They live in the files named for the
    // spirits.
    struct Family {
        Platform::Routine (SpiritSequences::*activated)(Snapshot snapshot) = nullptr;
        Platform::Routine (SpiritSequences::*step)(StepParts step, Snapshot snapshot) = nullptr;
        Platform::Routine (SpiritSequences::*effect)(Rules::GeneralConsequence consequence,
                                                     Snapshot snapshot) = nullptr;
    };
    static Family FamilyOf(Rules::SpiritType spirit);

    Platform::Routine Activated(Rules::GeneralConsequence consequence, Snapshot snapshot);
    Platform::Routine Step(Rules::GeneralConsequence consequence, Snapshot snapshot);
    Platform::Routine Effect(Rules::GeneralConsequence consequence, Snapshot snapshot);

    // Shared by families: a set step that crowns or only settles the board; a castle tile that
    // goes to the board in place of the pick's pair; the end of the seat's consolidation.
    Platform::Routine CrownSet(StepParts step, bool crown, Snapshot snapshot);
    Platform::Routine CastleRemoval(Rules::GeneralConsequence consequence, Snapshot snapshot, bool finalWait);
    Platform::Routine ConsolidationEnds(Rules::GeneralConsequence consequence, Snapshot snapshot);

    // The families' own, one file each.
    Platform::Routine BeautyStep(StepParts step, Snapshot snapshot);
    Platform::Routine ChangeStep(StepParts step, Snapshot snapshot);
    Platform::Routine CunningStep(StepParts step, Snapshot snapshot);
    Platform::Routine DeceptionEffect(Rules::GeneralConsequence consequence, Snapshot snapshot);
    Platform::Routine DeepEffect(Rules::GeneralConsequence consequence, Snapshot snapshot);
    Platform::Routine DestructionEffect(Rules::GeneralConsequence consequence, Snapshot snapshot);
    Platform::Routine EleganceStep(StepParts step, Snapshot snapshot);
    Platform::Routine FaithActivated(Snapshot snapshot);
    Platform::Routine FaithEffect(Rules::GeneralConsequence consequence, Snapshot snapshot);
    Platform::Routine StrengthStep(StepParts step, Snapshot snapshot);
    Platform::Routine WindStep(StepParts step, Snapshot snapshot);
    // The seat's board after a step: a tile lifted or paid away, a tile turned, a piece set down;
    // then the board is held to the snapshot (redrawn when a view is missing or left over) and
    // the seat's numbers land.
    enum class Change { Remove, Discard, Flip, PlaceTile, PlaceShrine, Settle };
    Platform::Routine BoardChange(Rules::CellIndex cell, int seat, Change change, Snapshot snapshot);
    void SettleBoard(int seat, const Rules::TavMatchState& snapshot);
    // Strength: a tile taken off the board flies to the slot where it waits to be placed again.
    Platform::Routine LiftToWaitingSlot(Rules::CellIndex cell, int seat, Snapshot snapshot);
    void EnterSpiritMode(const Rules::TavMatchState& state, bool local);
    void LeaveSpiritMode(const Rules::TavMatchState& state, int seat);
    // The castle's two picked slots empty once their pair has gone to the board.
    void ClearPickedSlots(bool local);
    void ShowPanelStep(const Rules::TavMatchState& state);
    void ShowNotice(int seat);
    void ArmGhosts(const Rules::TavMatchState& shown);
    void SetButton(bool shown, bool available);
    void InitDragon(const Rules::TavMatchState& snapshot, QQuickItem& layer);
    void ShowCastleForAPick(const Rules::TavMatchState& live);
    void GoToWork(const Rules::TavMatchState& state);
    [[nodiscard]] bool IsLocal(int seat) const { return links.isLocalSeat && links.isLocalSeat(seat); }
    [[nodiscard]] bool Portrait() const;

    QQuickItem& root;
    QPointer<MatchViews> views;
    Links links;
    Platform::ViewRef<QQuickItem> overlay;
    QPointer<BoardView::TavSpiritPopup> popup;
    QPointer<BoardView::TavSpiritPopup> dragonPopup;
    QPointer<BoardView::TavSpiritStepManager> central;
    QPointer<BoardView::TavSpiritStepManager> personal;
    int spiritIndex = 0;
    bool spiritMode = false;
    bool discarding = false;
};

}  // namespace Tav::Presentation
