// The manager's seat table and the hand-off of a search to another thread.
#include <thread>

#include "AITestSupport.h"
#include "ai/AIManager.h"

using namespace Tav::AI;
using namespace Tav::AI::Testing;
using Tav::Rules::PlayerType;

TEST(Manager, SeatsAndStatusTexts) {
    auto rules = Deal(Config(3, 13));
    AIManager manager;
    const std::vector<PlayerType> seats = {PlayerType::Human, PlayerType::AI_EASY, PlayerType::AI_HARD};
    manager.Init(*rules, seats, AIConfig::Default());
    EXPECT_FALSE(manager.IsAI(0));
    EXPECT_TRUE(manager.IsAI(1));
    EXPECT_TRUE(manager.IsAI(2));
    EXPECT_FALSE(manager.IsAI(3));
    EXPECT_EQ(manager.PlayerStatusText(0), "[0] --- PUNY HUMAN ---");
    EXPECT_EQ(manager.PlayerStatusText(3), "---");
    EXPECT_EQ(manager.GeneralStatusText(), "[AIManager]");
    EXPECT_THROW((void)manager.BeginTurn(0), std::logic_error);

    // A take-over lasts until the seat table is built again.
    const std::array<bool, 3> takeOver = {true, false, false};
    manager.ChangePlayerTypeAI(takeOver);
    EXPECT_TRUE(manager.IsAI(0));
    manager.Init(*rules, seats, AIConfig::Default());
    EXPECT_FALSE(manager.IsAI(0));
}

// The search runs on a worker while the main thread keeps reading the live match and
// the status texts, as the match controller's per-frame polling does.
TEST(Manager, WorkerPlansOnItsOwnCopy) {
    auto rules = Deal(Config(2, 12, 16, 64, 5));
    AIManager manager;
    const std::vector<PlayerType> seats = {PlayerType::AI_HARD, PlayerType::AI_MEDIUM};
    manager.Init(*rules, seats, AIConfig::Default());
    for (int turn = 0; turn < 6; ++turn) {
        const auto& live = rules->GetReadonlySnapshot();
        auto job = manager.BeginTurn(live.ActivePlayer());
        std::thread worker([job] { job->Run(); });
        int reads = 0;
        while (!job->IsDone()) {
            reads += live.Player(0).PlayerScore() + live.CentralBoard().TileCount();
            reads += static_cast<int>(manager.PlayerStatusText(live.ActivePlayer()).size() > 0);
            std::this_thread::yield();
        }
        worker.join();
        EXPECT_GE(reads, 0);
        for (auto cause : job->TakeResult()) {
            ASSERT_FALSE(Tav::Rules::ContainsInvalid(rules->CauseManager().CauseValidator(cause)));
        }
        manager.Init(*rules, seats, AIConfig::Default());
    }
}

// A seat plays its difficulty's personality: the configuration's overrides are kept
// but take no part in choosing it.
TEST(Manager, SeatsPlayTheirDifficultyWhateverTheOverrides) {
    auto rules = Deal(Config(2, 12));
    AIConfig config = AIConfig::Default();
    AIPersonalityOverride unplayable;  // no search depth: it could plan nothing
    unplayable.matchType = AIPersonalityOverride::MatchType::Spirit;
    unplayable.spiritType = Tav::Rules::SpiritType::None;
    ASSERT_TRUE(unplayable.CheckOverride(Tav::Rules::SpiritType::None, Tav::Rules::DragonType::None));
    config.personalityOverrides.push_back(unplayable);

    AIManager manager;
    const std::vector<PlayerType> seats = {PlayerType::AI_MEDIUM, PlayerType::AI_MEDIUM};
    manager.Init(*rules, seats, config);
    const int seat = rules->GetReadonlySnapshot().ActivePlayer();
    EXPECT_FALSE(manager.ChooseCauses(seat).empty());
    EXPECT_EQ(manager.PlayerStatusText(seat).rfind("[" + std::to_string(seat) + "] plan of", 0), 0u)
        << manager.PlayerStatusText(seat);
}
