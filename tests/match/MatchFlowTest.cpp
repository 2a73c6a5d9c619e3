// Whole matches through both queues: the rules run ahead, the view paces, computer seats move
// after the consequence that hands them the turn, and every valid cause is saved at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "MatchRig.h"
#include "RulesFixture.h"
#include "match/AIPlanner.h"
#include "rules/MatchText.h"
#include "rules/Simulator.h"

namespace Tav::Match::Testing {
namespace {

using Rules::CauseId;
using Rules::ConsequenceId;
using Rules::PlayerType;

struct MatchCase {
    int players;
    int layout;
    int spirit;
    int dragon;
    int seed;
};

class ComputerMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ComputerMatch, FinishesThroughBothQueuesAndIsSavedAsPlayed) {
    const auto& param = GetParam();
    MatchRig rig;
    const auto config = Rules::TavRulesConfig::Make(param.seed, param.players, -1, 0, param.layout,
                                                    param.dragon, param.spirit);
    rig.Open(MatchRig::ComputerGame(config));
    ASSERT_TRUE(rig.PlayToEnd()) << "stalled after " << rig.data->saveList.size() << " causes";

    const auto& played = rig.view.played;
    EXPECT_EQ(played.front().id, ConsequenceId::Startgame);
    EXPECT_EQ(played.back().id, ConsequenceId::GameEnd);
    EXPECT_EQ(rig.view.Count(ConsequenceId::InvalidCause), 0);
    EXPECT_EQ(rig.controller->PendingConsequences(), 0u);
    EXPECT_TRUE(rig.Live().IsOver());
    EXPECT_TRUE(played.back().snapshot->SamePosition(rig.Live()));
    // The consequences of one cause share one snapshot: as many snapshots as causes.
    std::set<const Rules::TavMatchState*> snapshots;
    for (std::size_t i = 1; i < played.size(); ++i) {
        snapshots.insert(played[i].snapshot.get());
    }
    EXPECT_EQ(snapshots.size(), rig.data->saveList.size());
    EXPECT_GT(played.size(), rig.data->saveList.size() + 1);
    // Every seat had turns, and no two searches ever overlapped.
    EXPECT_GE(rig.view.Count(ConsequenceId::TurnPassed), param.players);
    EXPECT_EQ(rig.counters.mostAtOnce.load(), 1);

    // The file holds exactly what was played, and rebuilds the same end.
    const auto files = rig.SaveFiles();
    ASSERT_EQ(files.size(), 1);
    const auto text = rig.FileText(files[0]);
    EXPECT_EQ(text, rig.data->GetSaveString());
    const auto stored = Rules::MatchText::StringToCauses(text);
    EXPECT_EQ(stored.size(), rig.data->saveList.size());
    EXPECT_TRUE(StatesAlong(config, stored).back()->SamePosition(rig.Live()));
    // The seats' scores in the record follow the rules.
    for (int seat = 0; seat < param.players; ++seat) {
        EXPECT_EQ(rig.data->CurrentGame().playerInstanceList[static_cast<std::size_t>(seat)].playerScore,
                  rig.Live().Player(seat).PlayerScore());
    }
}

INSTANTIATE_TEST_SUITE_P(Seats, ComputerMatch,
                         ::testing::Values(MatchCase{2, 12, 0, 0, 11}, MatchCase{3, 5, 4, 8, 12},
                                           MatchCase{4, 9, 1, 64, 13}, MatchCase{2, 3, 32, 2, 14}),
                         [](const ::testing::TestParamInfo<MatchCase>& test) {
                             return std::to_string(test.param.players) + "Seats" + std::to_string(test.index);
                         });

TEST(MatchFlow, ConsequencesOfOneCauseShareOneSnapshotAndWaitForTheView) {
    MatchRig rig;
    rig.computerPlayers = false;
    const auto config = Rules::TavRulesConfig::Make(5, 2, 0, 0, 12, 0, 0);
    rig.Open(MatchRig::Game(config, {PlayerType::Human, PlayerType::Human}));
    rig.controller->TriggerGameStart();
    rig.controller->TriggerGameStart();  // a second tap releases nothing more
    rig.StepFrames(10);
    ASSERT_EQ(rig.view.played.size(), 1u);

    // A whole turn at once, as a received list would come: the rules take it all now, the view
    // plays one consequence at a time.
    rig.view.holdClearance = true;
    auto rules = rig.controller->Rulebook()->CopyRulebook();
    std::vector<Rules::GeneralCause> causes;
    while (causes.empty() || causes.back().causeId != CauseId::TurnPassed) {
        auto legal = Rules::Testing::LegalCauses(*rules);
        ASSERT_FALSE(legal.empty());
        causes.push_back(legal.back());
        (void)Rules::Testing::Send(*rules, legal.back());
    }
    for (const auto& cause : causes) {
        rig.controller->EnqueueCause(cause);
    }
    EXPECT_EQ(rig.data->saveList.size(), causes.size());
    EXPECT_EQ(rig.Live().ActivePlayer(), 1);
    rig.StepFrames(10);
    // The first consequence went straight to the waiting view; the rest wait for it.
    EXPECT_EQ(rig.view.played.size(), 2u) << "the gate opened without the view";

    rig.view.holdClearance = false;
    rig.controller->GiveConsequenceClearance();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.controller->PendingConsequences() == 0; }, 1000));
    rig.StepFrames(10);
    const auto& played = rig.view.played;
    EXPECT_EQ(played.back().id, ConsequenceId::TurnPassed);
    EXPECT_EQ(played.size(), causes.size() + 1);
    EXPECT_TRUE(played.back().snapshot->SamePosition(rig.Live()));
}

