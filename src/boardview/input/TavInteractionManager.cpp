/*
 * Turns taps into causes for the rules and decides when taps count at all. Arm stores a copy of
 * the state on screen, and Regate computes the gate from it, the modes and the lesson step, then
 * hands it to tiles, buttons and hooks. A tap that passes the gate becomes a cause, which is tried
 * in the sandbox and selects its target; a second tap on that target sends it. Send shuts the
 * input, and the next Arm opens it again. Gating reads the shown copy, while causes and tests use
 * the live rules, which may be further on.
 */
#include "boardview/input/TavInteractionManager.h"

#include <algorithm>
#include <variant>

#include "boardview/boards/TavTileGraphic.h"
#include "boardview/spirits/SpiritRules.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Scheduler.h"
#include "platform/TapArea.h"
#include "rules/Powers.h"

namespace Tav::BoardView {

using Rules::CauseId;
using Rules::CellIndex;
using Rules::GeneralCause;
using Rules::SpiritType;

namespace {
// A null view, or one without an animator, is passed over, so callers may hand on whatever a
// lookup hook returned.
void Select(TavTileGraphic* view, bool on) {
    auto* animator = view ? view->GetAnimator() : nullptr;
    if (!animator) {
        return;
    }
    animator->SetBool("select", on);
    if (on) {
        view->SetConfirmSprite();
        animator->SetTrigger("confirm");
    } else {
        view->SetNormalSprite();
    }
}

// Real cells have x of 0 or more, while the named targets run from {-1, -1, -1} to {-5, -5, -5},
// so the sign of x alone tells them apart.
bool IsSentinel(CellIndex cell) {
    return cell.x < 0;
}

// The spirits whose steps are made on the seat's own board, one floor below the tapped place.
bool StepsOnBoard(SpiritType spirit) {
    return spirit == SpiritType::Beauty || spirit == SpiritType::Wind || spirit == SpiritType::Strength ||
           spirit == SpiritType::Change || spirit == SpiritType::Cunning;
}

}  // namespace

TavInteractionManager::TavInteractionManager(Hooks interactionHooks, QObject* parent)
    : QObject(parent), hooks(std::move(interactionHooks)) {}

// The rules are held by pointer and must outlive this binding. Input ends up shut until the first
// Arm. The lesson step and the cause filter are not touched, so they carry over to the new match.
void TavInteractionManager::Bind(const Rules::TavRules& matchRules) {
    rules = &matchRules;
    sandbox.emplace(matchRules);
    modes = {};
    paymentSent = false;
    usedSpirit = false;
    causeId = CauseId::FirstTilePick;
    DeselectTile();
    BlockAllInteractions(false);
}

void TavInteractionManager::SetScene(QQuickItem* sceneRoot) {
    scene = sceneRoot;
    // Both caches hold buttons of the previous scene, so they are emptied even when the new scene
    // is null.
    sceneButtons.clear();
    shrinePaymentButtons.clear();
    if (!scene) {
        return;
    }
    // The tap closures live in the scene's buttons, which may outlast this object; each tap
    // therefore goes through the guarded pointer and does nothing once the manager is gone.
    QPointer<TavInteractionManager> self(this);
    const auto wire = [this, self](const char* name, std::function<void(TavInteractionManager&)> action) {
        if (auto* button = Platform::FindChild<Platform::TapArea>(scene.data(), name)) {
            button->OnTap([self, action] {
                if (self) {
                    action(*self);
                }
            });
        }
    };
    wire("passButton", &TavInteractionManager::Pass);
    wire("doneButton", &TavInteractionManager::QuitConsolidation);
    wire("summonButton", &TavInteractionManager::SummonDragon);
    wire("cancelDiscardButton", [](TavInteractionManager& input) { (void)input.CancelDiscardMode(); });
    wire("deselectButton", &TavInteractionManager::DeselectTile);
    wire("castleButton", &TavInteractionManager::BackToCastle);
    wire("goToMoveButton", &TavInteractionManager::GoToMove);
    ApplyScene();
}

void TavInteractionManager::BlockAllInteractions(bool avatarsInteractable) {
    armed = false;
    // Read before the gate is reset. Avatars can stay open here but cannot be opened: the result
    // is true only if the caller asks for it and they were open already.
    const bool avatars = avatarsInteractable && gate.avatars;
    gate = {};
    gate.avatars = avatars;
    ApplyScene();
    if (hooks.applyGate) {
        hooks.applyGate(gate);
    }
}

// Without the hook no seat counts as local, so the input never arms.
bool TavInteractionManager::Local(const Rules::TavMatchState& state) const {
    return hooks.isLocalSeat && hooks.isLocalSeat(state.ActivePlayer());
}

SpiritType TavInteractionManager::Spirit() const {
    return rules ? static_cast<SpiritType>(rules->GetReadonlySnapshot().MatchStateConfig().availableSpirit)
                 : SpiritType::None;
}

int TavInteractionManager::Seat() const {
    // Causes carry the seat that is active in the live rules, which may be ahead of the screen.
    return rules ? rules->GetReadonlySnapshot().ActivePlayer() : -1;
}

bool TavInteractionManager::IsNextInteractionMainBoard(bool tryingSpirit) const {
    return NextTapOnCastle(modes, causeId, Spirit(), tryingSpirit);
}

void TavInteractionManager::SetSpiritStep(bool on) {
    modes.spiritStep = on;
    if (on) {
        // BoardCause looks at tileDiscarding before spiritStep, so a discard mode left on would
        // turn the step's board taps into payments.
        modes.tileDiscarding = false;
        paymentSent = false;
    }
}

void TavInteractionManager::SetSpiritStepParameterOne(bool on) {
    modes.spiritStepParameterOne = on;
}

void TavInteractionManager::SetTileDiscarding(bool on) {
    // An unchanged value returns early, so the hook hears only real changes and a payment under
    // way keeps its mark.
    if (modes.tileDiscarding == on) {
        return;
    }
    modes.tileDiscarding = on;
    paymentSent = false;
    if (hooks.discardMode) {
        hooks.discardMode(on);
    }
}

void TavInteractionManager::SetTutorialStep(std::optional<TutorialGate> step) {
    tutorial = std::move(step);
    Regate();
}

// Called with the state now on screen. The copy is kept because Regate runs again later, from mode
// changes, lesson steps and the avatar timer. The steps build on each other: the expected cause
// and the discard mode must be settled before Regate reads them.
void TavInteractionManager::Arm(const Rules::TavMatchState& state) {
    shown = state.Copy();
    // A tile previewed at a place the rules then refused comes back to its slot; one placed is
    // no longer waiting there.
    if (!previewing && hooks.previewPlacement) {
        hooks.previewPlacement(-1, nullptr);
    }
    UpdateCauseId(state);
    if (paymentSent) {
        // The discard-paid activation was played: accepted when the spirit can no longer be
        // activated, refused (and open to a cancel again) otherwise.
        if (state.IsPossible(CauseId::ActivateSpirit)) {
            paymentSent = false;
        } else {
            SetTileDiscarding(false);
        }
    }
    // Covers a discard mode in which nothing was paid: once activation is no longer possible, a
    // tap on an own tile must stop meaning a payment.
    if (modes.tileDiscarding && !state.IsPossible(CauseId::ActivateSpirit)) {
        SetTileDiscarding(false);
    }
    Regate();
}

// Recomputes everything from the last shown state, so it can be called at any time and does
// nothing before the first Arm. The gate is filled in for a remote seat too, and armed is kept
// apart from it; that is why handlers for moves check both.
void TavInteractionManager::Regate() {
    if (!shown) {
        return;
    }
    const auto& state = *shown;
    const bool local = Local(state);
    GateFacts facts;
    facts.shown = &state;
    facts.local = local;
    facts.modes = modes;
    facts.expected = causeId;
    facts.paymentSent = paymentSent;
    // Points into this object's own lesson step, which stays unchanged while ComputeGate runs.
    facts.tutorial = tutorial ? &*tutorial : nullptr;
    facts.castleShown = hooks.castleShown && hooks.castleShown();
    facts.navigation = !avatarsResting &&
                       !(state.IsPossible(CauseId::SpiritStep) || state.IsPossible(CauseId::SpiritEffect));
    gate = ComputeGate(facts);
    armed = local && !state.IsOver();
    if (summonWidget) {
        summonWidget->Offer(local ? gate.summon : state.IsPossible(CauseId::SummonTheDragon), local,
                            state.RemainingCountdownToken(), state.PlayerCount());
    }
    // A selection left from the local turn would otherwise stay lit, and its preview stay up,
    // while another seat plays.
    if (!armed) {
        DeselectTile();
    }
    SetTileInteractability(state);
    ApplyScene();
    if (hooks.applyGate) {
        hooks.applyGate(gate);
    }
}

bool TavInteractionManager::TutorialOpens(const std::vector<CellIndex>& cells, CellIndex cell) const {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Sets each tile's own button, apart from the gate, which the tap handlers check afterwards.
// Outside a lesson the castle's rule for free tiles decides, and on every seat's board only the
// top tile of a stack opens. In a lesson the step's lists replace both, with the board list read
// for seat 0 alone.
void TavInteractionManager::SetTileInteractability(const Rules::TavMatchState& state) {
    if (hooks.castleTile) {
        const auto& castle = state.CentralBoard();
        for (const auto& cell : castle.GetAllCellReadOnly()) {
            auto* view = hooks.castleTile(cell.Index());
            auto* button = view ? view->Button() : nullptr;
            if (!button) {
                continue;
            }
            // In a lesson the step's tiles open even beneath others: the step leads the hand.
            button->SetInteractable(tutorial ? TutorialOpens(tutorial->centralBoardIndexes, cell.Index())
                                             : castle.IsTopSideAvailable(cell.Index()));
        }
    }
    if (hooks.boardTile) {
        for (int seat = 0; seat < state.PlayerCount(); ++seat) {
            const auto& player = state.Player(seat);
            for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
                for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
                    const int height = player.GetCellListSize({x, y, 0});
                    // A negative list size counts as an empty stack. With a height of 3, z runs
                    // over 0, 1 and 2, and only z 2 satisfies z + 1 == height.
                    for (int z = 0; z < std::max(height, 0); ++z) {
                        auto* view = hooks.boardTile(seat, {x, y, z});
                        auto* button = view ? view->Button() : nullptr;
                        if (!button) {
                            continue;
                        }
                        const bool open = tutorial ? seat == 0 && TutorialOpens(tutorial->playerBoardIndexes,
                                                                                CellIndex{x, y, z})
                                                   : z + 1 == height;
                        button->SetInteractable(open);
                    }
                }
            }
        }
    }
}

