/*
 * Checks that a board full of late-game tiles can be redrawn from a snapshot alone. The rules
 * behind a built preview are played forward without drawing, the outdated tiles are cleared, and
 * castle, boards and scores are applied again from the snapshot. A cell-by-cell count then
 * compares the screen with the rules, before any further frame is stepped.
 */
#include <gtest/gtest.h>

#include "MatchSceneFixture.h"
#include "match/AIPlanner.h"

namespace Tav::Testing {
namespace {

// Plays whole turns as medium computers would, for every seat, until the final round is on: the
// boards then hold what a real match builds.
void PlayToTheLastRound(Rules::TavRules& rules) {
    Rules::GameInstance game;
    game.config = rules.GetReadonlySnapshot().MatchStateConfig();
    for (int seat = 0; seat < game.config.playerCount; ++seat) {
        game.playerInstanceList.push_back({"Seat", Rules::PlayerType::AI_MEDIUM, -1, 0});
    }
    Match::AIPlanner planner;
    planner.Init(game);
    while (!rules.GetReadonlySnapshot().LastRoundTriggered() && !rules.GetReadonlySnapshot().IsOver()) {
        // The planner works on a copy, and the causes it picks are then put to the real rules,
        // which alone move the match on.
        auto copy = rules.CopyRulebook();
        const auto causes = planner.ChooseCauses(*copy, rules.GetReadonlySnapshot().ActivePlayer(), {});
        // Without causes the state would never change and the loop would not end. The assertion
        // leaves only this function, so the caller checks for the last round itself.
        ASSERT_FALSE(causes.empty());
        for (auto cause : causes) {
            (void)rules.CauseManager().CauseValidator(cause);
        }
    }
}

int CountViews(Presentation::MatchPreview& preview, const Rules::TavMatchState& state) {
    int mismatches = 0;
    auto& castle = preview.Castle();
    for (int x = 0; x < castle.SizeX(); ++x) {
        for (int y = 0; y < castle.SizeY(); ++y) {
            for (int z = 0; z < 3; ++z) {
                const bool holds = !state.CentralBoard().IsCellNull({x, y, z});
                // A tile drawn over an empty cell and a filled cell with no tile each add 1;
                // agreement adds 0.
                mismatches += (castle.TileAt({x, y, z}) != nullptr) != holds ? 1 : 0;
            }
        }
    }
    auto& boards = preview.Boards();
    for (int seat = 0; seat < state.PlayerCount(); ++seat) {
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 6; ++y) {
                for (int z = 0; z < 6; ++z) {
                    // The layout is asked at level 0 for the whole column. Outside it the cell is
                    // not looked up in the state, and any tile found there counts as a mismatch.
                    const bool holds = Rules::TavPlayer::IsCellInPlayerLayout({x, y, 0}) &&
                                       !state.Player(seat).IsCellNull({x, y, z});
                    mismatches += (boards.TileAt(seat, {x, y, z}) != nullptr) != holds ? 1 : 0;
                }
            }
        }
    }
    return mismatches;
}

// A match in its final round redrawn from its snapshot: every tile on screen stands where the
// rules have it, in both orientations, with pictures of full boards to look at.
TEST(LateGameTest, ALateMatchRedrawnFromItsSnapshotMatchesTheRules) {
    for (const QSize window : {QSize(1920, 1080), QSize(390, 844), QSize(1024, 768), QSize(720, 1280)}) {
        auto app = OpenMatchScene(14, 4, window);
        auto& preview = PreviewOf(*app);
        // The build must finish first, so that the opening position is fully drawn before the
        // rules run ahead of it.
        ASSERT_TRUE(app->RunToEnd(preview.Build(), 10));
        PlayToTheLastRound(preview.Rules());
        ASSERT_TRUE(preview.Rules().GetReadonlySnapshot().LastRoundTriggered());
        const auto snapshot = preview.Rules().CreateSnapshot();
        preview.Castle().Clear();
        preview.Boards().Clear();
        auto rebuild = app->Runtime().GetScheduler().Start(
            nullptr, preview.Castle().ApplyCentralBoardGraphic(snapshot, false));
        // Brings the castle's routine to its end state at once; the count below relies on the
        // tiles being there without a step in between.
        preview.Castle().SkipAnimation();
        preview.Castle().ApplyPickedTilesGraphic(*snapshot);
        preview.Castle().SetCentralBoardShrineCounter(*snapshot);
        preview.Boards().ApplyPlayerBoardGraphic(*snapshot);
        preview.Boards().SetPlayerBoardScores(*snapshot);
        preview.TurnOrder().SetTurnOrderScores(*snapshot);
        EXPECT_EQ(CountViews(preview, *snapshot), 0);
        app->Step(0.5);
        const QString size = QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
        app->Screenshot("late-castle-" + size);
        // In portrait the boards are brought up separately from the castle, so they need a second
        // picture; in landscape one is taken.
        if (window.height() > window.width()) {
            preview.ShowBoards(true);
            preview.Boards().InstantSwitchPlayerBoard(snapshot->ActivePlayer());
            app->Step(0.6);
            app->Screenshot("late-board-" + size);
        }
        EXPECT_FALSE(rebuild.IsRunning());
    }
}

}  // namespace
}  // namespace Tav::Testing
