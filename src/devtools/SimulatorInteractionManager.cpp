/*
 * Turns clicks on the debug board into causes for the match queue, for grid places and picks in
 * two presses. The first press tries the cause on the view's sandbox and, if it is accepted,
 * selects the place; a press on the selected place sends the cause through enqueue. Three toggles
 * and the expected cause together decide which board is open and what cause a click becomes. After
 * a new state UpdateCauseId has to run before BlockInteractions, which derives the gates from it.
 * Grid clicks are ignored until Bind has supplied the rules.
 */
#include "SimulatorInteractionManager.h"

#include <QLoggingCategory>
#include <QPointer>
#include <type_traits>
#include <variant>

#include "SimulatorGraphicManager.h"
#include "boardview/input/InputGate.h"
#include "boardview/input/RefusalFeedback.h"
#include "boardview/spirits/SpiritRules.h"
#include "platform/Scheduler.h"
#include "rules/spirits/SpiritTemplate.h"

namespace Tav::DevTools {

Q_LOGGING_CATEGORY(debugInputLog, "tav.devtools.input")

using Rules::CauseId;
using Rules::CellIndex;
using Rules::GeneralCause;
using Rules::SpiritType;

namespace {

// Looks at x alone, so the ground below an empty stack, with z -1, still counts as a position and
// Unmark can clear its mark.
bool IsPosition(CellIndex at) {
    return at.x >= 0;
}

// The spirits whose steps are made on the seat's board, naming a tile one floor below the
// position a click sends.
bool StepsOnBoard(SpiritType spirit) {
    return spirit == SpiritType::Beauty || spirit == SpiritType::Wind || spirit == SpiritType::Strength ||
           spirit == SpiritType::Change || spirit == SpiritType::Cunning;
}

CellIndex Below(CellIndex at) {
    return {at.x, at.y, at.z - 1};
}

// The cells are taken by value because the routine outlives the caller's list. The view may be
// gone after the delay, so the QPointer is tested again for each cell.
Platform::Routine NeighbourErrors(QPointer<SimulatorGraphicManager> graphic, std::vector<CellIndex> cells) {
    co_await Platform::Seconds(SimulatorInteractionManager::kNeighbourDelay);
    for (const auto& cell : cells) {
        if (graphic) {
            Platform::Start(graphic.data(), graphic->CentralBoardError(cell));
        }
    }
}

}  // namespace

SimulatorInteractionManager::SimulatorInteractionManager(SimulatorGraphicManager& view, Enqueue sendCause,
                                                         QObject* parent)
    : QObject(parent), graphic(view), enqueue(std::move(sendCause)) {}

// Keeps a pointer to the rules, which must stay alive while this object uses them. Toggles and
// selection are reset, but the gates stay as they were until the next BlockInteractions.
void SimulatorInteractionManager::Bind(const Rules::TavRules& matchRules) {
    rules = &matchRules;
    isTileDiscarding = false;
    isSpiritStep = false;
    isSpiritStepParameterOne = false;
    causeId = CauseId::FirstTilePick;
    lastClicked = kNothing;
    emit changed();
}

const Rules::TavMatchState* SimulatorInteractionManager::Live() const {
    return rules ? &rules->GetReadonlySnapshot() : nullptr;
}

SpiritType SimulatorInteractionManager::Spirit() const {
    return rules ? static_cast<SpiritType>(rules->Config().availableSpirit) : SpiritType::None;
}

int SimulatorInteractionManager::Seat() const {
    return rules ? rules->GetReadonlySnapshot().ActivePlayer() : 0;
}

// Changes the flag without working out the gates again; activateSpiritWithTile does both.
void SimulatorInteractionManager::SetTileDiscarding(bool on) {
    isTileDiscarding = on;
    emit changed();
}

void SimulatorInteractionManager::SetSpiritStep(bool on) {
    isSpiritStep = on;
    emit changed();
}

void SimulatorInteractionManager::SetSpiritStepParameterOne(bool on) {
    isSpiritStepParameterOne = on;
    emit changed();
}

QString SimulatorInteractionManager::ExpectedCauseName() const {
    return QString::fromStdString(Rules::CauseIdName(causeId));
}

QVariantList SimulatorInteractionManager::BoardBlocked() const {
    return {boardBlocked[0], boardBlocked[1], boardBlocked[2], boardBlocked[3]};
}

// A seat outside 0 to 3 counts as blocked, which also keeps the index inside the array.
bool SimulatorInteractionManager::IsBoardBlocked(int seat) const {
    return seat < 0 || seat >= 4 || boardBlocked[static_cast<std::size_t>(seat)];
}

QColor SimulatorInteractionManager::ShrinePickColor() const {
    return MarkColor(lastClicked == kShrinePick ? LabelMark::Selected : LabelMark::Normal);
}

QColor SimulatorInteractionManager::DiscardPickColor() const {
    return MarkColor(lastClicked == kDiscardPick ? LabelMark::Selected : LabelMark::Normal);
}

void SimulatorInteractionManager::UpdateCauseId(const Rules::TavMatchState& state) {
    causeId = BoardView::ExpectedCause(state);
    emit changed();
}

bool SimulatorInteractionManager::IsNextInteractionMainBoard() const {
    const BoardView::InputModes modes{isTileDiscarding, isSpiritStep, isSpiritStepParameterOne};
    return BoardView::NextTapOnCastle(modes, causeId, Spirit());
}

// At most one board is open afterwards. With seat 2 active and a board click due, the castle and
// seats 0, 1 and 3 are closed. When a pass is expected the castle closes in any case, and the
// active seat's board can stay open just while a tile is being discarded.
void SimulatorInteractionManager::BlockInteractions(bool blockPlayerBoardTiles) {
    (void)blockPlayerBoardTiles;
    const bool main = IsNextInteractionMainBoard();
    const bool passOnly = causeId == CauseId::TurnPassed;
    castleBlocked = !main || passOnly;
    for (int seat = 0; seat < 4; ++seat) {
        boardBlocked[static_cast<std::size_t>(seat)] =
            main || seat != Seat() || (!isTileDiscarding && passOnly);
    }
    emit changed();
}

void SimulatorInteractionManager::BlockNotIncludedInSpirit(bool active) {
    const auto* live = Live();
    if (live == nullptr || !live->HasSpirit()) {
        return;
    }
    // Everything gets the same mark first and the permitted places are restored afterwards; the
    // other order would cover them again. With active false, these loops alone clear the marks.
    for (const auto& cell : live->CentralBoard().GetAllCellReadOnly()) {
        graphic.CentralNotIncludedInSpirit(cell.Index(), active);
    }
    for (int seat = 0; seat < live->PlayerCount(); ++seat) {
        const auto& player = live->Player(seat);
        for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
            for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
                if (!Rules::TavPlayer::IsCellInPlayerLayout({x, y, 0})) {
                    continue;
                }
                const int height = player.GetCellListSize({x, y, 0});
                // An empty stack still has a button on its ground floor: height 0 visits z 0,
                // height 3 visits z 0 to 2.
                for (int z = 0; z < std::max(height, 1); ++z) {
                    graphic.PersonalNotIncludedInSpirit({x, y, z}, seat, active);
                }
            }
        }
    }
    if (!active) {
        return;
    }
    qCInfo(debugInputLog) << "APPLYING NOT INCLUDED";
    // What the power may use now stays black; everything else turned green.
    const int seat = live->ActivePlayer();
    std::visit(
        [this, seat](const auto& power) {
            using Power = std::decay_t<decltype(power)>;
            // The lists are read from alternatives derived from SpiritTemplate; the others are
            // left out at compile time.
            if constexpr (std::is_base_of_v<Rules::SpiritTemplate, Power>) {
                for (const auto& place : power.graphicIncludedCentral) {
                    graphic.CentralNotIncludedInSpirit(place, false);
                }
                for (const auto& place : power.graphicIIncludedPersonal) {
                    graphic.PersonalNotIncludedInSpirit(place, seat, false);
                }
            }
        },
        live->ActiveSpirit());
    // The power's list names tiles; while it puts tiles down, an empty stack takes one too.
    if (BoardView::Spirits::GhostsFor(*live) == BoardView::Spirits::Ghosts::Tiles) {
        for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
            for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
                if (Rules::TavPlayer::IsCellInPlayerLayout({x, y, 0}) &&
                    live->Player(seat).IsCellNull({x, y, 0})) {
                    graphic.PersonalNotIncludedInSpirit({x, y, 0}, seat, false);
                }
            }
        }
    }
}

