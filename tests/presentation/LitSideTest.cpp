// Whose turn it is shows on the side that takes the seat's next move: the castle's glow while it
// picks, the raised edge of its own panel while it places; the pass leaves a panel as it was.
#include "FlowFixture.h"
#include "boardview/boards/LitSide.h"
#include "platform/ItemTools.h"
#include "presentation/director/MatchViews.h"

namespace Tav::Testing {
namespace {

using Rules::CauseId;

// Nothing is left to the active seat but its pass (and what it may do besides, a summon or a spirit).
bool OnlyThePassLeft(const Rules::TavMatchState& state) {
    if (!state.IsPossible(CauseId::TurnPassed)) {
        return false;
    }
    for (const auto id :
         {CauseId::FirstTilePick, CauseId::PairPickClosure, CauseId::TilePlaced, CauseId::ShrinePlaced,
          CauseId::SpiritStep, CauseId::SpiritEffect, CauseId::QuitConsolidation}) {
        if (state.IsPossible(id)) {
            return false;
        }
    }
    return true;
}

// The drawn width of a seat panel's edge; the seat whose turn it is has it raised.
double EdgeWidth(Presentation::MatchViews& views, int seat) {
    auto* panel = views.Boards().Panel(seat);
    auto* edge = panel ? Platform::FindChild<QQuickItem>(panel->Item(), "turnEdge") : nullptr;
    auto* border = edge ? edge->property("border").value<QObject*>() : nullptr;
    return border ? border->property("width").toDouble() : -1;
}

double CastleGlow(Presentation::MatchViews& views) {
    auto* glow = Platform::FindChild<QQuickItem>(views.Castle().Castle(), "seatGlow");
    return glow ? glow->opacity() : -1;
}

// The castle unlit; the person's panel raised above every other, or level with them.
void ExpectPanels(Presentation::MatchViews& views, int person, int seats, bool raised, const char* when) {
    EXPECT_EQ(CastleGlow(views), 0) << when;
    for (int seat = 0; seat < seats; ++seat) {
        if (seat == person) {
            continue;
        }
        if (raised) {
            EXPECT_GT(EdgeWidth(views, person), EdgeWidth(views, seat)) << when << ", seat " << seat;
        } else {
            EXPECT_EQ(EdgeWidth(views, person), EdgeWidth(views, seat)) << when << ", seat " << seat;
        }
    }
}

TEST(LitSideTest, EachSideFollowsTheCauseOfTheNextTap) {
    using BoardView::LitSidesFor;
    using BoardView::Mark;
    struct Row {
        CauseId next;
        Mark onCastle;  // the castle's mark when the next tap is on it
        Mark onBoard;   // the panel's mark when the next tap is on the seat's board
    };
    for (const auto& row :
         {Row{CauseId::FirstTilePick, Mark::Lit, Mark::Lit},
          Row{CauseId::PairPickClosure, Mark::Lit, Mark::Lit},
          Row{CauseId::ShrinePickClosure, Mark::Lit, Mark::Lit},
          Row{CauseId::DiscardPickClosure, Mark::Lit, Mark::Lit},
          Row{CauseId::TilePlaced, Mark::Lit, Mark::Lit}, Row{CauseId::ShrinePlaced, Mark::Lit, Mark::Lit},
          Row{CauseId::SummonTheDragon, Mark::Lit, Mark::Lit},
          Row{CauseId::QuitConsolidation, Mark::Lit, Mark::Lit},
          Row{CauseId::TurnPassed, Mark::Lit, Mark::Unchanged},
          Row{CauseId::ActivateSpirit, Mark::Unlit, Mark::Unlit},
          Row{CauseId::SpiritEffect, Mark::Unlit, Mark::Unlit},
          Row{CauseId::SpiritStep, Mark::Unlit, Mark::Unlit}}) {
        const auto castleTap = LitSidesFor(row.next, true);
        const auto boardTap = LitSidesFor(row.next, false);
        EXPECT_EQ(castleTap.castle, row.onCastle) << static_cast<int>(row.next);
        EXPECT_EQ(castleTap.board, Mark::Unlit) << static_cast<int>(row.next);
        EXPECT_EQ(boardTap.castle, Mark::Unlit) << static_cast<int>(row.next);
        EXPECT_EQ(boardTap.board, row.onBoard) << static_cast<int>(row.next);
    }
}

// Only the pass left: the person's panel keeps the mark of the move that led there, raised after a
// placement, plain after a move that places nothing (here the Spirit of Wind's last step, whose
// spirit mode took the mark away).
TEST(LitSideTest, WithOnlyThePassLeftThePanelKeepsWhatTheLastMoveShowed) {
    auto game =
        ComputerGame(Rules::TavRulesConfig::Make(21, 3, -1, 0, 5, 8, 4),
                     {Rules::PlayerType::Human, Rules::PlayerType::AI_MEDIUM, Rules::PlayerType::AI_HARD});
    const auto record = PlayRecord(game);
    const int seats = game.config.playerCount;
    // The first of the person's moves that leave it only the pass, by a placement and without one.
    std::size_t placed = 0;
    std::size_t unplaced = 0;
    for (std::size_t count = 1; count < record.causes.size(); ++count) {
        const auto& state = *record.states[count];
        if (state.ActivePlayer() != 0 || !OnlyThePassLeft(state)) {
            continue;
        }
        const auto& cause = record.causes[count - 1];
        if (cause.playerId != 0 || OnlyThePassLeft(*record.states[count - 1])) {
            continue;
        }
        auto& move = cause.causeId == CauseId::TilePlaced || cause.causeId == CauseId::ShrinePlaced
                         ? placed
                         : unplaced;
        move = move ? move : count - 1;
    }
    ASSERT_GT(placed, 0u);
    ASSERT_GT(unplaced, 0u);
    struct Case {
        const char* name;
        std::size_t cut;
        bool raised;
        QSize window;
    };
    for (const auto& c : {Case{"after a placement", placed, true, {1024, 768}},
                          Case{"after a placement in portrait", placed, true, {390, 844}},
                          Case{"after a move that places nothing", unplaced, false, {1024, 768}}}) {
        FlowScene scene;
        auto saved = game;
        saved.savePath = scene.WriteSave(record, c.cut, saved).toStdString();
        scene.Open(saved, c.window);
        ASSERT_TRUE(scene.Start()) << c.name;
        ASSERT_TRUE(scene.app->StepUntil([&] { return scene.Director()->PlayedConsequences() >= 1; }, 10,
                                         "the rebuild to finish"))
            << c.name;
        scene.app->Step(1);
        const int played = scene.Director()->PlayedConsequences();
        scene.Controller()->EnqueueCause(record.causes[c.cut]);
        ASSERT_TRUE(scene.app->StepUntil(
            [&] {
                return scene.Director()->PlayedConsequences() > played &&
                       scene.Controller()->PendingConsequences() == 0;
            },
            20, "the move to play"))
            << c.name;
        scene.app->Step(1);
        ASSERT_TRUE(OnlyThePassLeft(scene.Controller()->Rulebook()->GetReadonlySnapshot())) << c.name;
        ExpectPanels(*scene.Director()->Views(), 0, seats, c.raised, c.name);
        scene.app->Screenshot(QStringLiteral("lit-%1-%2x%3")
                                  .arg(c.name)
                                  .arg(c.window.width())
                                  .arg(c.window.height())
                                  .replace(' ', '-'));
    }
}

}  // namespace
}  // namespace Tav::Testing
