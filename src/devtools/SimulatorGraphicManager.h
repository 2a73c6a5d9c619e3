#pragma once

// The developer board: a running match drawn without animation as grids of labelled buttons
// (three castle floors, six floors of every seat's board, the tiles picked this turn) beside
// panels of numbers. The match controller drives it as it drives the match screen; every
// consequence is drawn in one step, touching only the grid entries it changes.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <array>
#include <memory>

#include "DebugCellModel.h"
#include "DebugTextPanels.h"
#include "match/IGraphicManager.h"
#include "rules/MatchState.h"
#include "rules/TavRules.h"

namespace Tav::Match {
class MatchController;
}

namespace Tav::DevTools {

class SimulatorInteractionManager;

class SimulatorGraphicManager : public QObject, public Match::IGraphicManager {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The debug board makes its view")
    Q_PROPERTY(int castleSizeX READ CastleSizeX NOTIFY layoutChanged)
    Q_PROPERTY(int castleSizeY READ CastleSizeY NOTIFY layoutChanged)
    Q_PROPERTY(int seatCount READ SeatCount NOTIFY layoutChanged)
    // Named in full: the type description matches property types to classes by their full names.
    Q_PROPERTY(Tav::DevTools::DebugTextPanels* panels READ Panels CONSTANT)
    Q_PROPERTY(Tav::DevTools::DebugCellModel* strip READ StripModel CONSTANT)

  public:
    static constexpr int kSeats = 4;
    static constexpr int kCastleFloors = 3;
    static constexpr int kBoardFloors = 6;
    static constexpr int kBoardSize = 6;
    // Seconds of game time a glow or an error mark stays on its label.
    static constexpr double kFlashSeconds = 1.0;

    explicit SimulatorGraphicManager(QObject* parent = nullptr);
    ~SimulatorGraphicManager() override;

    // The controller whose queue this view releases; whether it plays computer seats by itself.
    void SetBridge(Match::MatchController* controller, bool autoInvokeAI);
    void SetInput(SimulatorInteractionManager* input) { interactions = input; }
    // Off: every snapshot redraws the whole board.
    void SetSmartUpdate(bool on) { smartUpdate = on; }

    // The view's match screen interface.
    void Init(const Rules::TavRules& rules, bool isNewGame) override;
    void SetInitDone(bool done) override { initDone = done; }
    Platform::Routine ApplyConsequence(Rules::GeneralConsequence consequence) override;
    void ApplyMatchStateSnapshot(const Rules::TavMatchState& state) override;
    void ShowProblem(const Match::MatchProblem& problem) override;
    bool IsDeveloperView() const override { return true; }

    // The look-ahead copy of the match that the input tests its causes on.
    Rules::TavRules* InteractionChecker() { return interactionChecker.get(); }
    // The sandbox made equal to `state` again.
    void ForceSandbox(const Rules::TavMatchState& state);

    // The grids, for the scene and the input.
    Q_INVOKABLE Tav::DevTools::DebugCellModel* castleFloor(int floor) const;
    Q_INVOKABLE Tav::DevTools::DebugCellModel* seatFloor(int seat, int floor) const;
    DebugCellModel& Strip() { return strip; }
    DebugTextPanels& TextPanels() { return panels; }
    // The entry drawn at a castle or seat-board position; none outside the grids.
    const DebugCell* CastleCell(Rules::CellIndex index) const;
    const DebugCell* SeatCell(int seat, Rules::CellIndex index) const;
    int CastleSizeX() const { return sizeX; }
    int CastleSizeY() const { return sizeY; }
    int SeatCount() const { return seats; }

    // Full redraws, the smart redraw, and the removal of everything drawn.
    void ApplyCentralBoardGraphic(const Rules::TavMatchState& state);
    void ApplyPlayerBoardGraphic(const Rules::TavMatchState& state);
    void ApplyPickedTilesGraphic(const Rules::TavMatchState& state);
    void SmartApplyCentralBoardGraphic(const Rules::TavMatchState& state);
    void SmartApplyPlayerBoardGraphic(const Rules::TavMatchState& state);
    void SmartApplyPickedTilesGraphic(const Rules::TavMatchState& state);
    void ClearInstantiatedGraphic();