// Pushes the gate to the scene twice: as properties the scene can bind to, and straight onto the
// named buttons that exist. Moves are joined with armed, so a gate computed for a remote seat
// leaves them closed. The avatars' hook comes before the scene check and so works without a scene.
void TavInteractionManager::ApplyScene() {
    if (hooks.avatars) {
        hooks.avatars(gate.avatars);
    }
    if (!scene) {
        return;
    }
    scene->setProperty("canPass", CanPass());
    scene->setProperty("canQuitConsolidation", CanQuitConsolidation());
    scene->setProperty("canCancelDiscard", CanCancelDiscard());
    scene->setProperty("canGoToMove", armed && gate.goToMove);
    scene->setProperty("discardMode", modes.tileDiscarding);
    // The dragon's tokens are on offer from the turn the castle is down to its ground floor.
    const bool groundOnly = shown && !shown->IsOver() && shown->CentralBoard().FloorCounter()[1] == 0 &&
                            shown->CentralBoard().FloorCounter()[2] == 0;
    scene->setProperty("summonShown", groundOnly);
    if (shown) {
        // With 6 tokens remaining and 4 players this gives 6 - 4 + 1 = 3.
        scene->setProperty("summonTokensLeft", shown->RemainingCountdownToken() - shown->PlayerCount() + 1);
    }
    const auto set = [this](const char* name, bool on) {
        if (auto* button = SceneButton(name)) {
            button->SetInteractable(on);
        }
    };
    set("passButton", CanPass());
    set("doneButton", CanQuitConsolidation());
    // Without a widget the plain button follows the gate. With one, this code only shuts it, since
    // opening is left to the widget after the offer made in Regate.
    if (!summonWidget) {
        set("summonButton", armed && gate.summon);
    } else if (!armed || !gate.summon) {
        summonWidget->Shut();
    }
    set("cancelDiscardButton", CanCancelDiscard());
    if (shown && shown->MatchStateConfig().availableSpirit != 0) {
        for (const auto& button : ShrinePaymentButtons()) {
            if (button) {
                button->SetInteractable(armed && gate.shrinePayment);
            }
        }
    }
}