// The toggles are tested in a fixed order: discarding wins over a spirit step, which wins over the
// expected cause. Discarding sends parameter 1, where activateSpiritWithShrine sends 0 with the
// same cause id.
GeneralCause SimulatorInteractionManager::CellIndexedCause(CellIndex cell) const {
    const int seat = Seat();
    if (isTileDiscarding) {
        return GeneralCause::WithIndexes(seat, CauseId::ActivateSpirit, {1}, {cell});
    }
    if (isSpiritStep) {
        const auto spirit = Spirit();
        if (StepsOnBoard(spirit) && Live() != nullptr) {
            // As a tap on the match screen's ghost at this place would: a step that places (Wind's
            // shrine, Strength's tiles) names the place itself, the others the tile below it.
            return GeneralCause::WithIndexes(seat, CauseId::SpiritStep, {0},
                                             {Below(BoardView::Spirits::GhostTapPlace(*Live(), cell))});
        }
        if (spirit == SpiritType::Elegance) {
            return GeneralCause::WithIndexes(seat, CauseId::SpiritStep, {0}, {cell});
        }
        return GeneralCause::WithIndexes(seat, CauseId::SpiritEffect, {0}, {cell});
    }
    if (causeId == CauseId::FirstTilePick || causeId == CauseId::PairPickClosure) {
        return GeneralCause::WithIndexes(seat, causeId, {-1}, {cell});
    }
    // Tiles in hand go down in the order they were taken.
    return GeneralCause::WithIndexes(seat, causeId, {0}, {cell});
}

