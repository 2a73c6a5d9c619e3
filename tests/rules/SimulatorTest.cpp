// The sandbox: batches tried on a private copy, forced back to the match they came from, and
// logged to the sandbox console rather than the match's own.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "RulesFixture.h"
#include "rules/Simulator.h"

namespace Tav::Rules::Testing {
namespace {

// Puts a console in place as the sandbox console for one test and gives the old one back.
class SandboxConsoleScope {
  public:
    explicit SandboxConsoleScope(std::shared_ptr<IRulebookConsole> console) : previous(SandboxConsole()) {
        SetSandboxConsole(std::move(console));
    }
    ~SandboxConsoleScope() { SetSandboxConsole(previous); }
    SandboxConsoleScope(const SandboxConsoleScope&) = delete;
    SandboxConsoleScope& operator=(const SandboxConsoleScope&) = delete;

  private:
    std::shared_ptr<IRulebookConsole> previous;
};

// A live match played out by drawn legal causes, the power's first. Before each of its causes
// the sandbox wanders off for a few causes of its own; forcing the live state brings it back
// whole, and the cause the match then plays gives the same answer in both.
TEST(Simulator, ForcingTheLiveStateUndoesAnyBatch) {
    // No power, then Elegance, Wind, Strength, Change and Cunning: powers whose steps span causes.
    for (const int spirit : {0, 2, 4, 16, 32, 512}) {
        SCOPED_TRACE("spirit " + std::to_string(spirit));
        auto live = Deal(Config(2, 12, spirit, 8, 40 + spirit));
        Simulator sandbox(*live);
        std::mt19937 random(static_cast<unsigned>(spirit) + 5U);
        int powerLeftBehind = 0;
        ConsequenceList consequences;
        for (int step = 0; step < 1500 && !live->GetReadonlySnapshot().IsOver(); ++step) {
            const auto liveBefore = live->CreateSnapshot();
            for (int wander = 0; wander < 3; ++wander) {
                const auto legal = LegalCauses(sandbox.Rulebook());
                if (legal.empty()) {
                    break;
                }
                auto cause = DrawPreferringThePower(legal, random);
                sandbox.SimulateCauseBatch({&cause, 1}, consequences);
            }
            ASSERT_TRUE(live->GetReadonlySnapshot().SamePosition(*liveBefore))
                << "the sandbox touched the match";
            if (!(sandbox.State().ActiveSpirit() == live->GetReadonlySnapshot().ActiveSpirit())) {
                ++powerLeftBehind;
            }
            sandbox.ForceState(live->GetReadonlySnapshot());
            ASSERT_TRUE(sandbox.State().SamePosition(live->GetReadonlySnapshot())) << "at cause " << step;

            const auto legal = LegalCauses(*live);
            ASSERT_FALSE(legal.empty());
            auto cause = DrawPreferringThePower(legal, random);
            auto tried = cause;
            sandbox.SimulateCauseBatch({&tried, 1}, consequences);
            EXPECT_EQ(Kinds(consequences), Kinds(Send(*live, cause))) << cause.ToString();
            ASSERT_TRUE(sandbox.State().SamePosition(live->GetReadonlySnapshot())) << cause.ToString();
        }
        EXPECT_TRUE(live->GetReadonlySnapshot().IsOver());
        if (spirit != 0) {
            EXPECT_GT(powerLeftBehind, 0) << "no batch ever left the power in another step";
        }
    }
}

TEST(Simulator, ARefusedCauseOrAnEmptyBatchChangesNothing) {
    auto live = Deal(Config(2, 12, 4, 0, 9, 0));
    Simulator sandbox(*live);
    const auto before = live->CreateSnapshot();

    // Seat 1 may not pass: seat 0 is to move, and no turn has begun.
    std::vector<GeneralCause> refused{Plain(1, CauseId::TurnPassed)};
    ConsequenceList consequences;
    const auto& state = sandbox.SimulateCauseBatch(refused, consequences);
    ASSERT_EQ(consequences.size(), 1u);
    EXPECT_EQ(consequences[0].consequenceId, ConsequenceId::InvalidCause);
    EXPECT_EQ(&state, &sandbox.State()) << "the sandbox's own state, not a copy";
    EXPECT_TRUE(state.SamePosition(*before));

    GeneralConsequence mark;
    mark.consequenceId = ConsequenceId::GameEnd;
    mark.playerId = 7;
    consequences.assign(1, mark);
    EXPECT_TRUE(sandbox.SimulateCauseBatch({}, consequences).SamePosition(*before));
    ASSERT_EQ(consequences.size(), 1u);
    EXPECT_EQ(consequences[0].consequenceId, ConsequenceId::GameEnd);
    EXPECT_EQ(consequences[0].playerId, 7);
}

// A refusal in the middle does not stop the batch, and only the last cause's answer is kept.
TEST(Simulator, ABatchGoesOnPastARefusalAndKeepsTheLastAnswer) {
    auto live = Deal(Config(2, 12, 0, 0, 21, 0));
    auto reference = live->CopyRulebook();
    auto first = LegalCauses(*reference).front();
    ASSERT_FALSE(ContainsInvalid(Send(*reference, first)));
    auto third = LegalCauses(*reference).front();
    const auto thirdAnswer = Send(*reference, third);
    ASSERT_FALSE(ContainsInvalid(thirdAnswer));

    const auto liveBefore = live->CreateSnapshot();
    Simulator sandbox(*live);
    std::vector<GeneralCause> batch{first, Plain(1, CauseId::TurnPassed), third};
    ConsequenceList consequences;
    const auto& state = sandbox.SimulateCauseBatch(batch, consequences);
    EXPECT_TRUE(state.SamePosition(reference->GetReadonlySnapshot()));
    EXPECT_EQ(Kinds(consequences), Kinds(thirdAnswer));
    EXPECT_TRUE(live->GetReadonlySnapshot().SamePosition(*liveBefore));
}

// A match that ends in the sandbox recaps the scores on the sandbox console; the match's own
// console hears nothing of it.
TEST(Simulator, ASimulatedMatchEndRecapsOnTheSandboxConsole) {
    std::string sandboxText;
    auto sandboxConsole = std::make_shared<TextFileLogger>(&sandboxText);
    sandboxConsole->SetEnabled(true);
    const SandboxConsoleScope scope(sandboxConsole);
    std::string ownText;
    TextFileLogger ownConsole(&ownText);
    ownConsole.SetEnabled(true);

    TavRules live(Config(2, 12, 0, 0, 3, 0), &ownConsole);
    live.Prepare();
    auto& state = live.State();
    state.lastRoundTriggered = true;
    state.activePlayer = 1;
    state.possibleCauses = {CauseId::TurnPassed};
    Simulator sandbox(live);
    std::vector<GeneralCause> pass{Plain(1, CauseId::TurnPassed)};
    ConsequenceList consequences;
    ASSERT_TRUE(sandbox.SimulateCauseBatch(pass, consequences).IsOver());
    ASSERT_EQ(Kinds(consequences).back(), ConsequenceId::GameEnd);

    EXPECT_NE(sandboxText.find("Player 0 Score recap\n"), std::string::npos) << sandboxText;
    EXPECT_NE(sandboxText.find("Player 1 Score recap\n"), std::string::npos) << sandboxText;
    EXPECT_EQ(ownText, "");
}

}  // namespace
}  // namespace Tav::Rules::Testing
