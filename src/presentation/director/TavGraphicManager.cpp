/*
 * Shows the match's consequences in the scene and passes the player's taps back to the match
 * controller as causes. Attach hands over the controller and the seats and has to come before
 * Init, which reads them while it builds the views, the spirits and the flow that opens the intro.
 * After that ApplyConsequence drives the play: it holds back the new scores, runs the storyboard
 * that Sequence picks, arms the input again and clears the controller for the next consequence.
 * The latest state shown is kept in "current", which delayed steps read when their wait ends.
 * Callbacks hold guarded pointers, because a scene can be set up again or closed while they are
 * still held elsewhere.
 */
#include "presentation/director/TavGraphicManager.h"

#include <QLoggingCategory>

#include "ai/AIHelper.h"
#include "boardview/boards/MatchArt.h"
#include "match/MatchController.h"
#include "match/OptionsPrefs.h"
#include "platform/ItemTools.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/Scheduler.h"
#include "platform/TapArea.h"
#include "platform/Templates.h"
#include "presentation/director/DirectorWaits.h"
#include "presentation/director/Sounds.h"
#include "presentation/overlays/ProblemPopup.h"
#include "rules/TavRules.h"
#include "services/audio/AudioManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/PlayerNames.h"
#include "widgets/Atlases.h"

