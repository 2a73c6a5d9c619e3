// The worker hand-off: one search at a time, none outliving its scene, and no result applied to a
// position other than the one it was planned for.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "MatchRig.h"
#include "RulesFixture.h"
#include "match/TurnDispatcher.h"

namespace Tav::Match::Testing {
namespace {

using Rules::PlayerType;

const Rules::TavRulesConfig kConfig = Rules::TavRulesConfig::Make(9, 2, 1, 0, 12, 0, 0);
constexpr int kFrames = 20000;

// Holds every search at its first step until released, or until it is told to stop.
struct Gate {
    std::atomic<bool> open{false};
    std::atomic<int> waiting{0};
    RandomTurnPlanner::StepHook Hook() {
        return [this](std::stop_token stop) {
            ++waiting;
            while (!open.load() && !stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            --waiting;
        };
    }
};

TEST(TurnDispatcher, RunsOneSearchAtATimeAndHandsItsResultOverOnce) {
    Gate gate;
    RandomTurnPlanner::Counters counters;
    RandomTurnPlanner planner(&counters, gate.Hook());
    planner.Init(MatchRig::Game(kConfig, {PlayerType::Human, PlayerType::AI_EASY}));
    const auto rules = Rules::Testing::Deal(kConfig);
    TurnDispatcher dispatcher;
    ASSERT_TRUE(dispatcher.Run(planner, *rules, 1, {1, 0, 1}));
    EXPECT_FALSE(dispatcher.Run(planner, *rules, 1, {1, 0, 1})) << "a second search while one runs";
    EXPECT_TRUE(dispatcher.IsBusy());
    EXPECT_FALSE(dispatcher.HasResult());

    gate.open = true;
    while (!dispatcher.HasResult()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(dispatcher.Run(planner, *rules, 1, {1, 0, 1})) << "a result not yet taken";
    const auto result = dispatcher.TakeResult();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->ticket, (TurnDispatcher::Ticket{1, 0, 1}));
    EXPECT_FALSE(result->causes.empty());
    EXPECT_FALSE(dispatcher.TakeResult().has_value());
    EXPECT_FALSE(dispatcher.IsBusy());
    EXPECT_EQ(counters.searches.load(), 1);
    // The worker planned on its own copy: the live match has not moved.
    EXPECT_TRUE(rules->GetReadonlySnapshot().SamePosition(*Rules::Testing::Deal(kConfig)->CreateSnapshot()));
}

TEST(TurnDispatcher, LeavingTheSceneStopsTheSearchAndAppliesNothing) {
    Gate gate;
    MatchRig rig;
    rig.stepHook = gate.Hook();
    rig.Open(MatchRig::Game(kConfig, {PlayerType::Human, PlayerType::AI_EASY}));
    rig.controller->TriggerGameStart();
    ASSERT_TRUE(rig.StepUntil([&] { return gate.waiting.load() == 1; }, kFrames));
    EXPECT_TRUE(rig.controller->IsThinking());

    rig.controller->Menu();
    EXPECT_FALSE(rig.controller->IsThinking());
    EXPECT_EQ(rig.counters.stopped.load(), 1);
    EXPECT_EQ(rig.menuLoads, 1);
    rig.StepFrames(30);
    EXPECT_TRUE(rig.data->saveList.empty());
}

TEST(TurnDispatcher, ASceneDestroyedMidSearchEndsTheSearch) {
    Gate gate;
    MatchRig rig;
    rig.stepHook = gate.Hook();
    rig.Open(MatchRig::Game(kConfig, {PlayerType::Human, PlayerType::AI_EASY}));
    rig.controller->TriggerGameStart();
    ASSERT_TRUE(rig.StepUntil([&] { return gate.waiting.load() == 1; }, kFrames));
    // The worker must be gone with the controller: it never reads a match that no longer exists.
    rig.controller.reset();
    EXPECT_EQ(rig.counters.stopped.load(), 1);
    EXPECT_EQ(gate.waiting.load(), 0);
}

TEST(TurnDispatcher, AResultForAnEarlierPositionIsDroppedAndTheTurnPlannedAgain) {
    Gate gate;
    MatchRig rig;
    rig.stepHook = gate.Hook();
    rig.Open(MatchRig::Game(kConfig, {PlayerType::Human, PlayerType::AI_EASY}));
    rig.controller->TriggerGameStart();
    ASSERT_TRUE(rig.StepUntil([&] { return gate.waiting.load() == 1; }, kFrames));

    // While the search runs the match moves on: a cause of the computer seat arrives from
    // elsewhere, as a received list would bring it.
    const auto legal = Rules::Testing::LegalCauses(*rig.controller->Rulebook());
    rig.controller->EnqueueCause(legal.front());
    ASSERT_EQ(rig.data->saveList.size(), 1u);
    gate.open = true;

    ASSERT_TRUE(rig.StepUntil([&] { return rig.Live().ActivePlayer() == 0; }, kFrames));
    EXPECT_EQ(rig.counters.searches.load(), 2);
    EXPECT_EQ(rig.view.Count(Rules::ConsequenceId::InvalidCause), 0) << "the stale plan was applied";
    EXPECT_EQ(rig.counters.mostAtOnce.load(), 1);
    // The file replays to the live match: only causes planned from the position they were played in.
    EXPECT_TRUE(StatesAlong(kConfig, rig.data->saveList).back()->SamePosition(rig.Live()));
}

}  // namespace
}  // namespace Tav::Match::Testing
