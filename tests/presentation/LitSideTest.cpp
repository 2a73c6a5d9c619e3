// Whose turn it is shows on the side that takes the seat's next move: the castle's glow while it
// picks, the raised edge of its own panel from its placements to its pass.
#include "FlowFixture.h"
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

// The person's panel is raised above every other, the castle unlit.
void ExpectPanelLit(Presentation::MatchViews& views, int person, int seats, const char* when) {
    EXPECT_EQ(CastleGlow(views), 0) << when;
    for (int seat = 0; seat < seats; ++seat) {
        if (seat != person) {
            EXPECT_GT(EdgeWidth(views, person), EdgeWidth(views, seat)) << when << ", seat " << seat;
        }
    }
}

// Only the pass left: the person's panel marks its turn, whether it got there by a placement, by
// a move that places nothing (here the Spirit of Wind's last step) or by resuming a save.
TEST(LitSideTest, WithOnlyThePassLeftThePersonsPanelMarksItsTurn) {
    auto game =
        ComputerGame(Rules::TavRulesConfig::Make(21, 3, -1, 0, 5, 8, 4),
                     {Rules::PlayerType::Human, Rules::PlayerType::AI_MEDIUM, Rules::PlayerType::AI_HARD});
    const auto record = PlayRecord(game);
    const int seats = game.config.playerCount;
    // The first cut where the person has only the pass left; and the first of its moves that lead
    // there, by a placement and without one.
    std::size_t resumed = 0;
    std::size_t placed = 0;
    std::size_t unplaced = 0;
    for (std::size_t count = 1; count < record.causes.size(); ++count) {
        const auto& state = *record.states[count];
        if (state.ActivePlayer() != 0 || !OnlyThePassLeft(state)) {
            continue;
        }
        const auto& cause = record.causes[count - 1];
        resumed = resumed ? resumed : count;
        if (cause.playerId != 0 || OnlyThePassLeft(*record.states[count - 1])) {
            continue;
        }
        auto& move = cause.causeId == CauseId::TilePlaced || cause.causeId == CauseId::ShrinePlaced
                         ? placed
                         : unplaced;
        move = move ? move : count - 1;
    }
    ASSERT_GT(resumed, 0u);
    ASSERT_GT(placed, 0u);
    ASSERT_GT(unplaced, 0u);
    struct Case {
        const char* name;
        std::size_t cut;
        bool playOne;  // the recorded move after the cut is made on screen
        QSize window;
    };
    for (const auto& c : {Case{"resumed", resumed, false, {1024, 768}},
                          Case{"resumed in portrait", resumed, false, {390, 844}},
                          Case{"after a placement", placed, true, {1024, 768}},
                          Case{"after a move that places nothing", unplaced, true, {1024, 768}}}) {
        FlowScene scene;
        auto saved = game;
        saved.savePath = scene.WriteSave(record, c.cut, saved).toStdString();
        scene.Open(saved, c.window);
        ASSERT_TRUE(scene.Start()) << c.name;
        ASSERT_TRUE(scene.app->StepUntil([&] { return scene.Director()->PlayedConsequences() >= 1; }, 10,
                                         "the rebuild to finish"))
            << c.name;
        scene.app->Step(1);
        if (c.playOne) {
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
        }
        ASSERT_TRUE(OnlyThePassLeft(scene.Controller()->Rulebook()->GetReadonlySnapshot())) << c.name;
        ExpectPanelLit(*scene.Director()->Views(), 0, seats, c.name);
        scene.app->Screenshot(QStringLiteral("lit-%1-%2x%3")
                                  .arg(c.name)
                                  .arg(c.window.width())
                                  .arg(c.window.height())
                                  .replace(' ', '-'));
    }
}

}  // namespace
}  // namespace Tav::Testing