    // Label marks of the input.
    void SetCastleMark(Rules::CellIndex index, LabelMark mark);
    // A placeholder shows its image instead of a label colour.
    void SetSeatMark(int seat, Rules::CellIndex index, bool selected);
    void CentralNotIncludedInSpirit(Rules::CellIndex index, bool enable);
    void PersonalNotIncludedInSpirit(Rules::CellIndex index, int seat, bool enable);
    Platform::Routine CentralBoardGlow(Rules::CellIndex index);
    Platform::Routine PersonalBoardGlow(Rules::CellIndex index, int seat);
    Platform::Routine CentralBoardError(Rules::CellIndex index);
    Platform::Routine PersonalBoardError(Rules::CellIndex index, int seat);
    Platform::Routine PickedError();

    DebugTextPanels* Panels() { return &panels; }
    DebugCellModel* StripModel() { return &strip; }

  signals:
    void layoutChanged();

  private:
    // What one consequence changes on the board.
    void Draw(const Rules::GeneralConsequence& consequence);
    void DrawSpiritStep(const Rules::GeneralConsequence& consequence, Rules::CellIndex target);
    void DrawSpiritEffect(const Rules::GeneralConsequence& consequence, Rules::CellIndex target);
    void FullRedraw(const Rules::TavMatchState& state);
    // The input's gates and expected cause for the state now shown.
    void RearmInput(const Rules::TavMatchState& state);

    void RemoveCellFromCentralBoard(Rules::CellIndex index, int pickedListCount);
    void RemoveCellFromPlayerBoard(Rules::CellIndex index, int seat, int pickedListCount);
    void PlaceTileToPlayerBoard(Rules::CellIndex index, int seat);
    void PlaceShrineToPlayerBoard(Rules::CellIndex index, int seat);
    void FlipTileDownInPlayerBoard(Rules::CellIndex index, int seat);
    // The strip slot `pickedListCount` - 1 shows the picked tile there.
    void ShowPickedTile(int pickedListCount);

    DebugCell CastleEntry(const Rules::TavMatchState& state, Rules::CellIndex index) const;
    DebugCell SeatEntry(const Rules::TavMatchState& state, int seat, Rules::CellIndex index) const;
    DebugCell SeatButton(Rules::CellIndex index, QString label) const;
    DebugCell EmptySeatEntry(Rules::CellIndex index) const;
    DebugCell StripEntry(const Rules::TavMatchState& state, int slot) const;

    int CastleRow(Rules::CellIndex index) const;
    static int SeatRow(Rules::CellIndex index);
    DebugCellModel* CastleModel(Rules::CellIndex index) const;
    DebugCellModel* SeatModel(int seat, Rules::CellIndex index) const;
    Platform::Routine Flash(DebugCellModel* model, int row, LabelMark mark);

    std::array<std::unique_ptr<DebugCellModel>, kCastleFloors> castle;
    std::array<std::array<std::unique_ptr<DebugCellModel>, kBoardFloors>, kSeats> boards;
    DebugCellModel strip;
    DebugTextPanels panels;

    int sizeX = 0;
    int sizeY = 0;
    int seats = 0;
    bool initDone = false;
    bool smartUpdate = true;
    bool autoInvokeAI = true;
    QPointer<Match::MatchController> bridge;
    SimulatorInteractionManager* interactions = nullptr;
    Rules::TavMatchState lastSnapshot;
    Rules::TavMatchState currentSnapshot;
    std::unique_ptr<Rules::TavRules> interactionChecker;
};

// "Cell [4, 0, 2]": the debugging names of the grid entries.
QString DebugName(const char* prefix, Rules::CellIndex index);
// "M1" for Merchant1, "W3" for Wind3: the first and last letters of a tile kind's name.
QString TileCode(Rules::TileId id);

}  // namespace Tav::DevTools