// True when no answer is a refusal. Feedback is shown for each refusal, so the loop does not stop
// at the first. The simulation changes the sandbox, which is therefore set back to the live state
// before returning; otherwise the next trial would start from a position the match is not in.
bool SimulatorInteractionManager::CheckValidity(const GeneralCause& cause) {
    auto* sandbox = graphic.InteractionChecker();
    if (sandbox == nullptr || Live() == nullptr) {
        return false;
    }
    auto tried = cause;
    Rules::ConsequenceList answer;
    sandbox->SimulateCauseBatch({&tried, 1}, answer);
    bool valid = true;
    for (const auto& consequence : answer) {
        if (consequence.IsInvalid()) {
            valid = false;
            ApplyInvalidInteractionGraphic(consequence);
        }
    }
    graphic.ForceSandbox(*Live());
    return valid;
}

void SimulatorInteractionManager::ApplyInvalidInteractionGraphic(const Rules::GeneralConsequence& refusal) {
    qCInfo(debugInputLog).noquote() << "Applying Invalid feedback simulated for"
                                    << QString::fromStdString(Rules::InvalidTypeName(refusal.invalidType));
    const auto* live = Live();
    if (live == nullptr) {
        return;
    }
    SimulatorGraphicManager* view = &graphic;
    BoardView::RefusalFeedback feedback;
    feedback.castleError = [view](CellIndex cell) { Platform::Start(view, view->CentralBoardError(cell)); };
    // The blocking neighbours answer together, a moment after the refused tile.
    std::vector<CellIndex> blocking;
    // The lambda refers to a local list, so it must not be kept beyond this call; the list is
    // moved into the delayed routine below.
    feedback.castleBlocking = [&blocking](CellIndex cell) { blocking.push_back(cell); };
    feedback.pickedError = [view] { Platform::Start(view, view->PickedError()); };
    feedback.castleGlow = [view](CellIndex cell) { Platform::Start(view, view->CentralBoardGlow(cell)); };
    feedback.boardError = [view](CellIndex cell, int seat) {
        Platform::Start(view, view->PersonalBoardError(cell, seat));
    };
    feedback.boardGlow = [view](CellIndex cell, int seat) {
        Platform::Start(view, view->PersonalBoardGlow(cell, seat));
    };
    BoardView::ShowRefusal(refusal, *live, IsNextInteractionMainBoard(), feedback);
    if (!blocking.empty()) {
        Platform::Start(view, NeighbourErrors(view, std::move(blocking)));
    }
}

// Values of lastClicked that are not grid positions have no label and are skipped. z -1 is raised
// to 0 just as in Mark, so both reach the same button.
void SimulatorInteractionManager::Unmark(CellIndex at, bool onCastle) {
    if (!IsPosition(at)) {
        return;
    }
    if (onCastle) {
        graphic.SetCastleMark(at, LabelMark::Normal);
    } else {
        graphic.SetSeatMark(Seat(), {at.x, at.y, std::max(at.z, 0)}, false);
    }
}

void SimulatorInteractionManager::Mark(CellIndex at, bool onCastle) {
    if (onCastle) {
        graphic.SetCastleMark(at, LabelMark::Selected);
    } else {
        // A step on an empty stack names the ground below it: the stack's button is marked.
        graphic.SetSeatMark(Seat(), {at.x, at.y, std::max(at.z, 0)}, true);
    }
}