TEST(MatchFlow, ComputerSeatThatStartsWaitsForTheStartToBePlayed) {
    MatchRig rig;
    const auto config = Rules::TavRulesConfig::Make(8, 2, 1, 0, 12, 0, 0);
    rig.Open(MatchRig::Game(config, {PlayerType::Human, PlayerType::AI_EASY}));
    rig.StepFrames(30);
    EXPECT_TRUE(rig.data->saveList.empty());
    EXPECT_EQ(rig.counters.searches.load(), 0);

    rig.controller->TriggerGameStart();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.Live().ActivePlayer() == 0; }, 20000));
    EXPECT_EQ(rig.counters.searches.load(), 1);
    EXPECT_TRUE(rig.controller->IsLocalPlayerActive());
    EXPECT_FALSE(rig.controller->IsActivePlayerIA());
    // The human seat is never planned for: nothing more happens until a person moves.
    rig.StepFrames(200);
    EXPECT_EQ(rig.counters.searches.load(), 1);
}

TEST(MatchFlow, SceneSettingsStopComputerTurnsOrStoring) {
    const auto config = Rules::TavRulesConfig::Make(8, 2, 1, 0, 12, 0, 0);
    {
        // Without automatic computer turns a computer seat waits for ever.
        MatchSettings settings;
        settings.autoInvokeAI = false;
        MatchRig rig(settings);
        rig.Open(MatchRig::Game(config, {PlayerType::Human, PlayerType::AI_EASY}));
        rig.controller->TriggerGameStart();
        rig.StepFrames(120);
        EXPECT_EQ(rig.counters.searches.load(), 0);
        EXPECT_TRUE(rig.controller->IsActivePlayerIA());
    }
    {
        // A batch of several matches stores and saves nothing, and its matches still finish.
        MatchSettings settings;
        settings.nGames = 2;
        MatchRig rig(settings);
        rig.Open(MatchRig::ComputerGame(config));
        ASSERT_TRUE(rig.PlayToEnd());
        EXPECT_TRUE(rig.data->saveList.empty());
        EXPECT_TRUE(rig.SaveFiles().isEmpty());
    }
}

// Each scene start puts a new sandbox console in place, apart from the rules' own console; a
// scene that makes no consoles leaves the last one there.
TEST(MatchFlow, SceneStartPutsTheSandboxConsoleInPlace) {
    const auto config = Rules::TavRulesConfig::Make(5, 2, 0, 0, 12, 0, 0);
    auto open = [&](MatchSettings settings) {
        auto rig = std::make_unique<MatchRig>(settings);
        rig->computerPlayers = false;
        rig->Open(MatchRig::Game(config, {PlayerType::Human, PlayerType::Human}));
        return rig;
    };
    std::shared_ptr<Rules::IRulebookConsole> first;
    {
        const auto rig = open({});
        first = Rules::SandboxConsole();
        ASSERT_NE(first, nullptr);
        const Rules::Simulator sandbox(*rig->controller->Rulebook());
        EXPECT_EQ(sandbox.Rulebook().Logger(), first.get());
        EXPECT_NE(rig->controller->Rulebook()->Logger(), nullptr);
        EXPECT_NE(rig->controller->Rulebook()->Logger(), first.get());
    }
    // One scene at a time, as in the app: each has the app's one clock.
    std::shared_ptr<Rules::IRulebookConsole> replaced;
    {
        MatchSettings engineConsole;
        engineConsole.loggingInterface = LoggingInterface::EngineConsole;
        const auto second = open(engineConsole);
        replaced = Rules::SandboxConsole();
        EXPECT_NE(replaced, first);
    }
    MatchSettings none;
    none.loggingInterface = LoggingInterface::Both;
    const auto third = open(none);
    EXPECT_EQ(Rules::SandboxConsole(), replaced);
}

