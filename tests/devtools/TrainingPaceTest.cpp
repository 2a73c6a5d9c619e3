// The pace of a watched computer match: where it holds for a key, and what it writes.
#include <gtest/gtest.h>

#include "devtools/TrainingPace.h"

using namespace Tav::DevTools;

namespace {

struct Watch {
    explicit Watch(PaceSettings settings) : pace(settings, [this] { return clock; }) {}
    // Frames until the computer is let go (at most `frames`); how many it took, or -1.
    int FramesToAction(int seat = 1, int frames = 5) {
        for (int i = 1; i <= frames; ++i) {
            if (pace.Frame(seat, "thinking")) {
                return i;
            }
        }
        return -1;
    }
    double clock = 0.0;
    TrainingPace pace;
};

}  // namespace

TEST(TrainingPace, WhereItHoldsForAKey) {
    // With a whole match per key, one key at the start and never again.
    Watch match({PaceStep::EveryMatch, true, false});
    match.pace.WaitingForComputer();
    EXPECT_EQ(match.FramesToAction(), -1);
    EXPECT_EQ(match.pace.Status(), "waiting for key...");
    match.pace.PressKey();
    EXPECT_EQ(match.FramesToAction(), 2);  // one frame after the key
    for (int turn = 0; turn < 3; ++turn) {
        match.pace.TurnEnded();
        match.pace.WaitingForComputer();
        EXPECT_EQ(match.FramesToAction(), 1);
    }

    // A round per key: only a turn that ended with seat 0 to play holds.
    Watch round({PaceStep::EveryTurnCycle, true, false});
    round.pace.PressKey();
    round.pace.Frame(1, "");
    round.pace.TurnEnded();
    round.pace.WaitingForComputer();
    EXPECT_EQ(round.FramesToAction(1), 1);
    round.pace.TurnEnded();
    round.pace.WaitingForComputer();
    EXPECT_EQ(round.FramesToAction(0), -1);
    round.pace.PressKey();
    EXPECT_EQ(round.FramesToAction(0), 2);

    // Single steps: every action waits for its key; nothing to do shows the people's turn.
    Watch step({PaceStep::EveryStep, true, false});
    EXPECT_EQ(step.FramesToAction(), -1);
    EXPECT_EQ(step.pace.Status(), "Humans playing...");
    step.pace.WaitingForComputer();
    EXPECT_EQ(step.FramesToAction(), -1);
    step.pace.PressKey();
    EXPECT_EQ(step.FramesToAction(), 2);
    EXPECT_EQ(step.pace.Status(), "thinking");

    step.pace.GameEnded();
    EXPECT_FALSE(step.pace.Frame(0, ""));
    EXPECT_TRUE(step.pace.Ended());
    EXPECT_EQ(step.pace.Status(), "GAME ENDED");
    EXPECT_EQ(step.pace.TakeLines(), std::vector<std::string>{"GAME ENDED!"});
}

TEST(TrainingPace, TimingLines) {
    Watch watch({PaceStep::EveryMatch, false, true});
    watch.pace.WaitingForComputer();
    watch.clock = 1.5;
    ASSERT_EQ(watch.FramesToAction(), 1);
    // An action is timed from the one before it (here the start), not from its own start.
    EXPECT_EQ(watch.pace.TakeLines(), std::vector<std::string>{"Time to perform action: 1.5"});
    watch.clock = 4.0;
    watch.pace.TurnEnded();
    watch.pace.WaitingForComputer();
    watch.clock = 4.25;
    ASSERT_EQ(watch.FramesToAction(), 1);
    EXPECT_EQ(watch.pace.TakeLines(),
              (std::vector<std::string>{"Time to perform action: 2.75", "Time to perform whole turn: 4"}));
    watch.pace.WaitingForComputer();
    ASSERT_EQ(watch.FramesToAction(), 1);
    EXPECT_EQ(watch.pace.TakeLines(), std::vector<std::string>{"Time to perform action: 0"});
}
