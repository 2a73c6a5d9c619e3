/*
 * Plays a spirit's consequences on the match views and keeps its button, cards and step panels in
 * line with the match state. Play hands a consequence to Activated, Step or Effect, which do the
 * shared work and call the spirit's own routines, found through FamilyOf. Arm adjusts the controls
 * to a shown state, and Rebuild sets them from a state alone. Two flags tie these together:
 * discarding while a payment is being chosen, spiritMode while the spirit's steps run. Init comes
 * first, as it makes the overlay and the panels.
 */
#include "presentation/spirits/SpiritSequences.h"

#include <algorithm>
#include <type_traits>

#include "boardview/boards/MatchArt.h"
#include "boardview/boards/TavTileGraphic.h"
#include "boardview/spirits/SpiritRules.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/Scheduler.h"
#include "platform/TapArea.h"
#include "platform/Templates.h"
#include "presentation/director/DirectorWaits.h"
#include "presentation/director/MatchViews.h"
#include "presentation/spirits/FamilySequences.h"
#include "services/audio/AudioManager.h"
#include "widgets/GraphicPaths.h"

namespace Tav::Presentation {

using BoardView::Spirits::Ghosts;
using Rules::CauseId;
using Rules::CellIndex;
using Rules::ConsequenceId;
using Rules::SpiritType;
using SpiritFamilies::Above;
using SpiritFamilies::kStepBeat;

namespace {

// Waits of the spirit's storyboards, in the match's scaled seconds.
constexpr double kShrinePaid = 1.0;      // the paying shrine leaves the panel
constexpr double kTileLeaves = 0.45;     // a lifted or paying tile plays its way out
constexpr double kPickedTravel = 1.3;    // a castle tile taken by the spirit reaches its slot
constexpr double kOtherSeatExtra = 0.5;  // another seat's pick is followed a little longer

constexpr char kOverlay[] = "Prefabs/Spirits/SpiritOverlay";
constexpr char kPopup[] = "Prefabs/Spirits/SpiritPopup";

void Wire(Platform::TapArea* button, std::function<void()> action) {
    if (button && action) {
        button->OnTap(std::move(action));
    }
}

// The own board places a power's current step works on, for the dimming of everything else.
void ForIncludedOnBoard(const Rules::SpiritPower& power, const std::function<void(CellIndex)>& personal) {
    std::visit(
        [&](const auto& spirit) {
            using Power = std::decay_t<decltype(spirit)>;
            if constexpr (std::is_base_of_v<Rules::SpiritTemplate, Power>) {
                for (const auto& place : spirit.graphicIIncludedPersonal) {
                    personal(place);
                }
            }
        },
        power);
}

// Gives the shared base of the spirit held, or null when its type has none. The result points into
// the variant passed in, so it must not be used once that variant is gone or reassigned.
const Rules::SpiritTemplate* Template(const Rules::SpiritPower& power) {
    return std::visit(
        [](const auto& spirit) -> const Rules::SpiritTemplate* {
            using Power = std::decay_t<decltype(spirit)>;
            if constexpr (std::is_base_of_v<Rules::SpiritTemplate, Power>) {
                return &spirit;
            } else {
                return nullptr;
            }
        },
        power);
}

}  // namespace

// The views are kept by pointer because they may go while a routine waits; the code below tests
// views again after such waits.
SpiritSequences::SpiritSequences(QQuickItem& sceneRoot, MatchViews& matchViews, Links spiritLinks,
                                 QObject* parent)
    : QObject(parent), root(sceneRoot), views(&matchViews), links(std::move(spiritLinks)) {}

SpiritSequences::~SpiritSequences() {
    if (auto* layer = overlay.Get()) {
        Platform::Destroy(layer);
    }
}

// False without views as well as in landscape, so a true result also tells the caller that views
// is set.
bool SpiritSequences::Portrait() const {
    return views && !views->IsLandscape();
}

// Chosen afresh at each call, so after a turn of the screen it gives the other panel. It is null
// when Init could not make that panel.
BoardView::TavSpiritStepManager* SpiritSequences::PanelInUse() const {
    return Portrait() ? personal.data() : central.data();
}

// Makes only what the match needs: nothing without a spirit or a dragon, the overlay and the
// dragon's card for a dragon alone, and the spirit's card and both panels when there is a spirit.
// spiritIndex counts from 1, and 0 means no spirit.
void SpiritSequences::Init(const Rules::TavMatchState& snapshot) {
    spiritIndex = BoardView::Spirits::SpiritIndex(snapshot);
    const bool hasDragon = snapshot.MatchStateConfig().availableDragons != 0;
    if (spiritIndex == 0 && !hasDragon) {
        return;
    }
    auto& templates = Platform::Runtime::Instance()->GetTemplates();
    overlay = templates.Instantiate(QString::fromLatin1(kOverlay), &root);
    auto* layer = overlay.Get();
    if (!layer) {
        return;
    }
    // The tap handlers sit on the overlay's buttons, not on this object, so they hold a guarded
    // pointer and test it at each tap.
    QPointer<SpiritSequences> self(this);
    if (hasDragon) {
        InitDragon(snapshot, *layer);
    }
    if (spiritIndex == 0) {
        return;
    }
    const auto spirit = BoardView::Spirits::MatchSpirit(snapshot);
    layer->setProperty("buttonIcon", BoardView::ArtUrl(BoardView::Atlas().GetSpiritButtonIcon(spirit)));
    if (auto* card =
            templates.Instantiate(QString::fromLatin1(kPopup), Platform::FindItem(layer, "popupLayer"))
                .Get()) {
        popup = new BoardView::TavSpiritPopup(*card, BoardView::TavSpiritPopup::PopupType::Spirit);
        popup->Init(snapshot);
    }
    // Graphics count from 0 and names from 1: for spiritIndex 3 the panel is graphic 2 and the
    // name SPIRIT_NAME_3.
    const auto panelPath = Widgets::TavGraphicHelper::GetSpiritGraphic(spiritIndex - 1);
    const auto nameKey = QStringLiteral("SPIRIT_NAME_%1").arg(spiritIndex);
    const auto icon = BoardView::ArtUrl(BoardView::Atlas().GetSpiritIcon(spirit));
    // Both panels are made now, so that PanelInUse can switch between them later. One that fails
    // to load stays null, and the code using the panels tests for that.
    for (const bool board : {false, true}) {
        auto* holder = Platform::FindItem(layer, board ? "personalStepHolder" : "centralStepHolder");
        auto* item = templates.Instantiate(panelPath, holder).Get();
        if (!item) {
            continue;
        }
        item->setProperty("iconSource", icon);
        auto* panel = new BoardView::TavSpiritStepManager(*item);
        panel->Init(board, nameKey);
        (board ? personal : central) = panel;
    }

    Wire(Platform::FindChild<Platform::TapArea>(layer, "spiritPopupButton"), [self] {
        if (self && self->links.openPopup) {
            self->links.openPopup();
        }
    });
    if (popup) {
        Wire(popup->SummonButton(), [self] {
            if (self && self->links.enterDiscard) {
                self->links.enterDiscard();
            }
        });
        for (auto* close : popup->CloseButtons()) {
            Wire(close, [self] {
                if (self) {
                    self->ClosePopup();
                }
            });
        }
    }
    for (auto* panel : {central.data(), personal.data()}) {
        if (!panel) {
            continue;
        }
        Wire(panel->ShrinePaymentButton(), [self] {
            if (self && self->links.payWithShrine) {
                self->links.payWithShrine();
            }
        });
    }
    SetButton(true, false);
}

void SpiritSequences::InitDragon(const Rules::TavMatchState& snapshot, QQuickItem& layer) {
    auto& templates = Platform::Runtime::Instance()->GetTemplates();
    const auto dragon = static_cast<Rules::DragonType>(snapshot.MatchStateConfig().availableDragons);
    layer.setProperty("dragonIcon", BoardView::ArtUrl(BoardView::Atlas().GetDragonIcon(dragon)));
    layer.setProperty("dragonShown", true);
    auto* card =
        templates.Instantiate(QString::fromLatin1(kPopup), Platform::FindItem(&layer, "popupLayer")).Get();
    if (!card) {
        return;
    }
    card->setProperty("dragon", true);
    dragonPopup = new BoardView::TavSpiritPopup(*card, BoardView::TavSpiritPopup::PopupType::Dragon);
    dragonPopup->Init(snapshot);
    QPointer<SpiritSequences> self(this);
    // Without a dragonPopupAllowed link the card opens; with one, the link is asked at each tap
    // and not once here.
    Wire(Platform::FindChild<Platform::TapArea>(&layer, "dragonPopupButton"), [self] {
        // The gate keeps it shut where a lesson says so.
        if (self && (!self->links.dragonPopupAllowed || self->links.dragonPopupAllowed())) {
            self->OpenDragonPopup();
        }
    });
    for (auto* close : dragonPopup->CloseButtons()) {
        Wire(close, [self] {
            if (self && self->dragonPopup) {
                self->dragonPopup->ClosePopup();
            }
        });
    }
}

void SpiritSequences::OpenDragonPopup() {
    if (!dragonPopup) {
        return;
    }
    // One card at a time: the spirit's would otherwise stand over the dragon's.
    ClosePopup();
    dragonPopup->SyncPopup(true);
}

// A hidden button is written as unavailable too: SetButton(false, true) sets buttonAvailable to
// false.
void SpiritSequences::SetButton(bool shown, bool available) {
    if (auto* layer = overlay.Get()) {
        layer->setProperty("buttonShown", shown);
        layer->setProperty("buttonAvailable", shown && available);
    }
}

void SpiritSequences::OpenPopup(bool activable) {
    if (dragonPopup) {
        dragonPopup->ClosePopup();
    }
    if (popup) {
        popup->SyncPopup(activable);
    }
}

void SpiritSequences::ClosePopup() {
    if (popup) {
        popup->ClosePopup();
    }
}

// Starts or ends the choice of a payment. A call that changes nothing returns at once, so setup
// and undoing each run once per change. The undoing goes by the live state: slots, hints and
// button come back only where their move is possible now.
void SpiritSequences::DiscardMode(bool on, const Rules::TavMatchState& live) {
    if (!HasSpirit() || on == discarding) {
        return;
    }
    discarding = on;
    auto* side = views ? views->Additionals() : nullptr;
    auto* panel = PanelInUse();
    const int seat = live.ActivePlayer();
    if (on) {
        ClosePopup();
        SetButton(false, false);
        if (links.clearHints) {
            links.clearHints();
        }
        if (side) {
            side->ActivateDiscard(false);
            side->ActivateShrine(false);
        }
        if (panel) {
            if (auto* item = panel->Item()) {
                item->setProperty("notice", false);
                item->setProperty("shrinePayment", BoardView::Spirits::OffersShrinePayment(live));
            }
            panel->Activate(true);
            if (auto* animator = panel->StepAnimator()) {
                animator->SetTrigger("pay");
            }
        }
        if (views) {
            views->Boards().SetSpiritMode(true);
            if (Portrait()) {
                views->Boards().GoToPlayerCastle(true, seat);
                views->TurnOrder().InstantSwitchPlayer(seat);
            }
            // Only the own face-up tiles that may pay stay bright.
            BlockNotIncludedInSpirit(live, true);
            // Runs after everything has been dimmed; the other way round, BlockNotIncludedInSpirit
            // would dim these tiles again.
            if (const auto* power = Template(live.ActiveSpirit())) {
                for (const auto& place : power->DiscardableToPass()) {
                    views->Boards().PersonalNotIncludedInSpirit(place, seat, false);
                }
            }
        }
        return;
    }
    if (spiritMode) {
        // Paid: the panel goes on to the steps, played by the activation.
        return;
    }
    // Both panels are checked, not just the one in use, because the screen may have been turned
    // since one was shown.
    for (auto* each : {central.data(), personal.data()}) {
        if (each && each->IsShown()) {
            Platform::Scheduler::Current()->Start(this, each->DelayedTurnOff());
        }
    }
    BlockNotIncludedInSpirit(live, false);
    if (views) {
        views->Boards().SetSpiritMode(false);
        ShowCastleForAPick(live);
    }
    if (side) {
        side->ActivateDiscard(live.IsPossible(CauseId::DiscardPickClosure));
        side->ActivateShrine(live.IsPossible(CauseId::ShrinePickClosure));
    }
    if (links.showPairHints && live.IsPossible(CauseId::PairPickClosure)) {
        links.showPairHints(live);
    }
    SetButton(true, IsLocal(seat) && live.IsPossible(CauseId::ActivateSpirit));
}

// Dims every tile on the castle and on all boards, or clears the dimming when active is false. A
// call for a new step starts from everything dimmed, which drops the bright places of the step
// before. A state without a spirit leaves the marks alone.
void SpiritSequences::BlockNotIncludedInSpirit(const Rules::TavMatchState& state, bool active) {
    if (!views || !state.HasSpirit()) {
        return;
    }
    auto& castle = views->Castle();
    for (int x = 0; x < castle.SizeX(); ++x) {
        for (int y = 0; y < castle.SizeY(); ++y) {
            for (int z = 0; z < 3; ++z) {
                if (castle.TileAt({x, y, z})) {
                    castle.CentralNotIncludedInSpirit({x, y, z}, active);
                }
            }
        }
    }
    auto& boards = views->Boards();
    for (int seat = 0; seat < boards.SeatCount(); ++seat) {
        for (int x = 0; x < BoardView::TavPlayerBoardManager::kGrid; ++x) {
            for (int y = 0; y < BoardView::TavPlayerBoardManager::kGrid; ++y) {
                for (int z = 0; z < BoardView::TavPlayerBoardManager::kFloors; ++z) {
                    if (boards.TileAt(seat, {x, y, z})) {
                        boards.PersonalNotIncludedInSpirit({x, y, z}, seat, active);
                    }
                }
            }
        }
    }
    // Must follow the loops above, which dim these places along with the rest. On the boards, only
    // the active seat's places are lit again.
    if (active) {
        const int seat = state.ActivePlayer();
        for (const auto& place : BoardView::Spirits::CastlePlacesInPlay(state)) {
            castle.CentralNotIncludedInSpirit(place, false);
        }
        ForIncludedOnBoard(state.ActiveSpirit(), [&boards, seat](CellIndex place) {
            boards.PersonalNotIncludedInSpirit(place, seat, false);
        });
    }
}

// May be called again for each step: the panel is switched on only if hidden, and taken past the
// payment only while its animator has not reached the steps.
void SpiritSequences::ShowPanelStep(const Rules::TavMatchState& state) {
    auto* panel = PanelInUse();
    if (!panel) {
        return;
    }
    if (auto* item = panel->Item()) {
        item->setProperty("notice", false);
    }
    panel->SetNextStep(BoardView::Spirits::PanelStep(state));
    if (!panel->IsShown()) {
        panel->Activate(true);
    }
    if (auto* animator = panel->StepAnimator();
        animator && animator->CurrentState() != QLatin1String("steps")) {
        panel->ConfirmDiscard();
    }
    // The other panel stays out of the way.
    auto* other = panel == personal.data() ? central.data() : personal.data();
    if (other && other->IsShown()) {
        other->Activate(false);
    }
}

// Puts the panel to its other use, telling whose spirit is at work. ConfirmDiscard follows at
// once, since the person has no payment to choose.
void SpiritSequences::ShowNotice(int seat) {
    auto* panel = PanelInUse();
    if (!panel) {
        return;
    }
    if (auto* item = panel->Item()) {
        item->setProperty("notice", true);
        item->setProperty("seatName", links.seatName ? links.seatName(seat) : QString());
    }
    panel->Activate(true);
    panel->ConfirmDiscard();
}

void SpiritSequences::ShowCastleForAPick(const Rules::TavMatchState& live) {
    // In portrait the boards page covers the castle: a person whose next move is a pick to make
    // or to close is shown the castle, where that tap goes.
    if (Portrait() &&
        (live.IsPossible(CauseId::FirstTilePick) || live.IsPossible(CauseId::PairPickClosure))) {
        views->Boards().GoToPlayerCastle(false, -1);
    }
}

// Turns the portrait screen to where the steps are played: the castle for a spirit that acts on
// it, else the active seat's board, with the turn order switched to match. In landscape nothing
// moves.
void SpiritSequences::GoToWork(const Rules::TavMatchState& state) {
    if (!views || !Portrait()) {
        return;
    }
    const int seat = state.ActivePlayer();
    if (BoardView::Spirits::ActsOnCastle(BoardView::Spirits::MatchSpirit(state))) {
        views->Boards().GoToPlayerCastle(false, -1);
    } else {
        views->Boards().GoToPlayerCastle(true, seat);
        views->TurnOrder().InstantSwitchPlayer(seat);
    }
}

// Gives the person who plays the step panel, the dimming and the right page, and another seat's
// spirit just a notice. The flags are set even without views, so later calls still find the mode
// entered. Ghosts are left to the caller.
void SpiritSequences::EnterSpiritMode(const Rules::TavMatchState& state, bool local) {
    spiritMode = true;
    discarding = false;
    SetButton(false, false);
    if (!views) {
        return;
    }
    views->Castle().SetSpiritMode(true);
    views->Boards().SetSpiritMode(true);
    if (local) {
        ShowPanelStep(state);
        BlockNotIncludedInSpirit(state, true);
        GoToWork(state);
    } else {
        ShowNotice(state.ActivePlayer());
    }
}

void SpiritSequences::ClearPickedSlots(bool local) {
    // Not awaited: the pair is on its way to the board, and the slots clear behind it.
    Platform::Scheduler::Current()->Start(&views->Castle(),
                                          views->Castle().RemovePickedCellsFromCentralBoard(2, local));
}

// Undoes EnterSpiritMode. Effect calls it once the spirit's effect has played; Arm calls it when
// the shown state is past the spirit but the mode is still on.
void SpiritSequences::LeaveSpiritMode(const Rules::TavMatchState& state, int seat) {
    if (links.setSpiritStep) {
        links.setSpiritStep(false);
    }
    BlockNotIncludedInSpirit(state, false);
    spiritMode = false;
    discarding = false;
    if (views) {
        views->Castle().SetSpiritMode(false);
        views->Boards().SetSpiritMode(false);
        views->TurnOrder().SetSpiritModeNotification(seat, false);
        // Ghosts of the spirit's own steps go; those of the turn's placements stay.
        if (!state.PlacementPending()) {
            views->Boards().SetPlacingMode(state, false, false, false, false);
        }
    }
    // Paying for the spirit took the pair hints of a pick left open; they come back with it.
    if (links.showPairHints && state.IsPossible(CauseId::PairPickClosure)) {
        links.showPairHints(state);
    }
    if (views && links.isLocalSeat && links.isLocalSeat(seat)) {
        ShowCastleForAPick(state);
    }
    for (auto* panel : {central.data(), personal.data()}) {
        if (panel && panel->IsShown()) {
            Platform::Scheduler::Current()->Start(this, panel->DelayedTurnOff());
        }
    }
}

// Puts up the ghosts for the step the state is at and makes them answer taps. When the rules name
// no kind, the board is not touched.
void SpiritSequences::ArmGhosts(const Rules::TavMatchState& shown) {
    if (!views) {
        return;
    }
    auto& boards = views->Boards();
    switch (BoardView::Spirits::GhostsFor(shown)) {
        case Ghosts::None:
            return;
        case Ghosts::Tiles:
            boards.SetTilesToPlace(shown);
            boards.SetPlacingMode(shown, true, false, false, true);
            break;
        case Ghosts::Shrines:
            boards.SetPlacingMode(shown, true, true, false, false);
            break;
        case Ghosts::WindShrines:
            boards.SetPlacingMode(shown, true, true, true, false);
            break;
    }
    for (const auto& ghost : boards.Ghosts()) {
        if (auto* view = ghost.Get(); view && view->Button()) {
            view->Button()->SetInteractable(true);
        }
    }
}

// May be called for any shown state: the mode is entered once, and while it lasts the person's
// panel, dimming and ghosts are renewed. It also catches up when no activation was played, and
// leaves a mode the state has moved past.
void SpiritSequences::Arm(const Rules::TavMatchState& shown) {
    if (!HasSpirit()) {
        return;
    }
    const int seat = shown.ActivePlayer();
    // Once the match is over no seat counts as local, so no step and no button is offered.
    const bool local = IsLocal(seat) && !shown.IsOver();
    const bool underway = BoardView::Spirits::IsUnderway(shown);
    if (underway && local) {
        if (links.setSpiritStep) {
            links.setSpiritStep(true);
        }
        if (!spiritMode) {
            EnterSpiritMode(shown, true);
        } else {
            ShowPanelStep(shown);
            BlockNotIncludedInSpirit(shown, true);
        }
        ArmGhosts(shown);
    } else if (underway) {
        if (!spiritMode) {
            EnterSpiritMode(shown, false);
        }
    }
    if (!underway && spiritMode) {
        LeaveSpiritMode(shown, seat);
    }
    // DiscardMode has hidden the button during a payment, and it must stay so. Otherwise it is
    // hidden during the person's own steps, shown but unavailable on another seat's turn, and
    // available when the person may call the spirit.
    if (!discarding) {
        SetButton(!(local && underway), local && shown.IsPossible(CauseId::ActivateSpirit));
    }
}

// Puts the controls straight to a state, with no consequence played. Both flags are cleared first,
// so the outcome does not rest on a payment or mode left from before.
void SpiritSequences::Rebuild(const Rules::TavMatchState& state) {
    if (!HasSpirit()) {
        return;
    }
    const bool local = IsLocal(state.ActivePlayer()) && !state.IsOver();
    const bool underway = BoardView::Spirits::IsUnderway(state);
    discarding = false;
    spiritMode = false;
    if (links.setTileDiscarding) {
        links.setTileDiscarding(false);
    }
    if (links.setSpiritStep) {
        links.setSpiritStep(local && underway);
    }
    ClosePopup();
    if (underway) {
        EnterSpiritMode(state, local);
        if (local) {
            ArmGhosts(state);
        } else if (views) {
            // Activated sets this when it is played; here it is not, so the notification is set
            // directly.
            views->TurnOrder().SetSpiritModeNotification(state.ActivePlayer(), true);
        }
    } else {
        for (auto* panel : {central.data(), personal.data()}) {
            if (panel) {
                panel->Activate(false);
            }
        }
        if (views) {
            views->Castle().SetSpiritMode(false);
            views->Boards().SetSpiritMode(false);
        }
    }
    SetButton(!(local && underway), local && state.IsPossible(CauseId::ActivateSpirit));
}

// Plays one consequence to its end, so a caller can await it before the next. Other kinds finish
// at once. The routines it calls read the snapshot without a test and rely on the one made here.
Platform::Routine SpiritSequences::Play(Rules::GeneralConsequence consequence, Snapshot snapshot) {
    if (!HasSpirit() || !views || !snapshot) {
        co_return;
    }
    switch (consequence.consequenceId) {
        case ConsequenceId::SpiritActivated:
            co_await Activated(std::move(consequence), std::move(snapshot));
            break;
        case ConsequenceId::SpiritStep:
            co_await Step(std::move(consequence), std::move(snapshot));
            break;
        case ConsequenceId::SpiritEffect:
            co_await Effect(std::move(consequence), std::move(snapshot));
            break;
        default:
            break;
    }
}

// Plays one change on a seat's board, then brings board and scores in line with the snapshot. The
// snapshot must already hold the change: PlaceTile reads the new tile from it, and SettleBoard
// compares the board to it. Settle plays nothing and ignores the cell, so callers pass {-1, -1,
// -1}.
Platform::Routine SpiritSequences::BoardChange(CellIndex cell, int seat, Change change, Snapshot snapshot) {
    auto& boards = views->Boards();
    const bool local = IsLocal(seat);
    const int picked = static_cast<int>(snapshot->PickedList().size());
    switch (change) {
        case Change::Remove:
        case Change::Discard: {
            const bool wind = BoardView::Spirits::MatchSpirit(*snapshot) == SpiritType::Wind;
            const bool strength = BoardView::Spirits::MatchSpirit(*snapshot) == SpiritType::Strength;
            // Strength passes the lifted tile's place in the picked list, which already holds it:
            // one picked gives 0, two give 1. A paying tile passes -1, and another spirit's lift
            // 0.
            const int count = change == Change::Discard ? -1 : strength ? picked - 1 : 0;
            const bool discard = change == Change::Discard;
            // One awaited call per branch: no temporary routine is kept across a choice.
            if (local) {
                co_await boards.RemoveCellFromPlayerBoard(cell, seat, snapshot, count, wind, strength,
                                                          discard);
            } else {
                co_await boards.RemoveCellFromPlayerBoardNotification(cell, seat, snapshot, count, wind,
                                                                      strength, discard);
            }
            break;
        }
        case Change::Flip:
            // The turn plays during the step's own beat.
            boards.FlipTileDownInPlayerBoard(cell, seat);
            break;
        case Change::PlaceTile:
            // A cell that is empty in the snapshot plays nothing, and the settling below still
            // runs.
            if (auto value = snapshot->Player(seat).GetCellReadOnly(cell)) {
                if (local) {
                    co_await boards.PlaceTileToPlayerBoard(cell, seat, value->Value());
                } else {
                    co_await boards.PlaceTileToPlayerBoardNotification(cell, seat, value->Value());
                }
            }
            break;
        case Change::PlaceShrine:
            if (links.placeShrine) {
                // As any placed shrine: its points fly to the score and land there, no wait here.
                Rules::GeneralConsequence placed;
                placed.playerId = seat;
                placed.consequenceId = ConsequenceId::PlayerBoardShrinePlaced;
                placed.linkedSnapshot = snapshot;
                placed.cellIndexes = {cell};
                links.placeShrine(placed, snapshot);
                SettleBoard(seat, *snapshot);
                // Skips the score events below, as the points landing from the link's flight take
                // their place.
                co_return;
            }
            if (local) {
                boards.PlaceShrineToPlayerBoard(cell, seat);
            } else {
                boards.PlaceShrineToPlayerBoardNotification(cell, seat, Rules::TileId::Shrine);
            }
            co_await Platform::Seconds(kTileLeaves);
            break;
        case Change::Settle:
            break;
    }
    // The views may have gone during a wait above, and boards refers into them, so neither is
    // touched before this test.
    if (!views) {
        co_return;
    }
    SettleBoard(seat, *snapshot);
    if (auto* panel = boards.Panel(seat)) {
        panel->AnimationEntry().FireScoreEvent();
        panel->AnimationEntry().FireShrineEvent();
    }
    views->TurnOrder().EventUpdateScores();
}

// Redraws when the played board differs from the snapshot. If a lifted tile still has its view,
// TileAt finds it where the snapshot holds nothing, and the boards are cleared and drawn afresh.
// Only presence is compared, not face or kind, so a flipped tile causes no redraw.
void SpiritSequences::SettleBoard(int seat, const Rules::TavMatchState& snapshot) {
    auto& boards = views->Boards();
    const auto& player = snapshot.Player(seat);
    bool same = true;
    for (int x = 0; x < BoardView::TavPlayerBoardManager::kGrid && same; ++x) {
        for (int y = 0; y < BoardView::TavPlayerBoardManager::kGrid && same; ++y) {
            for (int z = 0; z < BoardView::TavPlayerBoardManager::kFloors && same; ++z) {
                // The layout is tested first, so the player is not asked about a cell outside it.
                // Such a cell counts as empty.
                const bool holds =
                    Rules::TavPlayer::IsCellInPlayerLayout({x, y, 0}) && !player.IsCellNull({x, y, z});
                same = (boards.TileAt(seat, {x, y, z}) != nullptr) == holds;
            }
        }
    }
    if (!same) {
        boards.Clear();
        boards.ApplyPlayerBoardGraphic(snapshot);
    }
}

// Plays the payment, then the entry into the steps. For another seat the spirit's own routine runs
// before the announcement and the notice; for the person the mode is entered first, then that
// routine runs.
Platform::Routine SpiritSequences::Activated(Rules::GeneralConsequence consequence, Snapshot snapshot) {
    const int seat = consequence.playerId;
    const bool local = IsLocal(seat);
    // A tile was paid only if the parameter is 1 and a cell is given. Everything else, an empty
    // parameter list included, is played as a shrine payment.
    const bool paidWithTile =
        !consequence.parameters.empty() && consequence.parameters[0] == 1 && !consequence.cellIndexes.empty();
    if (local) {
        // The input now plays the spirit's steps; paying is over.
        discarding = false;
        // Both flags are set before the links are called: a DiscardMode(false) that follows from
        // them then returns at once and does not turn the panel off between payment and steps.
        spiritMode = true;
        if (links.setTileDiscarding) {
            links.setTileDiscarding(false);
        }
        if (links.setSpiritStep) {
            links.setSpiritStep(true);
        }
    }
    if (paidWithTile) {
        co_await BoardChange(consequence.cellIndexes[0], seat, Change::Discard, snapshot);
    } else {
        if (auto* panel = PanelInUse(); panel && local) {
            if (auto* item = panel->Item()) {
                item->setProperty("shrinePayment", false);
            }
        }
        // Only the shrine payment needs this, as BoardChange fires the event itself for a tile.
        if (auto* board = views->Boards().Panel(seat)) {
            board->AnimationEntry().FireShrineEvent();
        }
        // The person sees the paying shrine go; another seat's payment is told by its notice.
        if (local) {
            co_await Platform::Seconds(kShrinePaid);
        }
    }
    if (!views) {
        co_return;
    }
    const Family family = FamilyOf(BoardView::Spirits::MatchSpirit(*snapshot));
    if (!local) {
        if (family.activated) {
            co_await (this->*family.activated)(snapshot);
            if (!views) {
                co_return;
            }
        }
        // Another seat's spirit is announced; a person's own needs no telling.
        if (auto* audio = Services::AudioManager::Instance()) {
            audio->PlayCustomParallel(QStringLiteral("spiritNotification"), spiritIndex - 1);
        }
        views->TurnOrder().SetSpiritModeNotification(seat, true);
        EnterSpiritMode(*snapshot, false);
        co_await Platform::Seconds(kStepBeat);
        co_return;
    }
    if (auto* side = views->Additionals()) {
        side->ActivateDiscard(snapshot->IsPossible(CauseId::DiscardPickClosure));
        side->ActivateShrine(snapshot->IsPossible(CauseId::ShrinePickClosure));
    }
    EnterSpiritMode(*snapshot, true);
    if (family.activated) {
        co_await (this->*family.activated)(snapshot);
        if (!views) {
            co_return;
        }
    }
    // Last, because the spirit's own routine may still bring in what is to be placed: Faith sets
    // its shrine beside the board there.
    ArmGhosts(*snapshot);
}

// Packs the consequence for the spirit's routine, with -1 for a missing parameter and {-1, -1, -1}
// for a missing cell, so a routine must test hasCell before it uses the cell as a place.
Platform::Routine SpiritSequences::Step(Rules::GeneralConsequence consequence, Snapshot snapshot) {
    const bool hasCell = !consequence.cellIndexes.empty();
    const StepParts step{consequence.playerId,
                         IsLocal(consequence.playerId),
                         consequence.parameters.empty() ? -1 : consequence.parameters[0],
                         hasCell,
                         hasCell ? consequence.cellIndexes[0] : CellIndex{-1, -1, -1},
                         static_cast<int>(snapshot->PickedList().size())};
    if (const Family family = FamilyOf(BoardView::Spirits::MatchSpirit(*snapshot)); family.step) {
        co_await (this->*family.step)(step, snapshot);
    }
    // Catches up when no activation was played, so that the notice still shows. The person's own
    // mode is left to Arm.
    if (views && !step.local && !spiritMode) {
        EnterSpiritMode(*snapshot, false);
    }
}

// With crown and a cell, a shrine goes on the place above that cell; otherwise the board is only
// settled. For Beauty, parameter 1 crowns and any other value settles.
Platform::Routine SpiritSequences::CrownSet(StepParts step, bool crown, Snapshot snapshot) {
    // The set itself arrives as its own consequence; a later step crowns it.
    co_await BoardChange(step.hasCell ? Above(step.cell) : step.cell, step.seat,
                         step.hasCell && crown ? Change::PlaceShrine : Change::Settle, snapshot);
}

// Shared by Deception and Deep. Side slots and hints go first, then the tile travels to its slot,
// and only after that do the waiting tiles and the placing mode come up on the board.
Platform::Routine SpiritSequences::CastleRemoval(Rules::GeneralConsequence consequence, Snapshot snapshot,
                                                 bool finalWait) {
    const int seat = consequence.playerId;
    const bool local = IsLocal(seat);
    if (auto* side = views->Additionals()) {
        side->ActivateDiscard(false);
        side->ActivateShrine(false);
    }
    if (links.clearHints) {
        links.clearHints();
    }
    if (!consequence.cellIndexes.empty()) {
        const int picked = static_cast<int>(snapshot->PickedList().size());
        // The count passed is at least 1, even when the picked list is empty: 0 becomes 1, and 2
        // stays 2.
        co_await views->Castle().RemoveCellFromCentralBoard(snapshot, consequence.cellIndexes[0], local,
                                                            std::max(picked, 1), false);
    }
    co_await Platform::Seconds(kPickedTravel);
    if (!views) {
        co_return;
    }
    if (local && Portrait()) {
        views->Boards().GoToPlayerCastle(true, seat);
        views->TurnOrder().InstantSwitchPlayer(seat);
    }
    views->Boards().SetTilesToPlace(*snapshot);
    views->Boards().SetPlacingMode(*snapshot, local, false, false, false);
    ClearPickedSlots(local);
    // The waits for another seat thus add up to 1.8, from 1.3 and 0.5, before the final beat if
    // there is one.
    if (!local) {
        co_await Platform::Seconds(kOtherSeatExtra);
    }
    if (finalWait) {
        co_await Platform::Seconds(kStepBeat);
    }
}

// Plays the spirit's own effect, then leaves the mode. The input's step mode goes off first, so it
// is not left on while the effect plays; LeaveSpiritMode turns it off again for the case where Arm
// calls it alone.
Platform::Routine SpiritSequences::Effect(Rules::GeneralConsequence consequence, Snapshot snapshot) {
    const int seat = consequence.playerId;
    if (links.setSpiritStep) {
        links.setSpiritStep(false);
    }
    if (const Family family = FamilyOf(BoardView::Spirits::MatchSpirit(*snapshot)); family.effect) {
        co_await (this->*family.effect)(consequence, snapshot);
    }
    if (views) {
        LeaveSpiritMode(*snapshot, seat);
    }
}

// Serves as the effect of Beauty, Strength, Change and Cunning. The board is settled for whichever
// seat played; the rest is for the person only.
Platform::Routine SpiritSequences::ConsolidationEnds(Rules::GeneralConsequence consequence,
                                                     Snapshot snapshot) {
    const int seat = consequence.playerId;
    const bool local = IsLocal(seat);
    co_await BoardChange({-1, -1, -1}, seat, Change::Settle, snapshot);
    if (local && views) {
        // The spirit ends the person's consolidation: the waiting tiles go, as at its end.
        auto& boards = views->Boards();
        boards.SetPlacingMode(*snapshot, false, false, false, false);
        for (int slot = 0; slot < 2; ++slot) {
            if (boards.ToPlace(slot)) {
                // Started for both slots and not awaited; the two waits below, one after the
                // other, give the tiles time to go.
                Platform::Scheduler::Current()->Start(this, boards.RemoveTileToPlace(slot));
            }
        }
        co_await Platform::Seconds(kConsolidationEnds);
        co_await Platform::Seconds(kStepBeat);
    }
}

// Lists a spirit's own routines in the order activated, step, effect, with null where the shared
// code is enough. A spirit without a case gets an empty Family: its steps play nothing of their
// own, while the mode is still entered and left.
SpiritSequences::Family SpiritSequences::FamilyOf(SpiritType spirit) {
    using S = SpiritSequences;
    switch (spirit) {
        case SpiritType::Beauty:
            return {nullptr, &S::BeautyStep, &S::ConsolidationEnds};
        case SpiritType::Elegance:
            return {nullptr, &S::EleganceStep, nullptr};
        case SpiritType::Wind:
            return {nullptr, &S::WindStep, nullptr};
        case SpiritType::Deception:
            return {nullptr, nullptr, &S::DeceptionEffect};
        case SpiritType::Strength:
            return {nullptr, &S::StrengthStep, &S::ConsolidationEnds};
        case SpiritType::Change:
            return {nullptr, &S::ChangeStep, &S::ConsolidationEnds};
        case SpiritType::Faith:
            return {&S::FaithActivated, nullptr, &S::FaithEffect};
        case SpiritType::Destruction:
            return {nullptr, nullptr, &S::DestructionEffect};
        case SpiritType::Deep:
            return {nullptr, nullptr, &S::DeepEffect};
        case SpiritType::Cunning:
            return {nullptr, &S::CunningStep, &S::ConsolidationEnds};
        case SpiritType::None:
            break;
    }
    return {};
}

}  // namespace Tav::Presentation