// The search is repeated for as long as it finds nothing, so plaques created after SetScene are
// still picked up. Once some are found the list is kept; a destroyed button leaves a null entry,
// which callers have to check.
const QList<QPointer<Platform::TapArea>>& TavInteractionManager::ShrinePaymentButtons() {
    if (shrinePaymentButtons.isEmpty() && scene) {
        for (auto* button : scene->findChildren<Platform::TapArea*>(QStringLiteral("shrinePaymentButton"))) {
            shrinePaymentButtons.append(button);
        }
    }
    return shrinePaymentButtons;
}

void TavInteractionManager::MarkShrinePayment(bool selectedNow) {
    for (const auto& button : ShrinePaymentButtons()) {
        // The look belongs to the plaque that holds the tap area.
        if (auto* plaque = button ? button->parentItem() : nullptr) {
            plaque->setProperty("selected", selectedNow);
        }
    }
}

Platform::TapArea* TavInteractionManager::SceneButton(const char* name) {
    // Kept once found: a search through the whole scene, with every tile's animations, on each
    // consequence cost whole frames.
    auto& found = sceneButtons[QLatin1String(name)];
    // The guarded pointer turns null when its button is destroyed, so this covers both a first
    // lookup and a button that has been replaced. A name that is not found is searched for again
    // on each call.
    if (!found) {
        found = Platform::FindChild<Platform::TapArea>(scene.data(), name);
    }
    return found.data();
}

