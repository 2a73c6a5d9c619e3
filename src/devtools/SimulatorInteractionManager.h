#pragma once

// The debug board's clicks as causes for the seat to play. A click on a board position is a
// two-click move: the first tests the cause on the board's look-ahead copy and marks the
// position (or flashes why it cannot be), a second on the same position sends it. Three mode
// switches change what a click means; blockers leave at most one board open to clicks.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QVariantList>
#include <functional>

#include "match/IInteractionManager.h"
#include "rules/Causes.h"
#include "rules/TavRules.h"

namespace Tav::DevTools {

class SimulatorGraphicManager;

class SimulatorInteractionManager : public QObject, public Match::IInteractionManager {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The debug board makes its input")
    Q_PROPERTY(bool tileDiscarding READ IsTileDiscarding NOTIFY changed)
    Q_PROPERTY(bool spiritStep READ IsSpiritStep NOTIFY changed)
    Q_PROPERTY(bool spiritStepParameterOne READ IsSpiritStepParameterOne NOTIFY changed)
    Q_PROPERTY(bool castleBlocked READ CastleBlocked NOTIFY changed)
    Q_PROPERTY(QVariantList boardBlocked READ BoardBlocked NOTIFY changed)
    Q_PROPERTY(QColor shrinePickColor READ ShrinePickColor NOTIFY changed)
    Q_PROPERTY(QColor discardPickColor READ DiscardPickColor NOTIFY changed)

  public:
    using Enqueue = std::function<void(const Rules::GeneralCause&)>;

    static constexpr Rules::CellIndex kNothing{-1, -1, -1};
    static constexpr Rules::CellIndex kShrinePick{-2, -2, -2};
    static constexpr Rules::CellIndex kDiscardPick{-3, -3, -3};
    // Seconds of game time before a blocked tile's neighbours flash.
    static constexpr double kNeighbourDelay = 0.5;

    SimulatorInteractionManager(SimulatorGraphicManager& graphic, Enqueue enqueue, QObject* parent = nullptr);

    // A new match: no mode, no selection, the first pick expected.
    void Bind(const Rules::TavRules& rules) override;
    // The board stays clickable while causes are applied: they are drawn before the click returns.
    void BlockAllInteractions(bool avatarsInteractable) override { (void)avatarsInteractable; }

    bool IsTileDiscarding() const { return isTileDiscarding; }
    bool IsSpiritStep() const { return isSpiritStep; }
    bool IsSpiritStepParameterOne() const { return isSpiritStepParameterOne; }
    void SetTileDiscarding(bool on);
    void SetSpiritStep(bool on);
    void SetSpiritStepParameterOne(bool on);
    Rules::CauseId CauseId() const { return causeId; }
    QString ExpectedCauseName() const;
    Rules::CellIndex LastClicked() const { return lastClicked; }

    bool CastleBlocked() const { return castleBlocked; }
    QVariantList BoardBlocked() const;
    bool IsBoardBlocked(int seat) const;
    QColor ShrinePickColor() const;
    QColor DiscardPickColor() const;

    void UpdateCauseId(const Rules::TavMatchState& state);
    void BlockInteractions(bool blockPlayerBoardTiles);
    void BlockNotIncludedInSpirit(bool active);
    bool IsNextInteractionMainBoard() const;

    // A click on a board button, with the position it sends.
    Q_INVOKABLE void sendIndex(int x, int y, int z) { SendIndexToCauseMaker({x, y, z}); }
    void SendIndexToCauseMaker(Rules::CellIndex cellIndex);

    // The eleven buttons beside the board.
    Q_INVOKABLE void activateSpiritWithTile();
    Q_INVOKABLE void activateSpiritStep();
    Q_INVOKABLE void activateSpiritStepOne();
    Q_INVOKABLE void shrinePick() { TwoPressPick(kShrinePick); }
    Q_INVOKABLE void discardPick() { TwoPressPick(kDiscardPick); }
    Q_INVOKABLE void quitConsolidation();
    Q_INVOKABLE void summonDragon();
    Q_INVOKABLE void spiritStepTwo();
    Q_INVOKABLE void spiritManualClosure();
    Q_INVOKABLE void activateSpiritWithShrine();
    Q_INVOKABLE void passTurn();

    // The cause a click at `cell` builds now for the seat to play.
    Rules::GeneralCause CellIndexedCause(Rules::CellIndex cell) const;

  signals:
    void changed();

  private:
    // False, with the refusal shown on the board, when the sandbox refuses `cause`.
    bool CheckValidity(const Rules::GeneralCause& cause);
    void ApplyInvalidInteractionGraphic(const Rules::GeneralConsequence& refusal);
    void TwoPressPick(Rules::CellIndex marker);
    void Send(const Rules::GeneralCause& cause);
    void Unmark(Rules::CellIndex at, bool onCastle);
    void Mark(Rules::CellIndex at, bool onCastle);
    Rules::SpiritType Spirit() const;
    int Seat() const;
    const Rules::TavMatchState* Live() const;

    SimulatorGraphicManager& graphic;
    Enqueue enqueue;
    const Rules::TavRules* rules = nullptr;
    bool isTileDiscarding = false;
    bool isSpiritStep = false;
    bool isSpiritStepParameterOne = false;
    Rules::CauseId causeId = Rules::CauseId::FirstTilePick;
    Rules::CellIndex lastClicked = kNothing;
    // Where the pending selection was marked: on the castle or on the seat's board.
    bool lastOnCastle = true;
    bool castleBlocked = false;
    std::array<bool, 4> boardBlocked{true, true, true, true};
};

}  // namespace Tav::DevTools
