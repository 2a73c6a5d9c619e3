// A saved match reopens in whatever phase it was cut, looks as it did, and plays on.
#include "FlowFixture.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/TapArea.h"
#include "presentation/director/MatchPreview.h"

namespace Tav::Testing {
namespace {

using Rules::CauseId;

// Spirit of Wind with a dragon, and the stronger computers that use it: its steps leave many cuts
// in the middle of a spirit.
Rules::GameInstance SpiritGame() {
    return ComputerGame(
        Rules::TavRulesConfig::Make(21, 3, -1, 0, 5, 8, 4),
        {Rules::PlayerType::AI_EASY, Rules::PlayerType::AI_MEDIUM, Rules::PlayerType::AI_HARD});
}

bool MidSpirit(const Rules::TavMatchState& state) {
    return state.IsPossible(CauseId::SpiritStep) || state.IsPossible(CauseId::SpiritEffect);
}

struct Phase {
    const char* name;
    bool (*holds)(const Rules::TavMatchState& state);
};
const Phase kPhases[] = {
    {"between the picks",
     [](const Rules::TavMatchState& s) { return s.IsPossible(CauseId::PairPickClosure); }},
    {"placing", [](const Rules::TavMatchState& s) { return s.IsPossible(CauseId::TilePlaced); }},
    {"consolidating", [](const Rules::TavMatchState& s) { return s.IsPossible(CauseId::QuitConsolidation); }},
    {"mid-spirit", MidSpirit},
};

// The first cut in the last third of the match (short to play out) where the phase holds for `seat`,
// or any seat when it is -1.
std::size_t CutWhere(const PlayedRecord& record, const Phase& phase, int seat = -1) {
    for (std::size_t count = record.causes.size() * 2 / 3; count < record.causes.size(); ++count) {
        const auto& state = *record.states[count];
        if (phase.holds(state) && (seat < 0 || state.ActivePlayer() == seat)) {
            return count;
        }
    }
    for (std::size_t count = 1; count < record.causes.size(); ++count) {
        const auto& state = *record.states[count];
        if (phase.holds(state) && (seat < 0 || state.ActivePlayer() == seat)) {
            return count;
        }
    }
    return 0;
}

TEST(ReloadTest, AComputerMatchResumedInEveryPhasePlaysToItsEnd) {
    const auto game = SpiritGame();
    const auto record = PlayRecord(game);
    for (const auto& phase : kPhases) {
        const std::size_t cut = CutWhere(record, phase);
        ASSERT_GT(cut, 0u) << "no cut " << phase.name;
        FlowScene scene;
        auto resumed = game;
        resumed.savePath = scene.WriteSave(record, cut, resumed).toStdString();
        scene.Open(resumed, cut % 2 == 0 ? QSize{720, 1280} : QSize{1024, 768});
        scene.app->Runtime().GetClock().SetTimeScale(4);
        ASSERT_TRUE(scene.Start()) << phase.name;
        ASSERT_TRUE(scene.PlayToEnd(600)) << phase.name;
        ASSERT_TRUE(scene.app->StepUntil([&] { return !scene.awards.empty(); }, 10, "the end")) << phase.name;
        EXPECT_EQ(scene.awards.size(), 1u) << phase.name;
    }
}

// A person resumed with tiles to place finds them waiting with their ghosts, ready for a tap, and
// not a second time on the castle's picked slots; one resumed inside a spirit is handed the input,
// not left without a move.
TEST(ReloadTest, APersonResumedMidTurnCanMoveOn) {
    auto game = SpiritGame();
    game.playerInstanceList[0].playerType = Rules::PlayerType::Human;
    const auto record = PlayRecord(game);
    struct Case {
        Phase phase;
        QSize window;
    };
    for (const auto& [phase, window] :
         {Case{kPhases[1], {390, 844}}, Case{kPhases[1], {1024, 768}}, Case{kPhases[3], {390, 844}}}) {
        const std::size_t cut = CutWhere(record, phase, 0);
        ASSERT_GT(cut, 0u) << "no cut " << phase.name;
        FlowScene scene;
        auto resumed = game;
        resumed.savePath = scene.WriteSave(record, cut, resumed).toStdString();
        scene.Open(resumed, window);
        ASSERT_TRUE(scene.Start()) << phase.name;
        ASSERT_TRUE(scene.app->StepUntil([&] { return scene.Director()->PlayedConsequences() >= 1; }, 10,
                                         "the rebuild to finish"))
            << phase.name;
        scene.app->Step(0.5);
        EXPECT_TRUE(scene.Director()->Input().IsArmed()) << phase.name;
        // The seat that began the match keeps the dealer token, whoever moves now.
        const auto& state = *record.states[cut];
        const int dealer = state.GetStartingPlayer(state.MatchStateConfig().randomSeed);
        auto& views = *scene.Director()->Views();
        for (int seat = 0; seat < state.PlayerCount(); ++seat) {
            // On the ring in portrait, on the seat's panel in landscape.
            auto* holder =
                views.IsLandscape() ? views.Boards().Panel(seat)->Item() : views.TurnOrder().Slot(seat);
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(holder->property("isDealer").toBool(), seat == dealer) << "seat " << seat;
        }
        scene.app->Screenshot(QStringLiteral("resumed-%1-%2x%3")
                                  .arg(phase.name)
                                  .arg(window.width())
                                  .arg(window.height())
                                  .replace(' ', '-'));
        if (record.states[cut]->IsPossible(CauseId::TilePlaced)) {
            for (int s = 0; s < 2; ++s) {
                auto* slot = views.Castle().PickedSlot(s);
                EXPECT_FALSE(slot && slot->IsActiveSelf()) << "picked slot " << s << " shows a waiting tile";
            }
            const auto& ghosts = views.Boards().Ghosts();
            EXPECT_FALSE(ghosts.empty()) << phase.name;
            for (const auto& ghost : ghosts) {
                if (auto* view = ghost.Get(); view && view->Button()) {
                    EXPECT_TRUE(view->Button()->IsInteractable()) << phase.name;
                }
            }
        }
    }
}

// Resumed at the start of a person's turn, the ring has that seat at its front, not the seat that
// began the match.
TEST(ReloadTest, TheRingFrontsTheSeatToMove) {
    auto game = SpiritGame();
    const auto probe = PlayRecord(game);
    const auto& dealt = *probe.states[1];
    const int dealer = dealt.GetStartingPlayer(dealt.MatchStateConfig().randomSeed);
    const int person = (dealer + 1) % dealt.PlayerCount();
    game.playerInstanceList[static_cast<std::size_t>(person)].playerType = Rules::PlayerType::Human;
    const auto record = PlayRecord(game);
    const Phase turnStart{"the turn's start",
                          [](const Rules::TavMatchState& s) { return s.IsPossible(CauseId::FirstTilePick); }};
    const std::size_t cut = CutWhere(record, turnStart, person);
    ASSERT_GT(cut, 0u);
    FlowScene scene;
    auto resumed = game;
    resumed.savePath = scene.WriteSave(record, cut, resumed).toStdString();
    scene.Open(resumed, {390, 844});
    ASSERT_TRUE(scene.Start());
    ASSERT_TRUE(scene.app->StepUntil([&] { return scene.Director()->PlayedConsequences() >= 1; }, 10,
                                     "the rebuild to finish"));
    scene.app->Step(0.5);
    auto& ring = scene.Director()->Views()->TurnOrder();
    EXPECT_EQ(ring.CurrentPlayer(), person);
    // The boards' page follows: a look at the boards starts at the seat to move.
    auto* strip = Platform::FindChild<Platform::Animator>(scene.Root(), "boardStripAnimator");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->CurrentState(), QStringLiteral("page%1").arg(person));
    for (int seat = 0; seat < dealt.PlayerCount(); ++seat) {
        auto* slot = ring.Slot(seat);
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(slot->parentItem(), nullptr);
        // The front slot is drawn above the others.
        EXPECT_EQ(slot->parentItem()->z() == 2, seat == person) << "seat " << seat;
    }
}

TEST(ReloadTest, AShrineOnSixTilesSurvivesTheRebuild) {
    auto app = OpenMatchScene(12, 2);
    auto& preview = PreviewOf(*app);
    Rules::TavMatchState state = preview.Rules().GetReadonlySnapshot();
    const Rules::CellIndex stack{2, 2, 0};
    ASSERT_TRUE(Rules::TavPlayer::IsCellInPlayerLayout(stack));
    for (int z = 0; z < 6; ++z) {
        state.MutablePlayer(0).SetCell(stack, Rules::Cell{Rules::TileId::Merchant1, {}, false, {}});
    }
    state.MutablePlayer(0).SetCell(stack, Rules::Cell::ShrineCell({}));
    preview.Boards().Clear();
    preview.Boards().ApplyPlayerBoardGraphic(state);
    EXPECT_NE(preview.Boards().TileAt(0, {2, 2, 5}), nullptr);
    EXPECT_NE(preview.Boards().TileAt(0, {2, 2, 6}), nullptr) << "the shrine on the sixth tile";
}

}  // namespace
}  // namespace Tav::Testing