// Plays the cause on the sandbox and returns the first invalid consequence, or nothing when the
// rules accept it. Nothing also comes back before Bind, so an empty result alone does not prove
// that a test took place. The live match is only read.
std::optional<Rules::GeneralConsequence> TavInteractionManager::Test(const GeneralCause& cause) const {
    if (!rules || !sandbox) {
        return std::nullopt;
    }
    // The live match has moved on since the last test.
    sandbox->ForceState(rules->GetReadonlySnapshot());
    // Tried on a local copy, so the caller's cause, which may be sent right afterwards, stays as
    // it was.
    auto tried = cause;
    Rules::ConsequenceList answer;
    sandbox->SimulateCauseBatch({&tried, 1}, answer);
    for (const auto& consequence : answer) {
        if (consequence.IsInvalid()) {
            return consequence;
        }
    }
    return std::nullopt;
}

// Undoes all that a first tap may have set: the selected tile, the lit set, the preview, the zoom
// and the looks of the summon and the payment. It can be called with nothing selected. The old
// target is read before it is cleared, since zooming out and unmarking the payment depend on it.
void TavInteractionManager::DeselectTile() {
    const bool hadSelection = lastClicked != kNothing;
    Select(selected.Get(), false);
    selected.Reset();
    for (const auto& place : litSet) {
        Select(hooks.boardTile ? hooks.boardTile(Seat(), place) : nullptr, false);
    }
    litSet.clear();
    if (previewing) {
        previewing = false;
        if (hooks.previewPlacement) {
            hooks.previewPlacement(-1, nullptr);
        }
    }
    const auto was = lastClicked;
    lastClicked = kNothing;
    if (summonWidget) {
        summonWidget->SetSelected(false);
    }
    if (was == kShrinePayment) {
        MarkShrinePayment(false);
    }
    if (hadSelection && selectedOnCastle && hooks.zoom) {
        hooks.zoom(was, false);
    }
    selectedOnCastle = false;
}

