#include "presentation/director/MatchPreview.h"

#include <array>

#include "boardview/boards/MatchArt.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Runtime.h"
#include "platform/Templates.h"
#include "widgets/GraphicPaths.h"

namespace Tav::Presentation {

Rules::TavRulesConfig MatchPreview::DefaultConfig() {
    constexpr int kSeed = 20261229;
    constexpr int kBaseLayout2P = 12;
    return Rules::TavRulesConfig::Make(kSeed, 2, 0, 1, kBaseLayout2P, 0, 0);
}

namespace {

// Sample names for the seats of a preview; a real match takes them from its game's seats.
const std::array<const char*, 4> kPreviewNames = {"Ayla", "Bruno", "Chen", "Dana"};
// Percent of the screen's width a fast swipe must cross.
constexpr double kFastSwipePercent = 20;

}  // namespace

void MatchPreview::BuildBoards(QQuickItem& sceneRoot, const Rules::TavMatchState& snapshot) {
    auto& runtime = *Platform::Runtime::Instance();
    const bool landscape = !runtime.GetCanvas().IsPortrait();
    const QString prefix = landscape ? "landscape" : "portrait";
    BoardView::TavPlayerBoardManager::SceneParts parts;
    for (std::size_t i = 0; i < 4; ++i) {
        parts.boardParents[i] =
            Platform::FindItem(&sceneRoot, QStringLiteral("%1BoardParent%2").arg(prefix).arg(i));
        parts.panelParents[i] =
            Platform::FindItem(&sceneRoot, QStringLiteral("%1PanelParent%2").arg(prefix).arg(i));
        parts.dots[i] = landscape ? nullptr : Platform::FindItem(&sceneRoot, QStringLiteral("dot%1").arg(i));
    }
    if (!landscape) {
        parts.boardStripAnimator = Platform::FindChild<Platform::Animator>(&sceneRoot, "boardStripAnimator");
        parts.dotAnimator = Platform::FindChild<Platform::Animator>(&sceneRoot, "dotAnimator");
        parts.switchAnimator = Platform::FindChild<Platform::Animator>(&sceneRoot, "switchAnimator");
    }
    sceneRoot.setProperty("seatCount", snapshot.PlayerCount());
    boards = new BoardView::TavPlayerBoardManager(parts, landscape, this);
    std::vector<BoardView::TavPlayerBoardManager::Seat> seats;
    for (int i = 0; i < snapshot.PlayerCount(); ++i) {
        seats.push_back(
            {kPreviewNames[static_cast<std::size_t>(i)], BoardView::Atlas().Tables().At("seasonAvatars", i)});
    }
    QPointer<TavCentralBoardManager> castleView(castle);
    boards->SetSeatTest([](int) { return true; });
    boards->SetPlacementParts(
        {Platform::FindItem(&sceneRoot, QStringLiteral("%1ToPlace0").arg(prefix)),
         Platform::FindItem(&sceneRoot, QStringLiteral("%1ToPlace1").arg(prefix))},
        {Platform::FindItem(&sceneRoot, "pickedSlot0"), Platform::FindItem(&sceneRoot, "pickedSlot1")});
    boards->Init(snapshot, seats, {}, [castleView] {
        if (castleView) {
            castleView->EventUpdateShrineCounter();
        }
    });
    boards->ApplyPlayerBoardGraphic(snapshot);
    std::array<QQuickItem*, 4> anchors{};
    for (std::size_t i = 0; i < anchors.size() && !landscape; ++i) {
        anchors[i] = Platform::FindItem(&sceneRoot, QStringLiteral("turnOrderAnchor%1").arg(i));
    }
    turnOrder = new BoardView::TavTurnOrderManager(
        landscape ? nullptr : Platform::FindChild<Platform::SplinePath>(&sceneRoot, "turnOrderPath"), anchors,
        landscape ? nullptr : Platform::FindChild<Platform::Animator>(&sceneRoot, "turnOrderCentralAnimator"),
        this);
    std::vector<BoardView::TavTurnOrderManager::Seat> ringSeats;
    for (const auto& seat : seats) {
        ringSeats.push_back({seat.name, seat.avatar});
    }
    turnOrder->Init(snapshot, ringSeats);
    boards->SetPlayerBoardScores(snapshot);
    if (!landscape) {
        swipes = new BoardView::SwipeManager(runtime.Window(), kFastSwipePercent, this);
        swipes->Init();
        QPointer<BoardView::TavPlayerBoardManager> view(boards);
        swipes->OnEndSwipe([view](bool right) {
            if (view) {
                view->SwitchPlayerBoard(right);
            }
        });
    }
}

MatchPreview::MatchPreview(QQuickItem& sceneRoot, Rules::TavRulesConfig config)
    : QObject(&sceneRoot), rules(std::make_unique<Rules::TavRules>(config)) {
    (void)rules->Prepare();
    TavCentralBoardManager::SceneParts parts;
    parts.holder = Platform::FindItem(&sceneRoot, "castleHolder");
    parts.pickedSlots = {Platform::FindItem(&sceneRoot, "pickedSlot0"),
                         Platform::FindItem(&sceneRoot, "pickedSlot1")};
    parts.shrineCounter = Platform::FindItem(&sceneRoot, "shrineCounter");
    castle = new TavCentralBoardManager(parts, this);
    const auto& layout = rules->BoardLayout();
    // Every seat of a preview counts as a person at the table, so the castle shows the
    // shading a player about to pick sees.
    castle->Init(config.boardLayoutId, layout.SizeX(), layout.SizeY(), {}, [](int) { return true; });
    if (auto* holder = Platform::FindItem(&sceneRoot, "additionalsHolder")) {
        auto view = Platform::Runtime::Instance()->GetTemplates().Instantiate(
            Widgets::TavGraphicHelper::GetAdditionals(), holder);
        if (auto* item = view.Get()) {
            additionals = new TavCentralBoardAdditionals(*item);
        }
    }
    const auto snapshot = rules->CreateSnapshot();
    BuildBoards(sceneRoot, *snapshot);
    castle->SetCurrentPlayerUI(*snapshot);
    castle->ChangeBackgroundColor(snapshot->ActivePlayer(), Rules::CauseId::FirstTilePick, true);
    boards->ChangeBackgroundColor(snapshot->ActivePlayer(), Rules::CauseId::FirstTilePick, true);
    castle->SetCentralBoardShrineCounter(*snapshot);
    if (additionals) {
        additionals->ActivateShrine(snapshot->IsPossible(Rules::CauseId::ShrinePickClosure));
        additionals->ActivateDiscard(snapshot->IsPossible(Rules::CauseId::DiscardPickClosure));
    }
    build = Platform::Scheduler::Current()->Start(this, castle->ApplyCentralBoardGraphic(snapshot, true));
}

}  // namespace Tav::Presentation

namespace Tav::Presentation {

void MatchPreview::ShowBoards(bool shown) {
    boards->GoToPlayerCastle(shown, shown ? 0 : -1);
    if (swipes) {
        swipes->SetEnabled(shown);
    }
}

}  // namespace Tav::Presentation
