// The director's storyboards for scoring: a set turned face down, the end of a consolidation,
// points and shrines flying to the seats' numbers, and the dragon's points of a turn.
#include <cstdlib>

#include "boardview/boards/Flight.h"
#include "boardview/boards/MatchArt.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/Scheduler.h"
#include "platform/Templates.h"
#include "presentation/director/DirectorWaits.h"
#include "presentation/director/Sounds.h"
#include "presentation/director/TavGraphicManager.h"
#include "widgets/GraphicPaths.h"

namespace Tav::Presentation {

using Rules::CauseId;

namespace {

const QString kPointToken = QStringLiteral("Prefabs/PlayerBoard/pointToken");
// The dragon's own colour for the coins it gives and takes.
const QColor kDragonRim(216, 171, 79);

}  // namespace

// Starts the flight as a routine of its own, so the caller goes on at once. A caller that must
// keep step with the landing has to wait by itself, as the consolidated set does with
// kSetPointFlight.
void TavGraphicManager::StartArrival(double wait, int seat, Arrival kind, QQuickItem* from, int points) {
    Platform::Scheduler::Current()->Start(this, Arrive(wait, seat, kind, from, points));
}

// Carries one gain or loss between an item and the seat's number. The other end is held in a
// QPointer because it may be destroyed during the wait; if it is gone or null, the token is left
// out but the number still changes.
Platform::Routine TavGraphicManager::Arrive(double wait, int seat, Arrival kind, QPointer<QQuickItem> from,
                                            int points) {
    if (wait > 0) {
        co_await Platform::Seconds(wait);
    } else {
        co_await Platform::NextFrame();
    }
    // Views and panel are looked up after the wait, since a new set-up can replace them in the
    // meantime.
    if (!views) {
        co_return;
    }
    auto& boards = views->Boards();
    auto* panel = boards.Panel(seat);
    if (!panel) {
        co_return;
    }
    const bool shrine = kind == Arrival::ShrineTaken || kind == Arrival::ShrineGiven;
    const bool dragon = kind == Arrival::Dragon || kind == Arrival::DragonLost;
    const bool lost =
        kind == Arrival::ScoreLost || kind == Arrival::DragonLost || kind == Arrival::ShrineGiven;
    // A taken shrine aims at the next free slot, a given one at the last filled slot: with 2
    // shrines shown, taking points to slot 3 and giving to slot 2.
    QPointer<QQuickItem> number = shrine ? panel->ConnectionShrineSlot(panel->ShownShrines() + (lost ? 0 : 1))
                                  : dragon ? panel->DragonCounter()
                                           : panel->ScoreDigits();
    // Over the castle in portrait the panels are out of sight; the ring shows the seat.
    if (!boards.IsBoardShown() && views->TurnOrder().Slot(seat)) {
        number = views->TurnOrder().Slot(seat);
    }
    Platform::Animator* animator = shrine   ? panel->ShrineAnimator()
                                   : dragon ? panel->DragonAnimator()
                                            : panel->ScoreAnimator();
    // Dragon points share the vp triggers with the score; shrines have a pair of their own.
    const char* trigger = shrine ? (lost ? "shrine_give" : "shrine_take") : lost ? "vp_give" : "vp_take";
    // Captures by reference work across the co_await below because these locals live in the
    // routine's frame. The lambda must not be handed to anything that outlasts the routine.
    const auto land = [&] {
        // Over the castle in portrait the seat's ring slot answers too.
        if (!shrine && !views->IsLandscape()) {
            views->TurnOrder().TriggerSlot(seat, QString::fromLatin1(trigger));
        }
        // Without an animator to take the trigger, the matching event is fired directly, so the
        // number that was held back still comes up.
        if (animator) {
            animator->SetTrigger(trigger);
        } else if (shrine) {
            panel->AnimationEntry().FireShrineEvent();
        } else if (dragon) {
            panel->AnimationEntry().FireDragonEvent();
        } else {
            panel->AnimationEntry().FireScoreEvent();
        }
    };
    if (lost) {
        // What is given up leaves the number first.
        land();
    }
    auto* layer = boards.FlightLayer();
    // A missing layer, origin or number drops the token, not the landing. A shrine given away has
    // no flight at all; its animator shows it leaving.
    if (layer && from && number && !(shrine && lost)) {
        Platform::ViewRef<QQuickItem> token;
        auto& templates = Platform::Runtime::Instance()->GetTemplates();
        if (shrine) {
            auto view = BoardView::TavTileGraphic::Create(
                templates, Widgets::TavGraphicHelper::GetShrineTemplate(), layer);
            if (auto* flier = view.Get()) {
                flier->Item()->setProperty("seat", seat);
                flier->SetDrapes(seat, 1);
                // In the air it stands on nothing.
                flier->SetShadow("groundShadow", false);
                token = flier->Item();
            }
        } else {
            // The token gets the size of the change and its direction apart: -3 goes in as points
            // 3 with lost set to true.
            QVariantMap look{{"points", std::abs(points)}, {"lost", lost}};
            if (dragon) {
                look.insert("rim", kDragonRim);
            }
            token = templates.Instantiate(kPointToken, layer, look);
        }
        if (auto* flying = token.Get()) {
            // For a loss the path is reversed: the token starts at the seat's number, and "from"
            // is where it ends.
            const auto start = lost ? BoardView::FlightEndOf(number) : BoardView::FlightEndOf(from);
            co_await BoardView::FlyStandIn(flying, start, lost ? from : number, BoardView::kPointsFlight);
        }
    }
    // A gain lands after the flight, so the number changes when the token reaches it. A loss has
    // landed already and gets its sound alone, while a given shrine stays silent here.
    if (!lost) {
        Play(shrine ? "ShrineTake" : "PointsTake");
        land();
    } else if (!shrine) {
        Play("PointsGive");
    }
}

// Turns the set's tiles one by one, flattens them, shows the score on the first one and sends the
// points to the seat. Both arguments are taken by value, so they stay valid across the waits.
Platform::Routine TavGraphicManager::ApplySetConsolidatedConsequence(Rules::GeneralConsequence consequence,
                                                                     Snapshot snapshot) {
    auto& boards = views->Boards();
    const int seat = consequence.playerId;
    const int points = consequence.FirstParameter();
    const auto cells = consequence.cellIndexes;
    if (!IsLocal(*snapshot) && !views->IsLandscape()) {
        // Another seat's set is told on its avatar over the castle.
        views->TurnOrder().NotifySet(seat, points);
    }
    Play("SetConsolidate");
    // A wave: each tile turns a moment after the one before.
    for (const auto& cell : cells) {
        // The step is waited after the last tile too, so a set of three tiles takes three steps
        // before kSetTurned begins.
        boards.FlipTileDownInPlayerBoard(cell, seat);
        co_await Platform::Seconds(kSetFlipStep);
    }
    co_await Platform::Seconds(kSetTurned);
    for (const auto& cell : cells) {
        // Tiles are looked up afresh after the waits, and a cell that no longer has one is passed
        // over.
        if (auto* tile = boards.TileAt(seat, cell)) {
            if (auto* animator = tile->GetAnimator()) {
                animator->SetBool("select", false);
                animator->SetBool("place", false);
                animator->SetTrigger("flatten");
            }
            tile->PutBackSprites();
        }
    }
    // front() below needs at least one cell, so a set without cells ends here, with no badge, no
    // points in flight and no shrine placing.
    if (cells.empty()) {
        co_return;
    }
    const auto first = cells.front();
    auto* badge = boards.TileAt(seat, first);
    if (badge) {
        badge->SetConsolidationScore(points, true);
    }
    // The points set off after kSetPointFlight, and this routine waits the same time, so shrine
    // placing opens about when they leave the badge. The badge pointer is not used past that wait.
    StartArrival(kSetPointFlight, seat, Arrival::Score, badge ? badge->Item() : nullptr, points);
    co_await Platform::Seconds(kSetPointFlight);
    Platform::Scheduler::Current()->Start(this, DelayedTurnOffConsolidationScore(seat, first));
    const auto& player = snapshot->Player(seat);
    // Shrine placing opens for a seat at this device that has both a free place and a shrine left.
    // The shrines are set out before the mode that shows them is switched on.
    if (IsLocal(*snapshot) && player.AvailableToPlaceShrines() > 0 && player.ShrinesQuantity() > 0) {
        boards.SetShrinesToPlace(*snapshot, -1);
        boards.SetPlacingMode(*snapshot, {.shown = true, .forceShrines = true});
    }
}

// Takes the seat and cell instead of the tile, which may be gone when the badge's time is up.
Platform::Routine TavGraphicManager::DelayedTurnOffConsolidationScore(int playerId, Rules::CellIndex index) {
    co_await Platform::Seconds(kSetBadgeShown);
    if (views) {
        if (auto* tile = views->Boards().TileAt(playerId, index)) {
            tile->SetConsolidationScore(0, false);
        }
    }
}

Platform::Routine TavGraphicManager::ApplyEndConsolidationConsequence(Snapshot snapshot) {
    auto& boards = views->Boards();
    if (IsLocal(*snapshot)) {
        boards.SetPlacingMode(*snapshot, {.shown = false});
    }
    for (int slot = 0; slot < 2; ++slot) {
        if (boards.ToPlace(slot)) {
            // Started without awaiting, so both slots empty side by side while the fixed wait
            // below runs.
            Platform::Scheduler::Current()->Start(this, boards.RemoveTileToPlace(slot));
        }
    }
    co_await Platform::Seconds(kConsolidationEnds);
}

// Tells the change in dragon points since the value noted by ApplyConsequence when the seat's turn
// began: from 4 to 7 gives d = 3 and the dragon gives, from 4 to 2 gives d = -2 and it takes.
Platform::Routine TavGraphicManager::ApplyDragonVictoryPointAnimation(Rules::GeneralConsequence consequence,
                                                                      Snapshot snapshot) {
    const int seat = consequence.playerId;
    if (seat < 0 || seat >= snapshot->PlayerCount() ||
        static_cast<std::size_t>(seat) >= initialRoundActivePlayerDragonPoint.size()) {
        co_return;
    }
    const int before = initialRoundActivePlayerDragonPoint[static_cast<std::size_t>(seat)];
    const int now = snapshot->Player(seat).PlayerScoreRef().DragonScore();
    // Init fills the noted values with -1, meaning no turn has been noted yet. That counts as no
    // change, so nothing is played.
    const int d = before < 0 ? 0 : now - before;
    if (d == 0) {
        co_return;
    }
    auto& ring = views->TurnOrder();
    // Without a track on screen the points come from over the castle.
    QQuickItem* head = ring.DragonHead().vpSlot.Get();
    QQuickItem* from = head ? head : Platform::FindItem(&root, "castleHolder");
    if (d > 0) {
        // The dragon rears with what it gives; its badge then carries the points to the seat.
        ring.DragonGive(d);
        co_await Platform::Seconds(kDragonShown);
        if (views->IsLandscape()) {
            auto* panel = views->Boards().Panel(seat);
            ring.SetSplinePointOn(panel ? panel->DragonCounter() : nullptr);
        } else {
            ring.SetSplinePoint(seat);
        }
        // With a dragon's head on the track its badge carries the points, so a null origin leaves
        // just the landing to Arrive. Without a head a token flies from the castle holder instead.
        StartArrival(kDragonPointFlight, seat, Arrival::Dragon, head ? nullptr : from, d);
        ring.LaunchDragonBadge();
        co_await Platform::Seconds(kDragonSettles);
        ring.RestDragonBadge();
        co_return;
    }
    // The dragon takes: the seat's points leave for its head at once, and it strikes later.
    ring.DragonTakeShown(seat, d);
    // The minus sign of d does not reach the token, since Arrive shows the size and takes the
    // direction from DragonLost. Here "from" is the place the points fly to.
    StartArrival(0, seat, Arrival::DragonLost, from, d);
    co_await Platform::Seconds(kDragonShown);
    ring.DragonTakeStrike();
    co_await Platform::Seconds(kDragonSettles);
    ring.RestDragonBadge();
}

}  // namespace Tav::Presentation