// The single way out for causes. The filter comes first, so a cause turned down by a lesson leaves
// the selection as it is. Clearing previewing before DeselectTile keeps that call from ending the
// preview; the next Arm does so. Enqueue comes last, so if it leads straight back to Arm, the
// input opened there is not shut again here.
void TavInteractionManager::Send(const GeneralCause& cause) {
    if (causeFilter && !causeFilter(cause)) {
        return;
    }
    // A previewed tile stays over at its place: it is being put there.
    previewing = false;
    DeselectTile();
    if (cause.causeId == CauseId::ActivateSpirit && modes.tileDiscarding) {
        // Paid: from here the mode can no longer be left by a cancel.
        paymentSent = true;
    }
    // Input stays shut until the cause's consequences have been played.
    BlockAllInteractions(false);
    if (hooks.enqueue) {
        hooks.enqueue(cause);
    }
}

// Tap A, then A again: the first tests and selects, the second sends. Tap A, then B: B is tested
// and takes over the selection, and nothing is sent. A refusal clears the selection, so the next
// tap on any target counts as a first one.
void TavInteractionManager::FirstOrSecondTap(CellIndex target, const GeneralCause& cause,
                                             TavTileGraphic* view, bool castle) {
    if (causeFilter && !causeFilter(cause)) {
        return;
    }
    if (lastClicked == target) {
        // The pick slots, the payment and the summon are tried again: the state may have moved.
        if (IsSentinel(target)) {
            if (auto refusal = Test(cause)) {
                ApplyInvalidInteractionGraphic(*refusal);
                return;
            }
        }
        Send(cause);
        return;
    }
    if (auto refusal = Test(cause)) {
        ApplyInvalidInteractionGraphic(*refusal);
        return;
    }
    // Has to come before the assignments below, because it resets the same fields.
    DeselectTile();
    selected = view;
    lastClicked = target;
    selectedOnCastle = castle;
    Select(view, true);
    if (castle && hooks.zoom) {
        hooks.zoom(target, true);
    }
    if (!castle) {
        PreviewPlacement(view);
    }
}

// Shows the waiting tile over the chosen place after a first tap. There is nothing to show with no
// picked tile, and in discard mode the tap names a tile to give up, not a place to fill.
void TavInteractionManager::PreviewPlacement(TavTileGraphic* target) {
    if (!target || !shown || !rules || !hooks.previewPlacement || shown->PickedList().empty() ||
        modes.tileDiscarding) {
        return;
    }
    // Strength's taken tiles wait where they are until the take is over.
    if (const auto* strength =
            std::get_if<Rules::SpiritOfStrength>(&rules->GetReadonlySnapshot().ActiveSpirit());
        strength && strength->possibleTakeStep != 0) {
        return;
    }
    // The pair's second tile waits in the second slot.
    hooks.previewPlacement(shown->PlacedList().empty() ? 0 : 1, target);
    previewing = true;
}

// Takes castle cells and the two side slots. The slots are dealt with first, each under its own
// gate; any other negative cell is dropped further down, as the payment and the summon have their
// own methods.
void TavInteractionManager::SendIndexToCauseMaker(CellIndex cell) {
    if (!armed || !rules) {
        return;
    }
    const int seat = Seat();
    if (cell == kShrinePick || cell == kDiscardPick) {
        if (!(cell == kShrinePick ? gate.shrinePick : gate.discardPick)) {
            return;
        }
        const auto id = cell == kShrinePick ? CauseId::ShrinePickClosure : CauseId::DiscardPickClosure;
        // The chosen slot shows itself chosen, as a chosen tile does.
        FirstOrSecondTap(cell, GeneralCause::Plain(seat, id, {0}),
                         hooks.sideSlotTile ? hooks.sideSlotTile(cell) : nullptr, true);
        return;
    }
    // A spirit step whose next choice lies on the castle opens it even while the normal castle
    // gate is closed.
    const bool castleStep = modes.spiritStep && IsNextInteractionMainBoard(true);
    if (IsSentinel(cell) || !(gate.castle || castleStep)) {
        return;
    }
    if (tutorial && !TutorialOpens(tutorial->centralBoardIndexes, cell)) {
        return;
    }
    GeneralCause cause;
    if (castleStep) {
        // The spirits whose whole effect is one castle choice answer with the effect itself.
        const auto id = Spirit() == SpiritType::Elegance ? CauseId::SpiritStep : CauseId::SpiritEffect;
        cause = GeneralCause::WithIndexes(seat, id, {0}, {cell});
    } else {
        cause = GeneralCause::WithIndexes(seat, causeId, {-1}, {cell});
    }
    FirstOrSecondTap(cell, cause, hooks.castleTile ? hooks.castleTile(cell) : nullptr, true);
}

