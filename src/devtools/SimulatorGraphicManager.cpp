/*
 * Draws match states into one grid model per castle floor and per floor of each seat's board, plus
 * a strip for the picked tiles. Init supplies the castle size and seat count that the row numbers
 * and loops rely on, so it has to run before the first snapshot. A snapshot then either rebuilds
 * all grids or replaces single entries, and both paths build their entries with the same helpers.
 * Marks from the input address the same rows. Init also makes the sandbox rulebook on which the
 * input tries its causes.
 */
#include "SimulatorGraphicManager.h"

#include <QLoggingCategory>

#include "SimulatorInteractionManager.h"
#include "match/MatchController.h"
#include "platform/Scheduler.h"
#include "rules/Powers.h"

namespace Tav::DevTools {

Q_LOGGING_CATEGORY(debugBoardLog, "tav.devtools.board")

using Rules::CellIndex;
using Rules::TavMatchState;

QString DebugName(const char* prefix, CellIndex index) {
    return QStringLiteral("%1 [%2, %3, %4]")
        .arg(QLatin1String(prefix))
        .arg(index.x)
        .arg(index.y)
        .arg(index.z);
}

QString TileCode(Rules::TileId id) {
    const auto name = Rules::TileIdName(id);
    if (name.empty()) {
        return {};
    }
    return QString(QLatin1Char(name.front())) + QLatin1Char(name.back());
}

SimulatorGraphicManager::SimulatorGraphicManager(QObject* parent)
    : QObject(parent), strip(this), panels(this) {
    // Each model is made once and kept for the manager's lifetime; redraws change its contents,
    // not the pointer. The drawing code therefore uses the models without null checks, and seats
    // that a smaller match leaves unused have theirs too.
    for (auto& floor : castle) {
        floor = std::make_unique<DebugCellModel>();
    }
    for (auto& seat : boards) {
        for (auto& floor : seat) {
            floor = std::make_unique<DebugCellModel>();
        }
    }
}

SimulatorGraphicManager::~SimulatorGraphicManager() = default;

void SimulatorGraphicManager::SetBridge(Match::MatchController* controller, bool autoInvoke) {
    bridge = controller;
    autoInvokeAI = autoInvoke;
}

void SimulatorGraphicManager::Init(const Rules::TavRules& rules, bool isNewGame) {
    (void)isNewGame;
    const auto& live = rules.GetReadonlySnapshot();
    sizeX = live.CentralBoard().SizeX();
    sizeY = live.CentralBoard().SizeY();
    // Models exist for kSeats seats, so a larger player count is cut to 4 and the loops over seats
    // stay inside the boards array.
    seats = std::min(live.PlayerCount(), kSeats);
    live.CopyTo(currentSnapshot);
    live.CopyTo(lastSnapshot);
    interactionChecker = rules.CopyRulebook();
    emit layoutChanged();
}

// Simulating a cause moves the sandbox ahead of the match, so the input calls this after each
// trial. Before Init there is no sandbox and nothing happens.
void SimulatorGraphicManager::ForceSandbox(const TavMatchState& state) {
    if (interactionChecker) {
        state.CopyTo(interactionChecker->State());
    }
}

DebugCellModel* SimulatorGraphicManager::castleFloor(int floor) const {
    return floor >= 0 && floor < kCastleFloors ? castle[static_cast<std::size_t>(floor)].get() : nullptr;
}

DebugCellModel* SimulatorGraphicManager::seatFloor(int seat, int floor) const {
    if (seat < 0 || seat >= kSeats || floor < 0 || floor >= kBoardFloors) {
        return nullptr;
    }
    return boards[static_cast<std::size_t>(seat)][static_cast<std::size_t>(floor)].get();
}

// Has to match the order in which ApplyCentralBoardGraphic fills a floor. With sizeY 5, {1, 4, z}
// gives 1 * 5 + 0 = 5 and {1, 0, z} gives 9. z plays no part, since it chooses the model.
int SimulatorGraphicManager::CastleRow(CellIndex index) const {
    // x by x, and within one x from the far side (highest y) down, as the floor is drawn.
    return index.x * sizeY + (sizeY - 1 - index.y);
}

// Unlike in the castle, y counts upwards here: {2, 3, z} gives 2 * 6 + 3 = 15.
// ApplyPlayerBoardGraphic pushes its entries in this order, and the two have to change together.
int SimulatorGraphicManager::SeatRow(CellIndex index) {
    return index.x * kBoardSize + index.y;
}

// The bounds matter because CastleRow does not check them: with sizeY 5, {1, 5, 0} would give row
// 4, which belongs to {0, 0, 0}.
DebugCellModel* SimulatorGraphicManager::CastleModel(CellIndex index) const {
    const bool inside = index.x >= 0 && index.x < sizeX && index.y >= 0 && index.y < sizeY && index.z >= 0 &&
                        index.z < kCastleFloors;
    return inside ? castle[static_cast<std::size_t>(index.z)].get() : nullptr;
}

DebugCellModel* SimulatorGraphicManager::SeatModel(int seat, CellIndex index) const {
    const bool inside = seat >= 0 && seat < seats && index.x >= 0 && index.x < kBoardSize && index.y >= 0 &&
                        index.y < kBoardSize && index.z >= 0 && index.z < kBoardFloors;
    return inside ? boards[static_cast<std::size_t>(seat)][static_cast<std::size_t>(index.z)].get() : nullptr;
}

const DebugCell* SimulatorGraphicManager::CastleCell(CellIndex index) const {
    const auto* model = CastleModel(index);
    return model ? model->At(CastleRow(index)) : nullptr;
}

const DebugCell* SimulatorGraphicManager::SeatCell(int seat, CellIndex index) const {
    const auto* model = SeatModel(seat, index);
    return model ? model->At(SeatRow(index)) : nullptr;
}

// A place without a tile still gets an entry, though not a button, since leaving it out would
// shift all later rows. y is flipped for display: with sizeY 5, y 4 lands in row 0.
DebugCell SimulatorGraphicManager::CastleEntry(const TavMatchState& state, CellIndex index) const {
    DebugCell cell;
    cell.column = index.x;
    cell.row = sizeY - 1 - index.y;
    if (const auto tile = state.CentralBoard().GetCellReadOnly(index)) {
        cell.button = true;
        cell.label = TileCode(tile->Value());
        cell.floor = index.z;
        cell.sends = index;
        cell.name = DebugName("Cell", index);
    } else {
        cell.name = DebugName("Empty", index);
    }
    return cell;
}

// The button sends the position above its own tile: the tile at {2, 3, 0} sends {2, 3, 1} and is
// drawn in row 6 - 1 - 3 = 2. The input goes one floor down again where the tile itself is meant.
DebugCell SimulatorGraphicManager::SeatButton(CellIndex index, QString label) const {
    DebugCell cell;
    cell.button = true;
    cell.label = std::move(label);
    cell.floor = index.z;
    cell.sends = {index.x, index.y, index.z + 1};
    cell.column = index.x;
    cell.row = kBoardSize - 1 - index.y;
    return cell;
}

DebugCell SimulatorGraphicManager::EmptySeatEntry(CellIndex index) const {
    DebugCell cell;
    cell.column = index.x;
    cell.row = kBoardSize - 1 - index.y;
    if (index.z == 0 && Rules::TavPlayer::IsCellInPlayerLayout({index.x, index.y, 0})) {
        // An empty stack takes its first tile through this button.
        cell.button = true;
        cell.label = QStringLiteral("Em");
        cell.sends = {index.x, index.y, 0};
        cell.name = DebugName("ToPlace", index);
    } else {
        cell.name = DebugName("Empty", index);
    }
    return cell;
}

DebugCell SimulatorGraphicManager::SeatEntry(const TavMatchState& state, int seat, CellIndex index) const {
    if (!Rules::TavPlayer::IsCellInPlayerLayout({index.x, index.y, 0})) {
        return EmptySeatEntry(index);
    }
    const auto tile = state.Player(seat).GetCellReadOnly(index);
    if (!tile) {
        return EmptySeatEntry(index);
    }
    // The order of the tests decides the label: a shrine is "Sh" whichever way it faces, another
    // tile lying face down is "Co", and the tile code is left for tiles facing up.
    QString label = tile->IsShrine()    ? QStringLiteral("Sh")
                    : !tile->IsUpside() ? QStringLiteral("Co")
                                        : TileCode(tile->Value());
    return SeatButton(index, std::move(label));
}

// A slot beyond the picked list gives an entry without button or label. With one tile picked, slot
// 0 carries its full name and slot 1 stays blank.
DebugCell SimulatorGraphicManager::StripEntry(const TavMatchState& state, int slot) const {
    DebugCell cell;
    cell.column = slot;
    const auto picked = state.PickedList();
    if (slot >= 0 && static_cast<std::size_t>(slot) < picked.size()) {
        cell.button = true;
        cell.label =
            QString::fromUtf8(Rules::TileIdName(picked[static_cast<std::size_t>(slot)].Value()).data());
    }
    return cell;
}

void SimulatorGraphicManager::ApplyCentralBoardGraphic(const TavMatchState& state) {
    for (int z = 0; z < kCastleFloors; ++z) {
        std::vector<DebugCell> entries;
        entries.reserve(static_cast<std::size_t>(sizeX * sizeY));
        for (int x = 0; x < sizeX; ++x) {
            for (int y = sizeY - 1; y >= 0; --y) {
                entries.push_back(CastleEntry(state, {x, y, z}));
            }
        }
        castle[static_cast<std::size_t>(z)]->Reset(std::move(entries));
    }
}

// Each floor gets 6 * 6 = 36 entries, places outside the layout included, so that SeatRow holds
// without gaps.
void SimulatorGraphicManager::ApplyPlayerBoardGraphic(const TavMatchState& state) {
    for (int seat = 0; seat < seats; ++seat) {
        for (int z = 0; z < kBoardFloors; ++z) {
            std::vector<DebugCell> entries;
            entries.reserve(kBoardSize * kBoardSize);
            for (int x = 0; x < kBoardSize; ++x) {
                for (int y = 0; y < kBoardSize; ++y) {
                    entries.push_back(SeatEntry(state, seat, {x, y, z}));
                }
            }
            boards[static_cast<std::size_t>(seat)][static_cast<std::size_t>(z)]->Reset(std::move(entries));
        }
    }
}

void SimulatorGraphicManager::ApplyPickedTilesGraphic(const TavMatchState& state) {
    strip.Reset({StripEntry(state, 0), StripEntry(state, 1)});
}

void SimulatorGraphicManager::SmartApplyCentralBoardGraphic(const TavMatchState& state) {
    // Tiles only ever leave the castle: only the empty places are drawn again.
    for (int x = 0; x < sizeX; ++x) {
        for (int y = sizeY - 1; y >= 0; --y) {
            for (int z = 0; z < kCastleFloors; ++z) {
                // Emptiness is read from the new state alone, so places emptied long ago are
                // replaced again too. Occupied places keep their entry and its mark.
                if (state.CentralBoard().IsCellNull({x, y, z})) {
                    castle[static_cast<std::size_t>(z)]->Replace(CastleRow({x, y, z}),
                                                                 CastleEntry(state, {x, y, z}));
                }
            }
        }
    }
}

// Compares with lastSnapshot, which must still hold the state drawn before this one;
// ApplyMatchStateSnapshot overwrites it afterwards.
void SimulatorGraphicManager::SmartApplyPlayerBoardGraphic(const TavMatchState& state) {
    for (int seat = 0; seat < seats; ++seat) {
        const auto& before = lastSnapshot.Player(seat);
        const auto& now = state.Player(seat);
        for (int x = 0; x < kBoardSize; ++x) {
            for (int y = 0; y < kBoardSize; ++y) {
                if (!Rules::TavPlayer::IsCellInPlayerLayout({x, y, 0})) {
                    continue;
                }
                for (int z = 0; z < kBoardFloors; ++z) {
                    const CellIndex index{x, y, z};
                    const auto was = before.GetCellReadOnly(index);
                    const auto is = now.GetCellReadOnly(index);
                    const bool appeared = !was && is;
                    const bool turnedDown = was && is && was->IsUpside() && !is->IsUpside();
                    // A tile taken from floor 0 leaves the "Em" button, one taken from floor 2 an
                    // entry without a button. SeatModel cannot answer null here, as the loops stay
                    // within its bounds.
                    if (appeared || turnedDown || (was && !is)) {
                        SeatModel(seat, index)->Replace(SeatRow(index), SeatEntry(state, seat, index));
                    }
                }
            }
        }
    }
}

void SimulatorGraphicManager::SmartApplyPickedTilesGraphic(const TavMatchState& state) {
    ApplyPickedTilesGraphic(state);
}

// Clears all kSeats boards, not just the seats in play, so nothing remains from an earlier match
// with more players.
void SimulatorGraphicManager::ClearInstantiatedGraphic() {
    for (auto& floor : castle) {
        floor->Clear();
    }
    for (auto& seat : boards) {
        for (auto& floor : seat) {
            floor->Clear();
        }
    }
    strip.Clear();
}

void SimulatorGraphicManager::FullRedraw(const TavMatchState& state) {
    ClearInstantiatedGraphic();
    ApplyCentralBoardGraphic(state);
    ApplyPlayerBoardGraphic(state);
    ApplyPickedTilesGraphic(state);
    // From here on snapshots may take the smart path, which needs filled grids and a lastSnapshot
    // equal to what is drawn.
    initDone = true;
    state.CopyTo(currentSnapshot);
    state.CopyTo(lastSnapshot);
}

void SimulatorGraphicManager::RearmInput(const TavMatchState& state) {
    if (interactions != nullptr) {
        // The expected cause comes first, because BlockInteractions works out the gates from it.
        interactions->UpdateCauseId(state);
        interactions->BlockInteractions(false);
    }
}

// The smart path needs an earlier full redraw, so SetInitDone(false) makes the next snapshot
// rebuild the grids. Input is rearmed last, once grids and panels show the new state.
void SimulatorGraphicManager::ApplyMatchStateSnapshot(const TavMatchState& state) {
    if (smartUpdate && initDone) {
        SmartApplyCentralBoardGraphic(state);
        SmartApplyPlayerBoardGraphic(state);
        SmartApplyPickedTilesGraphic(state);
        state.CopyTo(lastSnapshot);
    } else {
        FullRedraw(state);
    }
    panels.ApplyTextsGraphic(state);
    panels.ApplyStatisticsGraphic(state);
    panels.ApplyScoreGraphic(state);
    RearmInput(state);
}

void SimulatorGraphicManager::ShowProblem(const Match::MatchProblem& problem) {
    qCWarning(debugBoardLog).noquote() << "match problem:" << QString::fromStdString(problem.detail);
}

void SimulatorGraphicManager::SetCastleMark(CellIndex index, LabelMark mark) {
    if (auto* model = CastleModel(index)) {
        model->SetMark(CastleRow(index), mark);
    }
}

void SimulatorGraphicManager::SetSeatMark(int seat, CellIndex index, bool selected) {
    auto* model = SeatModel(seat, index);
    const auto* cell = SeatCell(seat, index);
    if (model == nullptr || cell == nullptr) {
        return;
    }
    if (cell->button) {
        model->SetMark(SeatRow(index), selected ? LabelMark::Selected : LabelMark::Normal);
    } else {
        model->SetImageShown(SeatRow(index), selected);
    }
}

void SimulatorGraphicManager::CentralNotIncludedInSpirit(CellIndex index, bool enable) {
    SetCastleMark(index, enable ? LabelMark::OutsideSpirit : LabelMark::Normal);
}

void SimulatorGraphicManager::PersonalNotIncludedInSpirit(CellIndex index, int seat, bool enable) {
    if (auto* model = SeatModel(seat, index)) {
        model->SetMark(SeatRow(index), enable ? LabelMark::OutsideSpirit : LabelMark::Normal);
    }
}

Platform::Routine SimulatorGraphicManager::Flash(DebugCellModel* model, int row, LabelMark mark) {
    const DebugCell* cell = model ? model->At(row) : nullptr;
    if (cell == nullptr) {
        co_return;
    }
    // The serial is copied out because the entry may be replaced during the wait; the cell pointer
    // is fetched again afterwards for the same reason.
    const auto serial = cell->serial;
    model->SetMark(row, mark);
    co_await Platform::Seconds(kFlashSeconds);
    // An entry drawn anew meanwhile starts unmarked and stays so.
    cell = model->At(row);
    if (cell != nullptr && cell->serial == serial) {
        model->SetMark(row, LabelMark::Normal);
    }
}

// For a position outside the castle CastleRow still computes a number, but the model is null and
// Flash ends before using it.
Platform::Routine SimulatorGraphicManager::CentralBoardGlow(CellIndex index) {
    return Flash(CastleModel(index), CastleRow(index), LabelMark::Glow);
}

Platform::Routine SimulatorGraphicManager::PersonalBoardGlow(CellIndex index, int seat) {
    return Flash(SeatModel(seat, index), SeatRow(index), LabelMark::Glow);
}

Platform::Routine SimulatorGraphicManager::CentralBoardError(CellIndex index) {
    return Flash(CastleModel(index), CastleRow(index), LabelMark::Error);
}

Platform::Routine SimulatorGraphicManager::PersonalBoardError(CellIndex index, int seat) {
    return Flash(SeatModel(seat, index), SeatRow(index), LabelMark::Error);
}

Platform::Routine SimulatorGraphicManager::PickedError() {
    return Flash(&strip, 0, LabelMark::Error);
}

}  // namespace Tav::DevTools
