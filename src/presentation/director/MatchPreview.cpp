#include "presentation/director/MatchPreview.h"

#include <array>

#include "boardview/boards/MatchArt.h"
#include "platform/Scheduler.h"

namespace Tav::Presentation {
namespace {

// Sample names for the seats of a preview; a real match takes them from its game's seats.
const std::array<const char*, 4> kPreviewNames = {"Ayla", "Bruno", "Chen", "Dana"};

}  // namespace

Rules::TavRulesConfig MatchPreview::DefaultConfig() {
    constexpr int kSeed = 20261229;
    constexpr int kBaseLayout2P = 12;
    return Rules::TavRulesConfig::Make(kSeed, 2, 0, 1, kBaseLayout2P, 0, 0);
}

MatchPreview::MatchPreview(QQuickItem& sceneRoot, Rules::TavRulesConfig config)
    : QObject(&sceneRoot), rules(std::make_unique<Rules::TavRules>(config)) {
    (void)rules->Prepare();
    const auto snapshot = rules->CreateSnapshot();
    std::vector<MatchViews::Seat> seats;
    for (int i = 0; i < snapshot->PlayerCount(); ++i) {
        seats.push_back(
            {kPreviewNames[static_cast<std::size_t>(i)], BoardView::Atlas().Tables().At("seasonAvatars", i)});
    }
    views = new MatchViews(sceneRoot, this);
    const auto& layout = rules->BoardLayout();
    // Every seat of a preview counts as a person at the table, so the castle shows the shading a
    // player about to pick sees.
    views->Init(*snapshot, layout.SizeX(), layout.SizeY(), seats, [](int) { return true; });
    views->Boards().ApplyPlayerBoardGraphic(*snapshot);
    views->Boards().SetPlayerBoardScores(*snapshot);
    views->Castle().SetCurrentPlayerUI(*snapshot);
    views->Castle().ChangeBackgroundColor(snapshot->ActivePlayer(), Rules::CauseId::FirstTilePick, true);
    views->Boards().ChangeBackgroundColor(snapshot->ActivePlayer(), Rules::CauseId::FirstTilePick, true);
    views->Castle().SetCentralBoardShrineCounter(*snapshot);
    if (auto* side = views->Additionals()) {
        side->ActivateShrine(snapshot->IsPossible(Rules::CauseId::ShrinePickClosure));
        side->ActivateDiscard(snapshot->IsPossible(Rules::CauseId::DiscardPickClosure));
    }
    build =
        Platform::Scheduler::Current()->Start(this, views->Castle().ApplyCentralBoardGraphic(snapshot, true));
}

void MatchPreview::ShowBoards(bool shown) {
    views->Boards().GoToPlayerCastle(shown, shown ? 0 : -1);
    if (auto* swipes = views->Swipes()) {
        swipes->SetEnabled(shown);
    }
}

}  // namespace Tav::Presentation