// Gives a board tap its meaning by mode: a discard payment goes before a spirit step, and that
// before the cause the rules expect. An empty result means the current spirit takes no tap on the
// board, and the callers then drop the tap.
std::optional<GeneralCause> TavInteractionManager::BoardCause(CellIndex rulesCell, int slot) const {
    const int seat = Seat();
    if (modes.tileDiscarding) {
        return GeneralCause::WithIndexes(seat, CauseId::ActivateSpirit, {1}, {rulesCell});
    }
    if (modes.spiritStep) {
        const auto spirit = Spirit();
        if (!StepsOnBoard(spirit)) {
            return spirit == SpiritType::Faith ? std::optional{GeneralCause::WithIndexes(
                                                     seat, CauseId::SpiritEffect, {0}, {rulesCell})}
                                               : std::nullopt;
        }
        // The step names the tile and not the place above it: a tap passed on as {2, 1, 3} is sent
        // as {2, 1, 2}. Faith, handled above, sends its cell unchanged.
        const CellIndex below{rulesCell.x, rulesCell.y, rulesCell.z - 1};
        std::vector<std::int32_t> parameters{0};
        if (spirit == SpiritType::Strength) {
            parameters.push_back(slot);
        }
        return GeneralCause::WithIndexes(seat, CauseId::SpiritStep, std::move(parameters), {below});
    }
    if (causeId == CauseId::TilePlaced) {
        return GeneralCause::WithIndexes(seat, CauseId::TilePlaced, {slot}, {rulesCell});
    }
    if (causeId == CauseId::ShrinePlaced) {
        return GeneralCause::WithIndexes(seat, CauseId::ShrinePlaced, {0}, {rulesCell});
    }
    return GeneralCause::WithIndexes(seat, causeId, {0}, {rulesCell});
}

// Splits one tap into the cell for the rules and the cell for views, selection and lesson lists.
// Take a tile at z 1, reported as z 2. A plain placement uses 2 for both. A discard uses 1 for
// both. A board spirit's step keeps 2 for the rules cell, which BoardCause lowers to 1, and uses 1
// for the grid, so both end at the tapped tile.
void TavInteractionManager::SendBoardTap(CellIndex above) {
    if (!armed || !rules || IsNextInteractionMainBoard(modes.spiritStep)) {
        return;
    }
    const int seat = Seat();
    // The range is checked before the cast, as a seat of -1 would turn into a huge index.
    if (seat < 0 || seat >= 4 || !gate.boards[static_cast<std::size_t>(seat)]) {
        return;
    }
    // The tapped view names the place above it; the mode says which place the cause means.
    CellIndex rulesCell = above;
    CellIndex gridCell = above;
    const auto spirit = Spirit();
    if (modes.tileDiscarding) {
        rulesCell.z = gridCell.z = above.z - 1;
    } else if (modes.spiritStep && StepsOnBoard(spirit)) {
        gridCell.z = above.z - 1;
    } else if (!modes.spiritStep && spirit != SpiritType::Strength && modes.spiritStepParameterOne) {
        gridCell.z = above.z - 1;
    }
    // A tap on an empty ground place has z 0 and would give -1 after the subtraction, where no
    // view can stand.
    gridCell.z = std::max(gridCell.z, 0);
    if (tutorial && !TutorialOpens(tutorial->playerBoardIndexes, gridCell)) {
        return;
    }
    const auto cause = BoardCause(rulesCell, 0);
    if (!cause) {
        return;
    }
    // When the tile belongs to no candidate set this returns false, and the tap goes on as an
    // ordinary one, so the usual test can show why it is refused.
    if (modes.spiritStep && spirit == SpiritType::Change && ChooseChangeSet(gridCell, *cause)) {
        return;
    }
    auto* view = hooks.boardTile ? hooks.boardTile(seat, gridCell) : nullptr;
    FirstOrSecondTap(gridCell, *cause, view, false);
}

