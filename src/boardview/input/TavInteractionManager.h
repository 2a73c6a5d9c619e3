#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>

#include "match/IInteractionManager.h"
#include "platform/ViewRef.h"
#include "rules/Causes.h"
#include "rules/TavRules.h"

namespace Tav::BoardView {

class TavPlayerBoardManager;
class TavTileGraphic;

// The local player's taps as causes: a first tap on a castle tile, a ghost or a side slot tests
// its cause on a copy of the match and selects the target (or shows why not); a second tap on the
// same target sends it. Only a seat that is played at this device can act, and only on what the
// rules allow now.
class TavInteractionManager : public QObject, public Match::IInteractionManager {
    Q_OBJECT
  public:
    using Enqueue = std::function<void(const Rules::GeneralCause&)>;
    using SeatTest = std::function<bool(int seat)>;
    using TileAt = std::function<TavTileGraphic*(Rules::CellIndex)>;
    using Refusal = std::function<void(const Rules::GeneralConsequence&)>;

    // Sentinel places of the targets that are not castle cells.
    static constexpr Rules::CellIndex kShrinePick{-2, -2, -2};
    static constexpr Rules::CellIndex kDiscardPick{-3, -3, -3};

    struct Hooks {
        Enqueue enqueue;
        SeatTest isLocalSeat;
        TileAt castleTile;
        std::function<TavTileGraphic*(int seat, Rules::CellIndex)> ghostAt;
        Refusal refused;
    };

    explicit TavInteractionManager(Hooks hooks, QObject* parent = nullptr);

    void Bind(const Rules::TavRules& rules) override;
    void BlockAllInteractions(bool avatarsInteractable) override;

    // After every consequence: what the local seat may touch now.
    void Arm(const Rules::TavMatchState& shown);
    [[nodiscard]] bool IsArmed() const { return armed; }

    void SendIndexToCauseMaker(Rules::CellIndex cell);
    void SendGhost(Rules::CellIndex cell);
    void Pass();
    void QuitConsolidation();
    void DeselectTile();

    [[nodiscard]] Rules::CellIndex LastClicked() const { return lastClicked; }
    [[nodiscard]] bool CanPass() const { return canPass; }
    [[nodiscard]] bool CanQuitConsolidation() const { return canQuit; }

  private:
    // Tests a cause on a copy of the live match: the refusal, or nothing when it would be taken.
    [[nodiscard]] std::optional<Rules::GeneralConsequence> Test(Rules::GeneralCause cause) const;
    void FirstOrSecondTap(Rules::CellIndex target, Rules::GeneralCause cause, TavTileGraphic* view);
    void Send(const Rules::GeneralCause& cause);

    Hooks hooks;
    const Rules::TavRules* rules = nullptr;
    bool armed = false;
    bool canPass = false;
    bool canQuit = false;
    int seat = -1;
    Rules::CellIndex lastClicked{-1, -1, -1};
    Platform::ViewRef<TavTileGraphic> selected;
};

}  // namespace Tav::BoardView
