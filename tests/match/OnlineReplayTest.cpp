// An online match opened again rebuilds silently up to the player's last pass, then plays what
// the other seats did since on screen, storing and sending none of it again.
#include <gtest/gtest.h>

#include <algorithm>

#include "MatchRig.h"
#include "rules/MatchText.h"

namespace Tav::Match::Testing {
namespace {

using Rules::CauseId;
using Rules::ConsequenceId;
using Rules::GeneralCause;
using Rules::PlayerType;

// Three seats, seat 0 first, so the turns go 0, 1, 2, 0, ...
const Rules::TavRulesConfig kMatch = Rules::TavRulesConfig::Make(33, 3, 0, 0, 0, 0, 0);

const std::vector<GeneralCause>& PlayedCauses() {
    static const std::vector<GeneralCause> causes = [] {
        MatchRig rig;
        rig.Open(MatchRig::ComputerGame(kMatch));
        EXPECT_TRUE(rig.PlayToEnd());
        return rig.data->saveList;
    }();
    return causes;
}

// The index of the `nth` pass (from 0) of `seat`.
std::size_t PassOf(int seat, int nth) {
    const auto& causes = PlayedCauses();
    for (std::size_t i = 0; i < causes.size(); ++i) {
        if (causes[i].playerId == seat && causes[i].causeId == CauseId::TurnPassed && nth-- == 0) {
            return i;
        }
    }
    ADD_FAILURE() << "seat " << seat << " passes too seldom";
    return 0;
}

struct ReopenCase {
    const char* name;
    int localSeat;
    // How many causes the server holds when the match opens again.
    std::size_t (*held)();
    bool replayOn;
    // How many of them are played on screen after the rebuild.
    std::size_t (*animated)();
};

std::size_t None() {
    return 0;
}
// Seat 0 passed, then seats 1 and 2 played a whole turn each: seat 0 is to move.
std::size_t AfterTwoOtherTurns() {
    return PassOf(2, 0) + 1;
}
std::size_t TwoOtherTurns() {
    return PassOf(2, 0) - PassOf(0, 0);
}
// Seat 0 has begun its second turn.
std::size_t InsideMySecondTurn() {
    return PassOf(2, 0) + 2;
}
// Seat 2 is about to play its first turn.
std::size_t BeforeMyFirstTurn() {
    return PassOf(1, 0) + 1;
}

class OnlineReopenTest : public ::testing::TestWithParam<ReopenCase> {};

TEST_P(OnlineReopenTest, ShowsTheOtherSeatsMovesSinceTheLastPass) {
    const auto& param = GetParam();
    const auto& all = PlayedCauses();
    const std::size_t held = param.held();
    const std::vector<GeneralCause> causes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(held));
    const auto states = StatesAlong(kMatch, causes);

    MatchRig rig;
    rig.computerPlayers = false;
    int sent = 0;
    rig.sendTurn = [&sent](const Rules::TavMatchState&, bool) { ++sent; };
    rig.data->Options().SetReplayEnabled(param.replayOn);
    std::vector<PlayerType> seats(3, PlayerType::Online);
    seats[static_cast<std::size_t>(param.localSeat)] = PlayerType::Human;
    auto game = MatchRig::Game(kMatch, seats);
    game.isOnline = true;
    game.savePath = "challenge-7";
    game.onlineCauses = Rules::MatchText::CausesToString(causes);
    game.activePlayer = states.back()->ActivePlayer();
    rig.Open(game);

