/*
 * Builds the castle, side slots, seat boards, turn order and swipes from named items in the scene,
 * then connects them through callbacks so that none has to own another. Init reads the window's
 * orientation once, and that choice decides which items are looked up and whether swipes, dots and
 * the turn order path exist at all. After it, Redraw paints a whole match state onto the same
 * views, and ShowSeat changes who is shown at a seat. The callbacks between views hold QPointers,
 * so a view that has been destroyed is skipped.
 */
#include "presentation/director/MatchViews.h"

#include <array>

#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Runtime.h"
#include "platform/Scheduler.h"
#include "platform/TapArea.h"
#include "platform/Templates.h"
#include "services/layout/ScreenFacts.h"
#include "widgets/GraphicPaths.h"

namespace Tav::Presentation {
namespace {

// Percent of the screen's width a fast swipe must cross.
constexpr double kFastSwipePercent = 20;
// Above every view of the scene, below nothing.
constexpr double kFlightLayerZ = 1000;

}  // namespace

// Only the root is stored here. The views stay null until Init, and accessors that return
// references dereference them, so those may be used only afterwards.
MatchViews::MatchViews(QQuickItem& sceneRoot, QObject* parent) : QObject(parent), root(sceneRoot) {}

// The order matters: the castle comes before the boards, whose callback updates its shrine
// counter, and the turn order comes before the score, swipe and spirit callbacks that capture it.
// A QPointer copied from a view not yet created would stay null for good.
void MatchViews::Init(const Rules::TavMatchState& snapshot, int castleSizeX, int castleSizeY,
                      const std::vector<Seat>& seats, SeatTest isHumanSeat,
                      TavCentralBoardManager::TapHandler onCastleTap) {
    auto& runtime = *Platform::Runtime::Instance();
    landscape = Services::ScreenFacts::Current().IsLandscape();
    // The prefix selects one of two sets of scene items, so board 0 hangs on
    // "landscapeBoardParent0" or on "portraitBoardParent0".
    const QString prefix = landscape ? "landscape" : "portrait";

    TavCentralBoardManager::SceneParts castleParts;
    castleParts.holder = Platform::FindItem(&root, "castleHolder");
    castleParts.pickedSlots = {Platform::FindItem(&root, "pickedSlot0"),
                               Platform::FindItem(&root, "pickedSlot1")};
    castleParts.shrineCounter = Platform::FindItem(&root, "shrineCounter");
    castle = new TavCentralBoardManager(castleParts, this);
    // The tap handler is moved because this is its last use; the seat test is copied, as the
    // boards and the spirit callback need it again.
    castle->Init(snapshot.MatchStateConfig().boardLayoutId, castleSizeX, castleSizeY, std::move(onCastleTap),
                 isHumanSeat);
    // The side slots are optional: with no holder in the scene, or no item from the template, the
    // pointer stays null and callers must test it.
    if (auto* holder = Platform::FindItem(&root, "additionalsHolder")) {
        auto view = runtime.GetTemplates().Instantiate(Widgets::TavGraphicHelper::GetAdditionals(), holder);
        if (auto* item = view.Get()) {
            additionals = new TavCentralBoardAdditionals(*item);
        }
    }

    BoardView::TavPlayerBoardManager::SceneParts parts;
    for (std::size_t i = 0; i < 4; ++i) {
        parts.boardParents[i] =
            Platform::FindItem(&root, QStringLiteral("%1BoardParent%2").arg(prefix).arg(i));
        parts.panelParents[i] =
            Platform::FindItem(&root, QStringLiteral("%1PanelParent%2").arg(prefix).arg(i));
        parts.dots[i] = landscape ? nullptr : Platform::FindItem(&root, QStringLiteral("dot%1").arg(i));
    }
    // Paging between boards exists in portrait only, so in landscape these animators keep the
    // defaults of the parts.
    if (!landscape) {
        parts.boardStripAnimator = Platform::FindChild<Platform::Animator>(&root, "boardStripAnimator");
        parts.dotAnimator = Platform::FindChild<Platform::Animator>(&root, "dotAnimator");
        parts.switchAnimator = Platform::FindChild<Platform::Animator>(&root, "switchAnimator");
    }
    root.setProperty("seatCount", snapshot.PlayerCount());
    boards = new BoardView::TavPlayerBoardManager(parts, landscape, this);
    std::vector<BoardView::TavPlayerBoardManager::Seat> boardSeats;
    std::vector<BoardView::TavTurnOrderManager::Seat> ringSeats;
    // Both managers declare a Seat type of their own, so the same name and avatar are copied into
    // two lists in seat order.
    for (const auto& seat : seats) {
        boardSeats.push_back({seat.name, seat.avatar});
        ringSeats.push_back({seat.name, seat.avatar});
    }
    boards->SetSeatTest(isHumanSeat);
    // The boards get the two waiting places of this orientation together with the castle's picked
    // slots, the same items the castle was given above.
    boards->SetPlacementParts(
        {Platform::FindItem(&root, QStringLiteral("%1ToPlace0").arg(prefix)),
         Platform::FindItem(&root, QStringLiteral("%1ToPlace1").arg(prefix))},
        {Platform::FindItem(&root, "pickedSlot0"), Platform::FindItem(&root, "pickedSlot1")});
    QPointer<TavCentralBoardManager> castleView(castle);
    boards->Init(snapshot, boardSeats, {}, [castleView] {
        if (castleView) {
            castleView->EventUpdateShrineCounter();
        }
    });

    // The braces set all four anchors to null, and the loop does not run in landscape, so there
    // they remain null.
    std::array<QQuickItem*, 4> anchors{};
    for (std::size_t i = 0; i < anchors.size() && !landscape; ++i) {
        anchors[i] = Platform::FindItem(&root, QStringLiteral("turnOrderAnchor%1").arg(i));
    }
    turnOrder = new BoardView::TavTurnOrderManager(
        landscape ? nullptr : Platform::FindChild<Platform::SplinePath>(&root, "turnOrderPath"), anchors,
        landscape ? nullptr : Platform::FindChild<Platform::Animator>(&root, "turnOrderCentralAnimator"),
        this);
    turnOrder->SetDragonParent(landscape ? &root : Platform::FindItem(&root, "castleScreen"));
    turnOrder->Init(snapshot, ringSeats);
    QPointer<BoardView::TavTurnOrderManager> ringScores(turnOrder);
    // Lets the boards refresh the scores on the turn order without knowing that view.
    boards->SetTurnOrderScoresUpdate([ringScores] {
        if (ringScores) {
            ringScores->EventUpdateScores();
        }
    });
    // Flying tiles, shrines and points cross every view, so they travel above them all.
    auto* flights = new QQuickItem(&root);
    // The constructor made the root both visual and QObject parent. This changes only the second,
    // so the layer is still drawn in the scene but is deleted with these views.
    flights->setParent(this);
    flights->setObjectName(QStringLiteral("flightLayer"));
    flights->setZ(kFlightLayerZ);
    flights->setSize(root.size());
    boards->SetFlightLayer(flights);

    if (!landscape) {
        // Exists in portrait only; in landscape Swipes() returns null.
        swipes = new BoardView::SwipeManager(runtime.Window(), kFastSwipePercent, this);
        swipes->Init();
        QPointer<BoardView::TavPlayerBoardManager> view(boards);
        QPointer<BoardView::TavTurnOrderManager> ring(turnOrder);
        swipes->OnEndSwipe([view, ring](bool right) {
            // The boards page only once the turn order follows them.
            if (!view || !ring || !ring->ReadyToSwipe()) {
                return;
            }
            // Both views turn in the same direction in one step, so the board shown and the seat
            // marked in the turn order stay together.
            view->SwitchPlayerBoard(right);
            ring->SwitchPlayerBoard(right);
        });
        boards->SetSwipeManager(swipes);
        turnOrder->SetBackToCentral(Platform::FindChild<Platform::TapArea>(&root, "castleButton"), &root);
    }
    QPointer<BoardView::TavTurnOrderManager> ring(turnOrder);
    // When the boards switch by any other route, the turn order is told to go to the same seat.
    boards->OnSwitch([ring](bool playerBoard, int seat) {
        if (ring) {
            ring->GoToPlayerCastle(playerBoard, seat, false);
        }
    });
    // Only a person's spirit sets the turn order aside; another seat's is told on its avatar.
    QPointer<BoardView::TavPlayerBoardManager> view(boards);
    boards->OnSpiritMode([ring, view, isHumanSeat](bool on) {
        // Switching off passes for any seat, so the mode cannot stay on after the turn has moved.
        // Switching on needs a seat test that accepts the current player; with an empty test it is
        // ignored.
        if (ring && view && (!on || (isHumanSeat && isHumanSeat(ring->CurrentPlayer())))) {
            ring->SetSpiritMode(view->IsBoardShown(), on);
        }
    });
}

// May be called before Init: a view that does not exist yet is passed over.
void MatchViews::ShowSeat(int seat, const Seat& identity) {
    if (boards) {
        boards->ShowSeat(seat, {identity.name, identity.avatar});
    }
    if (turnOrder) {
        turnOrder->ShowSeat(seat, {identity.name, identity.avatar});
    }
}

// Needs Init to have run, since the castle, boards and turn order are used without a test; only
// the side slots may be absent.
void MatchViews::Redraw(const Rules::TavMatchState& snapshot) {
    castle->SetShadows(snapshot);
    castle->HideSprites(snapshot);
    castle->SetCurrentPlayerUI(snapshot);
    castle->SetCentralBoardShrineCounter(snapshot);
    // Tiles waiting to be placed, after a pair or lifted off the board by the Spirit of Strength,
    // are shown beside the board, not a second time on the castle.
    const bool lifted = std::holds_alternative<Rules::SpiritOfStrength>(snapshot.ActiveSpirit());
    const bool placing = lifted || snapshot.PlacementPending();
    const auto picked = snapshot.PickedList();
    for (int s = 0; s < 2; ++s) {
        // Outside placement only the slots beyond the picked tiles are hidden: with one tile
        // picked, slot 0 stays and slot 1 goes. During placement both are hidden, whatever the
        // count.
        if (auto* slot = castle->PickedSlot(s); slot && (placing || s >= static_cast<int>(picked.size()))) {
            slot->SetActive(false);
        }
    }
    // Skipped while placing, as it would bring back the slots just hidden.
    if (!placing) {
        castle->ApplyPickedTilesGraphic(snapshot);
    }
    // The boards are cleared before they are drawn from the snapshot, so the redraw does not build
    // on what an earlier state left there.
    boards->Clear();
    boards->ApplyPlayerBoardGraphic(snapshot);
    boards->SetPlayerBoardScores(snapshot);
    boards->ChangeActivePlayerInDots(snapshot);
    turnOrder->SetTurnOrderScores(snapshot);
    if (additionals) {
        additionals->ActivateShrine(snapshot.IsPossible(Rules::CauseId::ShrinePickClosure));
        additionals->ActivateDiscard(snapshot.IsPossible(Rules::CauseId::DiscardPickClosure));
    }
}

}  // namespace Tav::Presentation