namespace Tav::Presentation {

using Rules::ConsequenceId;

namespace {
Q_LOGGING_CATEGORY(LogDirector, "tav.director")
}  // namespace

// Builds the input manager once for the life of this object; Init binds it to each new match. No
// views exist yet, so the hooks look them up when called and answer null, false or nothing while
// there are none.
TavGraphicManager::TavGraphicManager(QQuickItem& sceneRoot) : QObject(&sceneRoot), root(sceneRoot) {
    QPointer<TavGraphicManager> self(this);
    BoardView::TavInteractionManager::Hooks hooks;
    hooks.enqueue = [self](const Rules::GeneralCause& cause) {
        if (self && self->controller) {
            self->controller->EnqueueCause(cause);
        }
    };
    hooks.isLocalSeat = [self](int seat) { return self && self->IsHumanSeat(seat); };
    hooks.castleTile = [self](Rules::CellIndex cell) -> BoardView::TavTileGraphic* {
        return self && self->views ? self->views->Castle().TileAt(cell) : nullptr;
    };
    // The two side slots have no castle cell, so a sentinel index stands for them. Any value other
    // than kShrinePick is answered with the discard slot.
    hooks.sideSlotTile = [self](Rules::CellIndex sentinel) -> BoardView::TavTileGraphic* {
        auto* side = self && self->views ? self->views->Additionals() : nullptr;
        if (!side) {
            return nullptr;
        }
        const bool shrine = sentinel == BoardView::TavInteractionManager::kShrinePick;
        return shrine ? side->ShrinePick() : side->DiscardPick();
    };
    hooks.ghostAt = [self](int seat, Rules::CellIndex cell) -> BoardView::TavTileGraphic* {
        (void)seat;
        if (!self || !self->views) {
            return nullptr;
        }
        // Ghosts are found by cell alone, so the seat is ignored. References whose view is gone
        // are skipped.
        for (const auto& ghost : self->views->Boards().Ghosts()) {
            if (auto* view = ghost.Get(); view && view->index == cell) {
                return view;
            }
        }
        return nullptr;
    };
    hooks.boardTile = [self](int seat, Rules::CellIndex cell) -> BoardView::TavTileGraphic* {
        return self && self->views ? self->views->Boards().TileAt(seat, cell) : nullptr;
    };
    // A refusal is shown where it stands: the refused tile, and the tiles that explain it.
    const auto castleRoutine =
        [self](Platform::Routine (TavCentralBoardManager::*routine)(Rules::CellIndex)) {
            // Turns a castle routine into a hook. It is started with the castle as owner instead
            // of this object, so it ends with the castle it works on, and a cell without a tile
            // starts nothing.
            return [self, routine](Rules::CellIndex cell) {
                if (self && self->views && self->views->Castle().TileAt(cell)) {
                    auto& castle = self->views->Castle();
                    Platform::Scheduler::Current()->Start(&castle, (castle.*routine)(cell));
                }
            };
        };
    hooks.feedback.castleError = castleRoutine(&TavCentralBoardManager::CentralBoardError);
    hooks.feedback.castleBlocking = castleRoutine(&TavCentralBoardManager::CentralBoardErrorBlocking);
    hooks.feedback.pickedError = [self] {
        if (self && self->views) {
            auto& castle = self->views->Castle();
            Platform::Scheduler::Current()->Start(&castle, castle.PickedError());
        }
    };
    hooks.feedback.castleGlow = [self](Rules::CellIndex cell) {
        if (self && self->views && self->views->Castle().TileAt(cell)) {
            self->views->Castle().CentralBoardGlow(cell);
        }
    };
    hooks.feedback.boardError = [self](Rules::CellIndex cell, int seat) {
        if (self && self->views) {
            self->views->Boards().PersonalBoardError(cell, seat);
        }
    };
    hooks.feedback.boardGlow = [self](Rules::CellIndex cell, int seat) {
        if (self && self->views) {
            self->views->Boards().PersonalBoardGlow(cell, seat);
        }
    };
    hooks.zoom = [self](Rules::CellIndex cell, bool zoomIn) {
        if (self && self->zoom) {
            self->zoom->Zoom(zoomIn, cell.x < 0);
        }
    };
    hooks.previewPlacement = [self](int slot, BoardView::TavTileGraphic* target) {
        if (self && self->views) {
            self->views->Boards().PreviewPlacement(slot, target);
        }
    };
    hooks.openSpiritPopup = [self](bool activable) {
        if (self && self->spirits) {
            self->spirits->OpenPopup(activable);
        }
    };
    hooks.discardMode = [self](bool on) {
        if (self && self->spirits && self->rules) {
            self->spirits->DiscardMode(on, self->rules->GetReadonlySnapshot());
        }
    };
    hooks.showBoard = [self](int seat) {
        // In landscape this does nothing. In portrait the strip moves to the seat's board, and the
        // ring is switched to the same seat so that the two agree.
        if (self && self->views && !self->views->IsLandscape()) {
            self->views->Boards().GoToPlayerCastle(true, seat);
            self->views->TurnOrder().InstantSwitchPlayer(seat);
            self->views->TurnOrder().ChooseAvatar(seat);
        }
    };
    hooks.showCastle = [self] {
        if (self && self->views && !self->views->IsLandscape()) {
            auto& ring = self->views->TurnOrder();
            // The shown avatar slides back to its place in the ring once the strip has left it.
            const bool followed = ring.ReadyToSwipe() || ring.IsChoosing();
            self->views->Boards().GoToPlayerCastle(false, -1);
            if (followed) {
                ring.ReturnToRing();
            }
        }
    };
    hooks.castleShown = [self] {
        return self && self->views && !self->views->IsLandscape() && !self->views->Boards().IsBoardShown();
    };
    hooks.avatars = [self](bool interactable) {
        if (self && self->views) {
            // Avatars take taps in portrait only, whatever the input side asks for.
            self->views->TurnOrder().SetAvatarsInteractable(interactable && !self->views->IsLandscape());
        }
    };
    input = new BoardView::TavInteractionManager(std::move(hooks), this);
    input->SetScene(&root);
}

// Marks the castle tiles that could complete a pair, for a human seat on turn and when the match
// has hints switched on. Old hints are cleared before the checks, so a call that shows none still
// removes the former ones.
void TavGraphicManager::ShowPairHints(const Rules::TavMatchState& snapshot) {
    ClearHints();
    if (!rules || !snapshot.MatchStateConfig().IsHintActive() || !IsHumanSeat(snapshot.ActivePlayer())) {
        return;
    }
    const AI::AIHelper helper(*rules);
    for (const auto& cell : helper.GetPossiblePairPicks(snapshot)) {
        // The helper works on the rules' state, the tiles on what is on screen, so a pick without
        // a tile is skipped. Marked tiles are remembered so that ClearHints can find them.
        if (auto* tile = views->Castle().TileAt(cell.Index())) {
            tile->SetHint(true);
            hints.emplace_back(tile);
        }
    }
}

// A hinted tile may have been picked and destroyed since, so each reference is tested before the
// mark is taken off.
void TavGraphicManager::ClearHints() {
    for (auto& hint : hints) {
        if (auto* tile = hint.Get()) {
            tile->SetHint(false);
        }
    }
    hints.clear();
}

// Arm has to come first: IsArmed, CanPass and CanQuitConsolidation below answer from what it has
// just judged for this state.
void TavGraphicManager::ArmInput(const Rules::TavMatchState& snapshot) {
    input->Arm(snapshot);
    const bool placing = input->IsArmed() && snapshot.PlacementPending();
    for (const auto& ghost : views->Boards().Ghosts()) {
        if (auto* view = ghost.Get(); view && view->Button()) {
            // Ghosts take taps only while an armed seat has a placement pending; otherwise they
            // are made deaf here, including those left from an earlier state.
            view->Button()->SetInteractable(placing);
        }
    }
    // Both answers are put on the root item as properties, where the scene can bind to them.
    root.setProperty("canPass", input->CanPass());
    root.setProperty("canQuitConsolidation", input->CanQuitConsolidation());
    // A local seat with tiles to place sees its own board.
    if (placing && !views->IsLandscape()) {
        views->Boards().GoToPlayerCastle(true, snapshot.ActivePlayer());
        views->TurnOrder().InstantSwitchPlayer(snapshot.ActivePlayer());
    } else if (!views->IsLandscape() && input->IsArmed() &&
               snapshot.IsPossible(Rules::CauseId::FirstTilePick)) {
        // A first pick is made on the castle, so in portrait the strip goes back there. Any other
        // state leaves the page where it is.
        views->Boards().GoToPlayerCastle(false, -1);
    }
}

// Stores what Init needs and builds nothing. Names, avatars and the human seats are all read from
// the list kept here.
void TavGraphicManager::Attach(Match::MatchController* matchController,
                               std::vector<Rules::PlayerInstance> players, bool isOnline) {
    controller = matchController;
    seats = std::move(players);
    online = isOnline;
}

// A negative seat turns into a huge unsigned number: -1 becomes the largest size_t, fails the
// bounds test and gives an empty name.
QString TavGraphicManager::SeatName(int seat) const {
    const auto at = static_cast<std::size_t>(seat);
    return at < seats.size() ? Services::ShownPlayerName(seats[at].playerName) : QString();
}

// Makes the name and picture the ring and panels show. A seat outside the list gets an empty name
// and a default player, so the caller need not check.
MatchViews::Seat TavGraphicManager::ShownSeat(int seat) const {
    const auto at = static_cast<std::size_t>(seat);
    const auto& player = at < seats.size() ? seats[at] : Rules::PlayerInstance{};
    static const Widgets::Atlases atlases = {BoardView::Atlas(), {}};
    QString name = SeatName(seat);
    // People at this device are told apart from the computer seats on the ring and the panels.
    if (player.playerType == Rules::PlayerType::Human && Platform::Runtime::Instance() != nullptr) {
        const auto* texts = Services::LocalizationManager::Instance();
        // The mark is part of the shown name alone; the stored playerName stays as it was, and
        // SeatName returns it without the mark.
        name += QStringLiteral(" (%1)").arg(texts->Text(QStringLiteral("TUTORIAL_NAME_HUMAN")));
    }
    return {name, Widgets::GetPlayerAvatar(atlases, player.avatarIndex, seat, false, false, online)};
}

// Changes who sits at a seat during a match. The stored entry is updated first because ShownSeat
// and IsHumanSeat read it; then the views and the flow are told. A seat outside the list is
// ignored.
void TavGraphicManager::ShowSeat(int seat, const Rules::PlayerInstance& player) {
    if (seat < 0 || static_cast<std::size_t>(seat) >= seats.size()) {
        return;
    }
    // A person here whose seat the computer took is no longer marked as the one at this device,
    // and the board no longer takes taps for that seat.
    auto& shown = seats[static_cast<std::size_t>(seat)];
    shown.playerName = player.playerName;
    shown.avatarIndex = player.avatarIndex;
    shown.playerType = player.playerType;
    if (views) {
        views->ShowSeat(seat, ShownSeat(seat));
    }
    if (flow) {
        flow->ShowSeat(seat, shown);
    }
}

// Asked anew at each use and not cached, so a seat taken over through ShowSeat changes its answer
// at once in the hooks that call this.
bool TavGraphicManager::IsHumanSeat(int seat) const {
    return seat >= 0 && static_cast<std::size_t>(seat) < seats.size() &&
           seats[static_cast<std::size_t>(seat)].playerType == Rules::PlayerType::Human;
}

// Sets the scene up for one match and can be called again for the next. The former views and flow
// go first, then come the new views with their tap handlers, the input binding, the spirits and at
// last the flow, which needs the views.
void TavGraphicManager::Init(const Rules::TavRules& matchRules, bool isNewGame) {
    (void)isNewGame;
    if (views) {
        // A new set-up of the same scene: the old views go with their routines.
        Platform::Destroy(views);
    }
    if (flow) {
        Platform::Destroy(flow);
    }
    castleBuilt = false;
    rules = &matchRules;
    hints.clear();
    current = matchRules.CreateSnapshot();
    // -1 stands for "no turn noted yet", since 0 is a real score. The dragon storyboard plays
    // nothing for such a seat.
    initialRoundActivePlayerDragonPoint.assign(static_cast<std::size_t>(current->PlayerCount()), -1);
    std::vector<MatchViews::Seat> shown;
    for (int i = 0; i < current->PlayerCount(); ++i) {
        shown.push_back(ShownSeat(i));
    }
    views = new MatchViews(root, this);
    const auto& layout = matchRules.BoardLayout();
    QPointer<TavGraphicManager> self(this);
    QPointer<BoardView::TavInteractionManager> tapped(input);
    // Taps go to the input manager, which stays across set-ups, while the views that call it are
    // replaced. The handlers therefore guard the input and not the views.
    views->Init(
        *current, layout.SizeX(), layout.SizeY(), shown,
        [self](int seat) { return self && self->IsHumanSeat(seat); },
        [tapped](Rules::CellIndex cell) {
            if (tapped) {
                tapped->SendIndexToCauseMaker(cell);
            }
        });
    views->TurnOrder().SetSeatChoice([tapped](int seat) {
        if (tapped) {
            tapped->ChooseSeatBoard(seat);
        }
    });
    views->Boards().SetTapHandler([tapped](Rules::CellIndex above) {
        if (tapped) {
            tapped->SendBoardTap(above);
        }
    });
    // The zoom has the views as parent and goes with them. The player's setting is read through a
    // function, so a change in the options counts without a new set-up.
    zoom = new CastleZoom(
        Platform::FindItem(&root, "castleHolder"),
        [] { return Match::OptionsPrefs(Platform::Runtime::Instance()->GetPreferences()).ZoomEnabled(); },
        views);
    views->Boards().SetGhostTapHandler([tapped](Rules::CellIndex cell) {
        if (tapped) {
            tapped->SendGhost(cell);
        }
    });
    views->Boards().SetDeselectHandler([tapped] {
        if (tapped) {
            tapped->DeselectTile();
        }
    });
    // Not every layout has the side slots, so each part is tested before use. A tap there sends
    // the slot's sentinel along the same path as a tap on a castle tile.
    if (auto* side = views->Additionals(); side && side->Item()) {
        for (const auto& [name, target] :
             {std::pair{"shrineBg", BoardView::TavInteractionManager::kShrinePick},
              std::pair{"discardBg", BoardView::TavInteractionManager::kDiscardPick}}) {
            auto* bg = Platform::FindItem(side->Item(), name);
            if (auto* button = bg ? Platform::FindChild<Platform::TapArea>(bg, "slotButton") : nullptr) {
                // The sentinel is copied into the handler, because the list the loop runs over is
                // gone by the time of a tap.
                button->OnTap([tapped, cell = target] {
                    if (tapped) {
                        tapped->SendIndexToCauseMaker(cell);
                    }
                });
            }
        }
    }
    input->Bind(matchRules);
    // With the views they belong to: the dragon's token, the banner of a person's turn and the
    // table's quiet life.
    summonDragonGraphic = new BoardView::TavSummonTheDragonGraphic(
        Platform::FindItem(&root, "summonHolder"), *current,
        [tapped] {
            if (tapped) {
                tapped->SummonDragon();
            }
        },
        views);
    input->SetSummonWidget(summonDragonGraphic);
    itsYourTurnObject = new BoardView::YourTurnBanner(&root, views);
    // The holder belongs to the scene and outlives the views, so a second set-up finds it filled
    // and does not add the ambience again.
    if (auto* holder = Platform::FindItem(&root, "ambienceHolder");
        holder && holder->childItems().isEmpty()) {
        Platform::Runtime::Instance()->GetTemplates().Instantiate(
            QStringLiteral("Prefabs/Ambience/MatchAmbience"), holder);
    }
    // Looked up after the template has been put into its holder. The manager itself has the views
    // as parent and is made anew with them.
    ambience = AnimatorManager::FromScene(Platform::FindItem(&root, "ambience"), views);
    ambience->StartAnimators();
    // The dragon on its track opens its card as its round button does, under the same gate.
    QPointer<QQuickItem> scene(&root);
    views->TurnOrder().OnDragonTap([scene] {
        auto* card =
            scene ? Platform::FindChild<Platform::TapArea>(scene.data(), "dragonPopupButton") : nullptr;
        if (card && card->IsInteractable() && card->isVisible()) {
            card->Tap();
        }
    });
    // The spirits have this object as parent, not the views, so they would stay behind from the
    // former match if they were not destroyed here.
    if (spirits) {
        Platform::Destroy(spirits);
    }
    auto spiritLinks = SpiritLinks(*input, [self](int seat) { return self && self->IsHumanSeat(seat); });
    // Reads the seat list at each call, so a seat that changed hands is named correctly later on.
    // A negative seat or one past the end gives an empty name.
    spiritLinks.seatName = [self](int seat) {
        const auto at = static_cast<std::size_t>(seat);
        return self && seat >= 0 && at < self->seats.size()
                   ? Services::ShownPlayerName(self->seats[at].playerName)
                   : QString();
    };
    spiritLinks.clearHints = [self] {
        if (self) {
            self->ClearHints();
        }
    };
    spiritLinks.showPairHints = [self](const Rules::TavMatchState& state) {
        if (self) {
            self->ShowPairHints(state);
        }
    };
    // A shrine placed through a spirit is shown by the same storyboard as an ordinary shrine
    // placement.
    spiritLinks.placeShrine = [self](const Rules::GeneralConsequence& placed, const Snapshot& state) {
        if (self) {
            self->ApplyPlayerBoardShrinePlacedConsequence(placed, state);
        }
    };
    spirits = new SpiritSequences(root, *views, std::move(spiritLinks), this);
    spirits->Init(*current);
    StartFlow();
}

// The flow gets plain pointers to the views, the controller and the rules, so it is made after the
// views and destroyed by the next Init. Later changes of a seat reach it through ShowSeat.
void TavGraphicManager::StartFlow() {
    QPointer<TavGraphicManager> self(this);
    MatchFlow::Context context;
    context.root = &root;
    context.views = views;
    context.controller = controller;
    context.seats = seats;
    context.online = online;
    context.rules = rules;
    context.redraw = [self](const Rules::TavMatchState& state) {
        if (self) {
            self->ApplyMatchStateSnapshot(state);
        }
    };
    context.startMatch = [self] {
        if (self && self->controller) {
            // The castle's build is cut short before the match starts, so that it is not still
            // running when the first consequence arrives.
            self->SkipCentralBoardAnimation();
            self->controller->TriggerGameStart();
        }
    };
    flow = new MatchFlow(std::move(context), flowHooks, this);
    flow->OpenIntro();
}

// Works in one direction: false closes the intro, true changes nothing, as StartFlow opens it.
void TavGraphicManager::SetTurnOrderSummaryVisible(bool visible) {
    if (flow && !visible) {
        flow->CloseIntro();
    }
}

void TavGraphicManager::HideClocks() {
    if (flow && flow->Clocks()) {
        flow->Clocks()->HideAll();
    }
}

void TavGraphicManager::UpdateClock(int seat, std::int64_t seconds, bool paused, bool expired) {
    if (flow && flow->Clocks()) {
        flow->Clocks()->Update(seat, seconds, paused, expired);
    }
}

// The build runs on after this call returns, so it gets its own copy of the state instead of the
// caller's reference. castleBuilt is set when the build starts, not when the last tile is in
// place.
void TavGraphicManager::BuildCentralBoard(const Rules::TavMatchState& state, bool animated) {
    if (!views) {
        return;
    }
    views->Castle().Clear();
    Platform::Scheduler::Current()->Start(this,
                                          views->Castle().ApplyCentralBoardGraphic(state.Copy(), animated));
    castleBuilt = true;
}

void TavGraphicManager::SkipCentralBoardAnimation() {
    if (views) {
        views->Castle().SkipAnimation();
    }
}

// Sets the whole scene to a state at once, without a storyboard. The copy goes into "current"
// first, and the steps after it read that copy, which the castle routine shares too. The input is
// armed after the redraw because it switches the ghosts found on the boards.
void TavGraphicManager::ApplyMatchStateSnapshot(const Rules::TavMatchState& state) {
    if (!views) {
        return;
    }
    current = state.Copy();
    views->Castle().Clear();
    Platform::Scheduler::Current()->Start(this, views->Castle().ApplyCentralBoardGraphic(current, false));
    views->Castle().SkipAnimation();
    castleBuilt = true;
    views->Redraw(*current);
    ChangeBackgroundColor(*current);
    ArmIndicators(*current);
    ArmInput(*current);
    ArmFirstPickGlow(*current);
    if (spirits) {
        spirits->Rebuild(*current);
    }
}

void TavGraphicManager::ShowProblem(const Match::MatchProblem& problem) {
    qCInfo(LogDirector).noquote() << "match problem:" << QString::fromStdString(problem.detail);
    // The newest problem is the one to read; a match that must end ends on its button.
    if (auto* shown = findChild<ProblemPopup*>(QString(), Qt::FindDirectChildrenOnly)) {
        Platform::Destroy(shown);
    }
    // The button may be pressed long after the popup appears, so the controller is guarded and a
    // press after its end does nothing.
    QPointer<Match::MatchController> leaveFrom(controller);
    new ProblemPopup(
        root, problem,
        [leaveFrom] {
            if (leaveFrom) {
                leaveFrom->Quit();
            }
        },
        this);
}

// Has to run before the storyboard starts. Whatever plays next must then land the numbers, through
// the arrivals or through LandPoints, or they stay held back.
void TavGraphicManager::Prologue(const Rules::TavMatchState& snapshot) {
    // The new numbers wait off screen until the sequence lands them.
    views->Castle().PrepareScores(snapshot);
    views->Boards().PrepareScores(snapshot);
    views->TurnOrder().PrepareScores(snapshot);
}

// Lands the held-back numbers in one go for the cases that play no flights of their own: Sequence
// calls it for the game's end and for consequences without a storyboard.
void TavGraphicManager::LandPoints() {
    if (auto* panel = views->Boards().Panel(0)) {
        panel->AnimationEntry().FireScoreEvent();
        panel->AnimationEntry().FireDragonEvent();
        panel->AnimationEntry().FireShrineEvent();
    }
    views->TurnOrder().EventUpdateScores();
}

void TavGraphicManager::ChangeBackgroundColor(const Rules::TavMatchState& snapshot) {
    // The cause and place of the next tap as the input side judges them, so the lit side is the
    // one that takes the tap: after a first pick the pair tile is on the castle, while paying or
    // stepping a spirit the input's modes decide.
    const auto next = BoardView::ExpectedCause(snapshot);
    const auto spirit = static_cast<Rules::SpiritType>(snapshot.MatchStateConfig().availableSpirit);
    // One verdict goes to both sides, so the castle and the boards cannot both claim the next tap.
    const bool onCastle = BoardView::NextTapOnCastle(input->Modes(), next, spirit);
    views->Castle().ChangeBackgroundColor(snapshot.ActivePlayer(), next, onCastle);
    views->Boards().ChangeBackgroundColor(snapshot.ActivePlayer(), next, onCastle);
}

Platform::Routine TavGraphicManager::ChangeBackgroundColorDelay(double delay) {
    co_await Platform::Seconds(delay);
    // The state shown when the wait ends: a later consequence may have come meanwhile.
    if (views && current) {
        ChangeBackgroundColor(*current);
    }
}

// The running loop is stopped before a new one may start, so at most one loop glows. It runs for a
// first pick by a seat at this device.
void TavGraphicManager::ArmFirstPickGlow(const Rules::TavMatchState& snapshot) {
    glowRoutine.Stop();
    isGlowing = snapshot.IsPossible(Rules::CauseId::FirstTilePick) && IsLocal(snapshot);
    if (isGlowing) {
        glowRoutine = Platform::Scheduler::Current()->Start(this, FirstPickGlow());
    }
}

// Lowers the flag as well as stopping the routine, since the loop tests the flag on each pass.
void TavGraphicManager::StopFirstPickGlow() {
    isGlowing = false;
    glowRoutine.Stop();
}

// Makes the castle's top floor glow again and again while a first pick is awaited. Elapsed time is
// added up from the clock, so the rhythm does not depend on the frame rate.
Platform::Routine TavGraphicManager::FirstPickGlow() {
    auto& clock = Platform::Runtime::Instance()->GetClock();
    // Starting with a full period makes the first glow come at once instead of after one interval.
    double timer = kFirstPickGlowEvery;
    double last = clock.Time();
    while (isGlowing && views && rules) {
        const double now = clock.Time();
        timer += now - last;
        last = now;
        if (timer >= kFirstPickGlowEvery) {
            timer = 0;
            // The live castle, not the one on screen: the tiles a first pick may take now.
            const auto& castle = rules->GetReadonlySnapshot().CentralBoard();
            int top = 0;
            // Finds the highest floor that still has a tile: counts of 9, 4 and 0 give top = 1, so
            // the tiles with z 1 glow. With counts of 9, 0 and 0 top stays 0 and nothing glows.
            for (int floor = 0; floor < 3; ++floor) {
                if (castle.FloorCounter()[static_cast<std::size_t>(floor)] >= 1) {
                    top = floor;
                }
            }
            if (top > 0) {
                for (const auto& cell : castle.GetAllCellReadOnly()) {
                    if (cell.Index().z == top) {
                        views->Castle().CentralBoardGlow(cell.Index());
                    }
                }
            }
        }
        co_await Platform::NextFrame();
    }
}

// Brings tints, shadows, hidden sprites and the side slots in line with a state. ApplyConsequence
// calls it after the storyboard, so these marks change once the tiles have moved.
void TavGraphicManager::ArmIndicators(const Rules::TavMatchState& snapshot) {
    views->Castle().SetFloorTint(snapshot);
    views->Castle().SetShadows(snapshot);
    views->Castle().HideSprites(snapshot);
    // The side slots light for a person at this device only: another seat closes its pick itself.
    if (auto* side = views->Additionals()) {
        const bool local = IsLocal(snapshot);
        side->ActivateShrine(local && snapshot.IsPossible(Rules::CauseId::ShrinePickClosure));
        side->ActivateDiscard(local && snapshot.IsPossible(Rules::CauseId::DiscardPickClosure));
    }
}

// Clears the castle and builds it tile by tile for the opening, with the boards and the ring
// already on the first seat. The shared snapshot is held by value, which keeps it alive through
// the long build.
Platform::Routine TavGraphicManager::StartSequence(std::shared_ptr<const Rules::TavMatchState> snapshot) {
    views->Castle().Clear();
    views->Redraw(*snapshot);
    views->TurnOrder().InstantSwitchPlayerBoard(snapshot->ActivePlayer());
    if (!views->IsLandscape()) {
        // The boards' page follows the ring: the first seat's board is the one a look goes to.
        views->Boards().InstantSwitchPlayerBoard(snapshot->ActivePlayer());
    }
    castleBuilt = true;
    co_await views->Castle().ApplyCentralBoardGraphic(snapshot, true);
    co_await Platform::Seconds(kStartSettles);
}

// Picks the storyboard for a consequence and waits for it to end. The consequence comes by
// reference and is read after waits, which works because ApplyConsequence keeps it in its own
// frame and awaits this routine; starting it on its own would break that.
Platform::Routine TavGraphicManager::Sequence(const Rules::GeneralConsequence& consequence,
                                              std::shared_ptr<const Rules::TavMatchState> snapshot) {
    switch (consequence.consequenceId) {
        case ConsequenceId::Startgame:
            co_await StartSequence(snapshot);
            break;
        case ConsequenceId::Reload:
            co_await flow->Reload(consequence, snapshot);
            break;
        case ConsequenceId::CentralBoardTilePicked:
            co_await ApplyCentralBoardTilePickedConsequence(consequence, snapshot);
            break;
        case ConsequenceId::CentralBoardShrinePicked:
            co_await ApplyCentralBoardShrinePickedConsequence(consequence, snapshot);
            break;
        case ConsequenceId::CentralBoardDiscardPicked:
            co_await ApplyCentralBoardDiscardPickedConsequence(snapshot);
            break;
        case ConsequenceId::CentralBoardCountdownPicked:
            co_await ApplyCentralBoardCountdownPickedConsequence(consequence, snapshot);
            break;
        case ConsequenceId::PlayerBoardTilePlaced:
            co_await ApplyPlayerBoardTilePlaceConsequence(consequence, snapshot, false, -1);
            break;
        case ConsequenceId::PlayerBoardShrinePlaced:
            // A plain call, not a routine: whatever it sets going plays on while the sequence ends
            // at once.
            ApplyPlayerBoardShrinePlacedConsequence(consequence, snapshot);
            break;
        case ConsequenceId::SetConsolidated:
            co_await ApplySetConsolidatedConsequence(consequence, snapshot);
            break;
        case ConsequenceId::ConsolidationPhaseEnded:
            if (!IsLocal(*snapshot)) {
                // Not awaited: the notice plays on on the ring while the turn moves on.
                Platform::Scheduler::Current()->Start(&views->TurnOrder(),
                                                      views->TurnOrder().TriggerNotification(consequence));
                // The other seat's notice gets a head start before the tiles left over are taken
                // away; a seat at this device goes straight to the clean-up.
                co_await Platform::Seconds(kOthersConsolidationNotice);
            }
            co_await ApplyEndConsolidationConsequence(snapshot);
            break;
        case ConsequenceId::TurnPassed:
            co_await ApplyTurnPassedConsequence(consequence, snapshot);
            break;
        case ConsequenceId::PointEarned:
        case ConsequenceId::FinalRoundTrigger:
            // The points fly with the pick, placement or set they belong to.
            break;
        case ConsequenceId::SpiritActivated:
        case ConsequenceId::SpiritStep:
        case ConsequenceId::SpiritEffect:
            co_await spirits->Play(consequence, snapshot);
            break;
        // Nothing is played, yet ApplyConsequence still arms the input again and gives the
        // clearance, so play goes on.
        case ConsequenceId::InvalidCause:
            break;
        case ConsequenceId::GameEnd:
            Play("GameEnd");
            ambience->StopAnimation();
            views->Redraw(*snapshot);
            // The numbers held back by Prologue are landed before the flow takes over, so the
            // final scores stand on the panels.
            LandPoints();
            co_await flow->GameEnd(snapshot);
            break;
        default:
            // Not yet played as its own storyboard: the views settle to the state at once.
            ClearHints();
            views->Redraw(*snapshot);
            LandPoints();
            break;
    }
}

// Plays one consequence from start to end. The argument is a copy, because the routine reads it
// after many waits. The steps that touch the views need both views and a snapshot; the clearance
// at the end needs neither.
Platform::Routine TavGraphicManager::ApplyConsequence(Rules::GeneralConsequence consequence) {
    auto snapshot = consequence.linkedSnapshot;
    if (flow && (consequence.consequenceId == ConsequenceId::Startgame ||
                 consequence.consequenceId == ConsequenceId::Reload)) {
        // The match was started without the intro's button (a lesson or a test): it goes now.
        flow->CloseIntro();
    }
    if (views && snapshot) {
        // The watcher hears of the consequence twice: with false before anything moves and with
        // true once the input is armed again.
        if (watch) {
            watch(consequence, false);
        }
        // Set before the waits begin, so the delayed recolouring finds this state or a newer one.
        current = snapshot;
        Prologue(*snapshot);
        // Another seat's pass over the castle in portrait recolours only once the held screen has
        // hidden the boards changing.
        const bool othersPass = consequence.consequenceId == ConsequenceId::TurnPassed &&
                                !IsHumanSeat(consequence.playerId) && !views->IsLandscape();
        // Started beside the storyboard and not awaited, so the recolouring falls somewhere within
        // it.
        Platform::Scheduler::Current()->Start(
            this, ChangeBackgroundColorDelay(othersPass ? kBackgroundAfterOthersPass : kBackgroundDelay));
        co_await Sequence(consequence, snapshot);
        ArmIndicators(*snapshot);
        views->Boards().SetShadows(*snapshot);
        views->Boards().HideSprites(*snapshot);
        if (const auto id = consequence.consequenceId; id == ConsequenceId::TurnPassed ||
                                                       id == ConsequenceId::Startgame ||
                                                       id == ConsequenceId::Reload) {
            // The dragon's points of a turn are told against those it began with.
            const auto seat = static_cast<std::size_t>(snapshot->ActivePlayer());
            // Noted after Sequence, so a storyboard that compares dragon points still finds the
            // old value. Just the seat now on turn is noted: if it starts with 5 points, its entry
            // becomes 5 and the other seats keep theirs.
            if (seat < initialRoundActivePlayerDragonPoint.size()) {
                initialRoundActivePlayerDragonPoint[seat] =
                    snapshot->Player(snapshot->ActivePlayer()).PlayerScoreRef().DragonScore();
            }
        }
        // Comes after the storyboard, so the input judges the new state with the ghosts and tiles
        // that now stand on the boards.
        ArmInput(*snapshot);
        ArmFirstPickGlow(*snapshot);
        if (spirits) {
            spirits->Arm(*snapshot);
        }
        if (watch) {
            watch(consequence, true);
        }
    }
    // Counts consequences that had nothing to show as well.
    ++played;
    // The epilogue's last step: the next consequence may come.
    if (controller) {
        // Given on the path without views or snapshot too, since the controller holds the next
        // consequence until it is cleared.
        controller->GiveConsequenceClearance();
    }
}

}  // namespace Tav::Presentation