    // The rules hold everything at once; the list is the server's, nothing goes back.
    ASSERT_TRUE(rig.Live().SamePosition(*states.back()));
    EXPECT_EQ(Rules::MatchText::CausesToString(rig.data->saveList), game.onlineCauses);
    EXPECT_TRUE(rig.view.played.empty()) << "played before the start was released";
    rig.controller->TriggerGameStart();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.controller->PendingConsequences() == 0; }, 2000));
    rig.StepFrames(10);
    EXPECT_EQ(sent, 0);
    EXPECT_TRUE(rig.view.problems.empty());
    EXPECT_EQ(rig.data->saveList.size(), held);

    // The rebuild shows the position just after the last pass; each later cause then plays in turn.
    const std::size_t animated = param.animated();
    ASSERT_FALSE(rig.view.played.empty());
    EXPECT_EQ(rig.view.played.front().id, ConsequenceId::Reload);
    EXPECT_TRUE(rig.view.played.front().snapshot->SamePosition(*states[held - animated]));
    std::vector<const Rules::TavMatchState*> shown;
    for (std::size_t i = 1; i < rig.view.played.size(); ++i) {
        const auto* snapshot = rig.view.played[i].snapshot.get();
        if (shown.empty() || shown.back() != snapshot) {
            shown.push_back(snapshot);
        }
        EXPECT_NE(rig.view.played[i].playerId, param.localSeat) << "the player's own move replayed";
    }
    ASSERT_EQ(shown.size(), animated);
    for (std::size_t k = 0; k < animated; ++k) {
        EXPECT_TRUE(shown[k]->SamePosition(*states[held - animated + k + 1])) << "replayed cause " << k;
    }
    EXPECT_EQ(rig.view.Count(ConsequenceId::InvalidCause), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reopen, OnlineReopenTest,
    ::testing::Values(ReopenCase{"TwoOtherTurnsAfterMyPass", 0, AfterTwoOtherTurns, true, TwoOtherTurns},
                      ReopenCase{"InsideMyOwnTurn", 0, InsideMySecondTurn, true, None},
                      ReopenCase{"NeverPassed", 2, BeforeMyFirstTurn, true, None},
                      ReopenCase{"ReplayOff", 0, AfterTwoOtherTurns, false, None}),
    [](const ::testing::TestParamInfo<ReopenCase>& test) { return std::string(test.param.name); });

// A finished match opens on its end: no order of play to dismiss, the last turn still shown.
TEST(OnlineReopen, FinishedMatchPlaysItsLastTurnAndEndWithoutWaiting) {
    const auto& all = PlayedCauses();
    MatchRig rig;
    rig.computerPlayers = false;
    auto game = MatchRig::Game(kMatch, {PlayerType::Human, PlayerType::Online, PlayerType::Online});
    game.isOnline = true;
    game.savePath = "challenge-8";
    game.onlineCauses = Rules::MatchText::CausesToString(all);
    game.activePlayer = StatesAlong(kMatch, all).back()->ActivePlayer();
    rig.Open(game);
    ASSERT_TRUE(rig.Live().IsOver());
    ASSERT_TRUE(rig.StepUntil([&] { return rig.view.Saw(ConsequenceId::GameEnd); }, 5000));
    EXPECT_EQ(rig.view.played.front().id, ConsequenceId::Reload);
    EXPECT_EQ(rig.view.Count(ConsequenceId::GameEnd), 1);
    EXPECT_GT(rig.view.played.size(), 2u) << "the other seats' last moves were not played";
}

// A local save is rebuilt whole, with no replay, whatever the option says.
TEST(OnlineReopen, LocalSaveIsNeverReplayed) {
    const auto& all = PlayedCauses();
    const std::size_t held = AfterTwoOtherTurns();
    const std::vector<GeneralCause> causes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(held));
    MatchRig rig;
    rig.computerPlayers = false;
    auto game = MatchRig::Game(kMatch, {PlayerType::Human, PlayerType::Human, PlayerType::Human});
    game.activePlayer = StatesAlong(kMatch, causes).back()->ActivePlayer();
    const QString path = rig.data->Saves().NewSavePath(QDateTime::currentDateTime());
    ASSERT_FALSE(rig.data->Saves().Write(path, Rules::MatchText::SaveString(game, causes)).has_value());
    game.savePath = path.toStdString();
    rig.Open(game);
    rig.controller->TriggerGameStart();
    rig.StepFrames(60);
    ASSERT_EQ(rig.view.played.size(), 1u);
    EXPECT_EQ(rig.view.played[0].id, ConsequenceId::Reload);
}

}  // namespace
}  // namespace Tav::Match::Testing