// True means the tap is used up, even if the filter or the rules turned it down. Say A and B share
// a set and C does not share one with A: after a tap on A, a tap on B sends B's cause, while a tap
// on C is tested and lights C's sets instead. The caller must have checked rules.
bool TavInteractionManager::ChooseChangeSet(CellIndex gridCell, const GeneralCause& cause) {
    const auto& live = rules->GetReadonlySnapshot();
    if (Spirits::ChangeSetsHolding(live, gridCell).empty()) {
        return false;
    }
    if (causeFilter && !causeFilter(cause)) {
        return true;
    }
    // The whole set is lit: a tap on any of its tiles, the first one included, confirms it.
    if (!IsSentinel(lastClicked) && Spirits::ChangeSetHoldsBoth(live, lastClicked, gridCell)) {
        Send(cause);
        return true;
    }
    if (auto refusal = Test(cause)) {
        ApplyInvalidInteractionGraphic(*refusal);
        return true;
    }
    // Clears the old lit set, so it has to run before litSet is filled again.
    DeselectTile();
    lastClicked = gridCell;
    litSet = Spirits::ChangeSetsHolding(live, gridCell);
    for (const auto& place : litSet) {
        Select(hooks.boardTile ? hooks.boardTile(Seat(), place) : nullptr, true);
    }
    return true;
}

// A ghost stands at the very place to be filled, so outside a spirit step its cell goes to the
// rules unshifted. The choice between a tile and a shrine is taken from the live match, not from
// causeId.
void TavInteractionManager::SendGhost(CellIndex cell) {
    if (!armed || !rules || !gate.ghosts) {
        return;
    }
    if (tutorial && !TutorialOpens(tutorial->playerBoardIndexes, cell)) {
        return;
    }
    const int seat = Seat();
    const auto& live = rules->GetReadonlySnapshot();
    GeneralCause cause;
    if (modes.spiritStep) {
        // BoardCause lowers the cell for board spirits, so the ghost's cell is first turned into
        // the place that a board tap would have reported.
        const auto step = BoardCause(Spirits::GhostTapPlace(live, cell), 0);
        if (!step) {
            return;
        }
        cause = *step;
    } else if (live.IsPossible(CauseId::TilePlaced)) {
        cause = GeneralCause::WithIndexes(seat, CauseId::TilePlaced, {0}, {cell});
    } else {
        cause = GeneralCause::WithIndexes(seat, CauseId::ShrinePlaced, {0}, {cell});
    }
    FirstOrSecondTap(cell, cause, hooks.ghostAt ? hooks.ghostAt(seat, cell) : nullptr, false);
}

// Sent on a single tap, with neither a sandbox test nor a confirming second tap.
void TavInteractionManager::Pass() {
    if (CanPass()) {
        Send(GeneralCause::Plain(Seat(), CauseId::TurnPassed, {0}));
    }
}

void TavInteractionManager::QuitConsolidation() {
    if (!CanQuitConsolidation()) {
        return;
    }
    if (gate.quitSkips) {
        // The Done button skips the spirit's optional step; the cause names the live seat.
        auto skip = *gate.quitSkips;
        skip.playerId = Seat();
        Send(skip);
        return;
    }
    Send(GeneralCause::Plain(Seat(), CauseId::QuitConsolidation, {0}));
}

void TavInteractionManager::SummonDragon() {
    if (!armed || !gate.summon) {
        return;
    }
    // With no tile to light, the sentinel alone remembers the first tap, and the second one sends.
    FirstOrSecondTap(kSummonDragon, GeneralCause::Plain(Seat(), CauseId::SummonTheDragon, {0}), nullptr,
                     false);
    if (summonWidget) {
        // Read back after the tap: only an accepted first tap leaves the sentinel in lastClicked,
        // since a refusal and a send both clear it.
        summonWidget->SetSelected(lastClicked == kSummonDragon);
    }
}

