// A computer seat always moves: a dragon or spirit value that is no flag plays as no power, and a
// planner that fails or plans nothing still leaves the seat a legal turn.
#include <gtest/gtest.h>

#include <stdexcept>

#include "MatchRig.h"
#include "match/AIPlanner.h"
#include "rules/MatchText.h"

namespace Tav::Match::Testing {
namespace {

using Rules::CauseId;
using Rules::ConsequenceId;

// A planner that breaks in the ways a planner can: it throws, or it returns nothing.
class BrokenPlanner final : public ITurnPlanner {
  public:
    explicit BrokenPlanner(bool fails) : throws(fails) {}
    void Init(const Rules::GameInstance& game) override { seats = game.playerInstanceList.size(); }
    bool IsAI(int seat) const override { return seat >= 0 && static_cast<std::size_t>(seat) < seats; }
    std::vector<Rules::GeneralCause> ChooseCauses(Rules::TavRules&, int, std::stop_token) override {
        if (throws) {
            throw std::runtime_error("no plan today");
        }
        return {};
    }

  private:
    bool throws;
    std::size_t seats = 0;
};

// Opens the saved-game text as the app does when the player resumes it.
void Resume(MatchRig& rig, const std::string& text) {
    const QString path = rig.data->Saves().NewSavePath(QDateTime::currentDateTime());
    ASSERT_FALSE(rig.data->Saves().Write(path, text).has_value());
    Rules::GameInstance game;
    Rules::MatchText::StringToConfig(text, game);
    game.savePath = path.toStdString();
    rig.Open(game);
    ASSERT_TRUE(rig.controller->HasRulebook());
    EXPECT_TRUE(rig.view.problems.empty());
}

int TurnsPassedBy(const MatchRig& rig, int seat) {
    int passes = 0;
    for (const auto& cause : rig.data->saveList) {
        passes += cause.causeId == CauseId::TurnPassed && cause.playerId == seat ? 1 : 0;
    }
    return passes;
}

TEST(ComputerSeat, BadDragonSaveResumesAndTheHardSeatMoves) {
    // A person on seat 0 and hard on seat 1, who starts; the dragon is two flags at once.
    MatchRig rig;
    rig.usePlanner = [] { return std::make_unique<AIPlanner>(); };
    Resume(rig, "0,3/Player#1,AI_NAME_HARD/0,-3/0,0/3/0/1/12345/2/12/0/-1$");
    rig.controller->TriggerGameStart();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.Live().ActivePlayer() == 0; }, 2000));
    EXPECT_EQ(TurnsPassedBy(rig, 1), 1);
    EXPECT_EQ(rig.view.Count(ConsequenceId::InvalidCause), 0);
}

TEST(ComputerSeat, MatchesWithValuesThatAreNoFlagPlayToTheEnd) {
    // Dragon 3 and spirit 3 (two flags each), and values beyond the ten flags.
    for (const char* header : {"2,2/A,B/0,0/0,0/3/0/0/77/2/12/0/-1$", "2,2/A,B/0,0/0,0/0/3/0/78/2/12/0/-1$",
                               "2,2/A,B/0,0/0,0/1024/-1/0/79/2/12/0/-1$"}) {
        SCOPED_TRACE(header);
        MatchRig rig;
        rig.usePlanner = [] { return std::make_unique<AIPlanner>(); };
        Resume(rig, header);
        ASSERT_TRUE(rig.PlayToEnd());
        EXPECT_GT(TurnsPassedBy(rig, 0), 5);
        EXPECT_GT(TurnsPassedBy(rig, 1), 5);
        EXPECT_EQ(rig.view.Count(ConsequenceId::InvalidCause), 0);
    }
}

TEST(ComputerSeat, SeatsWhosePlannerFailsStillPlayTheMatchOut) {
    for (const bool throws : {true, false}) {
        for (const bool thread : {true, false}) {
            SCOPED_TRACE(std::string(throws ? "throwing" : "empty") +
                         (thread ? ", worker" : ", main thread"));
            MatchSettings settings;
            settings.threadActive = thread;
            MatchRig rig(settings);
            rig.usePlanner = [throws] { return std::make_unique<BrokenPlanner>(throws); };
            rig.Open(MatchRig::ComputerGame(Rules::TavRulesConfig::Make(31, 2, 0, 0, 12, 16, 4)));
            ASSERT_TRUE(rig.PlayToEnd());
            EXPECT_GT(TurnsPassedBy(rig, 0), 5);
            EXPECT_GT(TurnsPassedBy(rig, 1), 5);
            EXPECT_EQ(rig.view.Count(ConsequenceId::InvalidCause), 0);
        }
    }
}

}  // namespace
}  // namespace Tav::Match::Testing