TEST(MatchFlow, RefusedCauseIsShownButNeitherStoredNorSaved) {
    MatchRig rig;
    rig.computerPlayers = false;
    const auto config = Rules::TavRulesConfig::Make(5, 2, 0, 0, 12, 0, 0);
    rig.Open(MatchRig::Game(config, {PlayerType::Human, PlayerType::Human}));
    rig.controller->TriggerGameStart();
    rig.StepFrames(10);

    rig.controller->EnqueueCause(Rules::GeneralCause::Plain(1, CauseId::TurnPassed, {0}));
    rig.StepFrames(10);
    EXPECT_EQ(rig.view.played.back().id, ConsequenceId::InvalidCause);
    EXPECT_TRUE(rig.data->saveList.empty());
    EXPECT_TRUE(rig.SaveFiles().isEmpty());

    auto legal = Rules::Testing::LegalCauses(*rig.controller->Rulebook());
    rig.controller->EnqueueCause(legal.front());
    ASSERT_EQ(rig.SaveFiles().size(), 1);
    EXPECT_EQ(rig.FileText(rig.SaveFiles()[0]), rig.data->GetSaveString());
}

TEST(MatchFlow, OnlineCausesOfThisDeviceAreSentAndReceivedListsApplyOnlyWhatIsNew) {
    MatchRig rig;
    rig.computerPlayers = false;
    std::vector<bool> sent;  // whether each send ended a turn
    rig.sendTurn = [&sent](const Rules::TavMatchState&, bool isTurnEnd) { sent.push_back(isTurnEnd); };
    const auto config = Rules::TavRulesConfig::Make(5, 2, 0, 0, 12, 0, 0);
    auto game = MatchRig::Game(config, {PlayerType::Human, PlayerType::Online});
    game.isOnline = true;
    game.savePath = "5f3a9c0e2b7d41";
    rig.Open(game);  // the challenge fetch is not made here: start the match as its reply would
    rig.controller->StartMatch();
    rig.controller->TriggerGameStart();

    // Seat 0 plays a turn here; seat 1's turn arrives as the backend's whole list.
    auto rules = Rules::Testing::Deal(config);
    std::vector<Rules::GeneralCause> causes;
    auto playTurn = [&] {
        do {
            causes.push_back(Rules::Testing::LegalCauses(*rules).back());
            (void)Rules::Testing::Send(*rules, causes.back());
        } while (causes.back().causeId != CauseId::TurnPassed);
    };
    playTurn();
    for (const auto& cause : causes) {
        rig.controller->EnqueueCause(cause);
    }
    ASSERT_EQ(sent.size(), causes.size());
    EXPECT_TRUE(sent.back());
    EXPECT_EQ(std::count(sent.begin(), sent.end(), true), 1);

    const std::size_t mine = causes.size();
    playTurn();
    const auto list = Rules::MatchText::CausesToString(causes);
    EXPECT_EQ(rig.controller->EnqueueCause(list)->causeId, CauseId::TurnPassed);
    EXPECT_EQ(rig.data->saveList.size(), causes.size());
    (void)rig.controller->EnqueueCause(list);  // the same list again adds nothing
    EXPECT_EQ(rig.data->saveList.size(), causes.size());
    EXPECT_EQ(sent.size(), mine) << "another seat's causes were sent back";
    EXPECT_TRUE(rig.Live().SamePosition(rules->GetReadonlySnapshot()));
    EXPECT_TRUE(rig.SaveFiles().isEmpty()) << "an online match is kept by the backend, not saved here";
}

class GameComputerMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(GameComputerMatch, TheGamesComputerPlayersFinishAMatch) {
    const auto& param = GetParam();
    MatchRig rig;
    rig.usePlanner = [] { return std::make_unique<AIPlanner>(); };
    const auto config = Rules::TavRulesConfig::Make(param.seed, param.players, -1, 0, param.layout,
                                                    param.dragon, param.spirit);
    rig.Open(MatchRig::ComputerGame(config));
    ASSERT_TRUE(rig.PlayToEnd()) << "stalled after " << rig.data->saveList.size() << " causes";
    EXPECT_EQ(rig.view.Count(ConsequenceId::InvalidCause), 0);
    EXPECT_TRUE(StatesAlong(config, rig.data->saveList).back()->SamePosition(rig.Live()));
}

INSTANTIATE_TEST_SUITE_P(Seats, GameComputerMatch,
                         ::testing::Values(MatchCase{2, 12, 1, 4, 31}, MatchCase{3, 5, 8, 16, 32},
                                           MatchCase{4, 9, 256, 1, 33}),
                         [](const ::testing::TestParamInfo<MatchCase>& test) {
                             return std::to_string(test.param.players) + "Seats";
                         });

}  // namespace
}  // namespace Tav::Match::Testing