void SimulatorInteractionManager::SendIndexToCauseMaker(CellIndex sent) {
    if (rules == nullptr) {
        return;
    }
    const bool main = IsNextInteractionMainBoard();
    const auto spirit = Spirit();
    CellIndex mark = sent;
    // `sent` comes from the button, `mark` is the place selected for it. Take a board tile at {2,
    // 3, 0}, whose button sends {2, 3, 1}. While discarding, mark and cause cell both become {2,
    // 3, 0}. In a board step the mark is {2, 3, 0}, but CellIndexedCause still gets {2, 3, 1} and
    // goes down itself. In a plain placement both stay {2, 3, 1}.
    if (!main && (isTileDiscarding || (isSpiritStep && StepsOnBoard(spirit)) ||
                  (!isSpiritStep && isSpiritStepParameterOne && spirit != SpiritType::Strength))) {
        mark = Below(sent);
    }
    // The tile that pays is the one clicked; every other cause takes the position sent.
    const CellIndex causeCell = isTileDiscarding ? mark : sent;
    // The second press sends without another trial. The selection is cleared before Send, so
    // whatever enqueue sets off finds nothing selected.
    if (mark == lastClicked) {
        Unmark(lastClicked, lastOnCastle);
        qCInfo(debugInputLog).noquote()
            << "confirmation interaction on" << QString::fromStdString(lastClicked.ToString());
        lastClicked = kNothing;
        emit changed();
        Send(CellIndexedCause(causeCell));
        return;
    }
    const bool valid = CheckValidity(CellIndexedCause(causeCell));
    qCInfo(debugInputLog).noquote() << "Interaction simulated validity" << (valid ? "True" : "False");
    if (!valid) {
        // An earlier selection stays as it was.
        return;
    }
    // The old mark has to go before lastClicked and lastOnCastle are overwritten, since they say
    // where it is.
    Unmark(lastClicked, lastOnCastle);
    lastClicked = mark;
    lastOnCastle = main;
    Mark(mark, main);
    emit changed();
}

// Handles picks that name no cell. The marker stored in lastClicked is the selection, and
// ShrinePickColor and DiscardPickColor show it. The trial runs on both presses, but its answer
// matters for selecting; a repeated press sends.
void SimulatorInteractionManager::TwoPressPick(CellIndex marker) {
    if (rules == nullptr) {
        return;
    }
    const auto id = marker == kShrinePick ? CauseId::ShrinePickClosure : CauseId::DiscardPickClosure;
    const auto cause = GeneralCause::Plain(Seat(), id, {0});
    const bool valid = CheckValidity(cause);
    if (lastClicked == marker) {
        lastClicked = kNothing;
        emit changed();
        Send(cause);
        return;
    }
    if (valid) {
        Unmark(lastClicked, lastOnCastle);
        lastClicked = marker;
        emit changed();
    }
}

// Without an enqueue function the cause is dropped silently.
void SimulatorInteractionManager::Send(const GeneralCause& cause) {
    if (enqueue) {
        enqueue(cause);
    }
}

// The toggles do not clear one another; CellIndexedCause settles which one counts.
// BlockInteractions recomputes the gates and emits changed(), so no further signal is needed.
void SimulatorInteractionManager::activateSpiritWithTile() {
    isTileDiscarding = !isTileDiscarding;
    BlockInteractions(false);
}

void SimulatorInteractionManager::activateSpiritStep() {
    isSpiritStep = !isSpiritStep;
    BlockInteractions(false);
}

void SimulatorInteractionManager::activateSpiritStepOne() {
    isSpiritStepParameterOne = !isSpiritStepParameterOne;
    BlockInteractions(false);
}

// Goes straight to the queue, without a sandbox trial or a second press, as do the other button
// actions below.
void SimulatorInteractionManager::quitConsolidation() {
    Send(GeneralCause::Plain(Seat(), CauseId::QuitConsolidation, {0}));
}

void SimulatorInteractionManager::summonDragon() {
    Send(GeneralCause::Plain(Seat(), CauseId::SummonTheDragon, {0}));
}

// Parameter 2 sets this step apart from those made by clicking a cell, which carry 0.
void SimulatorInteractionManager::spiritStepTwo() {
    Send(GeneralCause::Plain(Seat(), CauseId::SpiritStep, {2}));
}

// Uses the same cause id and parameter as a cell click that becomes an effect, but names no cell.
void SimulatorInteractionManager::spiritManualClosure() {
    Send(GeneralCause::Plain(Seat(), CauseId::SpiritEffect, {0}));
}

void SimulatorInteractionManager::activateSpiritWithShrine() {
    Send(GeneralCause::Plain(Seat(), CauseId::ActivateSpirit, {0}));
}

void SimulatorInteractionManager::passTurn() {
    Send(GeneralCause::Plain(Seat(), CauseId::TurnPassed, {0}));
}

}  // namespace Tav::DevTools