void TavInteractionManager::ActivateSpiritWithShrine() {
    if (!armed || !gate.shrinePayment) {
        return;
    }
    FirstOrSecondTap(kShrinePayment, GeneralCause::Plain(Seat(), CauseId::ActivateSpirit, {0}), nullptr,
                     false);
    MarkShrinePayment(lastClicked == kShrinePayment);
}

// Needs only its gate and not armed, so the pop-up can also open outside the local turn, with
// activation then not offered. usedSpirit records the opening, not an activation, and stays set
// until the next Bind.
void TavInteractionManager::ActivateSpiritPopup() {
    if (!gate.spiritPopup) {
        return;
    }
    usedSpirit = true;
    DeselectTile();
    const bool activable = shown && Local(*shown) && shown->IsPossible(CauseId::ActivateSpirit);
    if (hooks.openSpiritPopup) {
        hooks.openSpiritPopup(activable);
    }
}

bool TavInteractionManager::EnterDiscardMode() {
    if (!armed || modes.tileDiscarding || !rules ||
        !rules->GetReadonlySnapshot().IsPossible(CauseId::ActivateSpirit) ||
        (tutorial && !tutorial->Allows(InteractionFilter::SpiritSacrifice))) {
        return false;
    }
    // The mode changes what a cell means, so an old selection must go. A placement chosen at z 1
    // would otherwise match the first discard tap on a tile at z 1, and that tap would send the
    // payment at once.
    DeselectTile();
    SetTileDiscarding(true);
    Regate();
    return true;
}

// True only if the mode was really left. While the input is not armed the gate has no say, so the
// mode can still be left then, unless a payment has been sent.
bool TavInteractionManager::CancelDiscardMode() {
    // Once the payment has gone to the rules there is nothing left to cancel.
    if (!modes.tileDiscarding || paymentSent || (armed && !gate.cancelDiscard)) {
        return false;
    }
    DeselectTile();
    SetTileDiscarding(false);
    Regate();
    return true;
}

namespace {
// The guarded pointer is taken by value and so lives in the coroutine; the manager may be
// destroyed during the wait, and is then left alone.
Platform::Routine AfterRest(QPointer<TavInteractionManager> input, double seconds) {
    co_await Platform::Seconds(seconds);
    if (input) {
        input->Regate();
    }
}
}  // namespace

void TavInteractionManager::ChooseSeatBoard(int seat) {
    if (!gate.avatars || !shown || seat < 0 || seat >= shown->PlayerCount()) {
        return;
    }
    if (hooks.showBoard) {
        hooks.showBoard(seat);
    }
    // The flag covers just this one Regate, whose result stays in place until the next. The
    // timer's Regate then finds it false and restores navigation; an Arm or another Regate in
    // between ends the rest early.
    avatarsResting = true;
    Regate();
    avatarsResting = false;
    Platform::Scheduler::Current()->Start(this, AfterRest(this, kAvatarRest));
}

void TavInteractionManager::BackToCastle() {
    if (hooks.showCastle) {
        hooks.showCastle();
    }
    // castleShown is one of the gate's facts, so bringing the castle on screen calls for a new
    // gate.
    Regate();
}

void TavInteractionManager::GoToMove() {
    if (!armed || !gate.goToMove) {
        return;
    }
    // Drops a castle selection, along with its zoom, before the view moves to the board.
    DeselectTile();
    if (hooks.showBoard) {
        hooks.showBoard(Seat());
    }
    Regate();
}

void TavInteractionManager::ApplyInvalidInteractionGraphic(const Rules::GeneralConsequence& refusal) {
    // Comes before the feedback, so that putting tiles back to their normal look does not run over
    // what the feedback draws on them.
    DeselectTile();
    if (rules) {
        ShowRefusal(refusal, rules->GetReadonlySnapshot(), IsNextInteractionMainBoard(false), hooks.feedback);
    }
    if (hooks.refused) {
        hooks.refused(refusal);
    }
}

}  // namespace Tav::BoardView
