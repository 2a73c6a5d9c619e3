/*
 * Checks the ring of seat avatars that shows the turn order, from its resting places through a
 * passed turn to choosing a seat's board and returning to the castle. Positions lie on a closed
 * path from 0 to 1 whose two ends are both the front, so a seat can arrive there from either side.
 * Choosing a seat first moves the avatars and then puts the strip in board mode; returning undoes
 * both and gives taps back after a rest. The tests start a move, step the app part of the way,
 * check the state in between and then check the end.
 */
#include <gtest/gtest.h>

#include "MatchSceneFixture.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/TapArea.h"

namespace Tav::Testing {
namespace {

using BoardView::TavTurnOrderManager;

TEST(TurnOrderTest, RingPositionsBySeatCount) {
    // Rows are for 2, 3 and 4 seats, columns for the steps behind the seat to move. The zeros that
    // fill up the shorter rows are not read, as k stays below n.
    const double expected[3][4] = {{1, 0.8, 0, 0}, {1, 0.8, 0.2, 0}, {1, 0.8, 0.6, 0.2}};
    for (int n = 2; n <= 4; ++n) {
        for (int k = 0; k < n; ++k) {
            EXPECT_DOUBLE_EQ(TavTurnOrderManager::RingPosition(n, k), expected[n - 2][k]) << n << " " << k;
        }
    }
}

// The match's spirit is pinned to every seat's avatar: on the turn order's ring in portrait, on the
// board panels in landscape; a match without a spirit shows no badge.
TEST(TurnOrderTest, EveryAvatarCarriesTheMatchsSpiritBadge) {
    for (const QSize window : {QSize{1080, 1920}, QSize{1920, 1080}}) {
        for (const bool spirit : {true, false}) {
            // The spirit is set in the match's configuration through this callback, so every
            // combination of window and spirit needs a scene of its own.
            auto app = OpenMatchScene(14, 3, window, [spirit](Rules::TavRulesConfig& config) {
                config.availableSpirit =
                    static_cast<std::int32_t>(spirit ? Rules::SpiritType::Wind : Rules::SpiritType::None);
            });
            auto& preview = PreviewOf(*app);
            const bool portrait = window.height() > window.width();
            for (int seat = 0; seat < 3; ++seat) {
                // The two layouts keep their avatars in different places, but both have a
                // spiritImage inside, so the check below is shared.
                QQuickItem* avatar =
                    portrait ? preview.TurnOrder().Slot(seat) : preview.Boards().Panel(seat)->Item();
                ASSERT_NE(avatar, nullptr);
                const QString badge =
                    Platform::FindItem(avatar, "spiritImage")->property("source").toString();
                // The badge's source must be empty exactly when the match has no spirit.
                EXPECT_EQ(badge.isEmpty(), !spirit)
                    << window.width() << " seat " << seat << " " << badge.toStdString();
            }
        }
    }
}

TEST(TurnOrderTest, APassedTurnTurnsTheRingAndTheSeatToMoveComesToTheFront) {
    auto app = OpenMatchScene(14, 4);
    auto& ring = PreviewOf(*app).TurnOrder();
    const int first = ring.CurrentPlayer();
    EXPECT_DOUBLE_EQ(ring.PositionOf(first), 0) << "the front is stored as the ring's start";
    EXPECT_DOUBLE_EQ(ring.Slot(first)->parentItem()->scale(), TavTurnOrderManager::kActivePlayerScale);
    const int next = (first + 1) % 4;
    // With four seats the places are 0, 0.8, 0.6 and 0.2, so the next seat to move waits at 0.8.
    EXPECT_DOUBLE_EQ(ring.PositionOf(next), 0.8);
    auto rotation = app->Runtime().GetScheduler().Start(nullptr, ring.RotateAvatar(true, next));
    app->Step(0.3);
    // The next seat climbs from 0.8 towards 1, the same point as 0, and so reads above 0.8 until
    // it arrives and is stored as 0.
    EXPECT_GT(ring.PositionOf(next), 0.8) << "the ring moves, it does not jump";
    ASSERT_TRUE(app->RunToEnd(rotation, 2));
    EXPECT_DOUBLE_EQ(ring.PositionOf(next), 0);
    EXPECT_DOUBLE_EQ(ring.PositionOf(first), 0.2) << "the seat that moved waits at the back";
    EXPECT_DOUBLE_EQ(ring.Slot(first)->parentItem()->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(ring.Slot(next)->parentItem()->scale(), TavTurnOrderManager::kActivePlayerScale);
    app->Screenshot("turn-order");
}

// One seat's place on the ring, kept so that the ring can be compared before and after a move.
struct RingPlace {
    double position;
    double scale;
};

std::vector<RingPlace> Ring(const TavTurnOrderManager& ring, int seats) {
    std::vector<RingPlace> places;
    for (int i = 0; i < seats; ++i) {
        // The ring scales the slot's parent item and not the slot itself, so the scale is read
        // there.
        places.push_back({ring.PositionOf(i), ring.Slot(i)->parentItem()->scale()});
    }
    return places;
}

// Compares as many seats as were recorded; the caller's text says at which moment a mismatch
// appeared.
void ExpectRing(const std::vector<RingPlace>& expected, const TavTurnOrderManager& ring, const char* when) {
    const auto now = Ring(ring, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(now[i].position, expected[i].position) << when << ", seat " << i;
        EXPECT_DOUBLE_EQ(now[i].scale, expected[i].scale) << when << ", seat " << i;
    }
}

// A chosen avatar takes the short way to the front: from 0.8 up to the path's end, from 0.2 down to
// its start, arriving at the stated time; only then does the strip turn to the boards.
TEST(TurnOrderTest, AChosenAvatarReachesTheFrontOnTimeAndThenTheStripShowsItsBoard) {
    struct Case {
        int ringIndex;
        bool upwards;
        QSize window;
    };
    // With four seats, ring index 1 stands at 0.8 and goes up, while index 3 stands at 0.2 and
    // goes down.
    for (const auto& c : {Case{1, true, {1080, 1920}}, Case{3, false, {390, 844}}}) {
        auto app = OpenMatchScene(14, 4, c.window);
        auto& ring = PreviewOf(*app).TurnOrder();
        auto* strip = app->Find("turnOrder");
        // Counts from the seat to move and wraps: if seat 2 is to move, index 3 gives (2 + 3) % 4
        // = seat 1.
        const int seat = (ring.CurrentPlayer() + c.ringIndex) % 4;
        const double from = ring.PositionOf(seat);
        ring.ChooseAvatar(seat);
        // The choice counts at once, before the avatar has travelled.
        EXPECT_EQ(ring.CurrentlyVisualized(), seat);
        app->Step(TavTurnOrderManager::kSelectSeconds / 2);
        const double midway = ring.PositionOf(seat);
        EXPECT_TRUE(c.upwards ? midway > from : midway < from) << c.ringIndex << ": " << midway;
        EXPECT_GT(ring.Slot(seat)->parentItem()->scale(), TavTurnOrderManager::kOtherPlayerScale);
        EXPECT_FALSE(ring.ReadyToSwipe()) << "no board mode while it travels";
        EXPECT_FALSE(strip->property("boardMode").toBool());
        app->Screenshot(QStringLiteral("choose-midway-%1").arg(c.ringIndex));
        // The second half plus 0.05 s of slack; an avatar that takes longer than kSelectSeconds
        // fails the checks below.
        app->Step(TavTurnOrderManager::kSelectSeconds / 2 + 0.05);
        EXPECT_FALSE(ring.IsChoosing());
        EXPECT_TRUE(ring.ReadyToSwipe());
        EXPECT_TRUE(strip->property("boardMode").toBool());
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(ring.PositionOf(i), 0) << "every avatar stands at the front, seat " << i;
        }
        EXPECT_DOUBLE_EQ(ring.Slot(seat)->parentItem()->scale(), 1.0);
        // Board mode comes first and the strip turns to the seat after it, so shownSeat is waited
        // for and not read at once.
        ASSERT_TRUE(app->StepUntil([&] { return strip->property("shownSeat").toDouble() == seat; }, 1,
                                   "the strip on the chosen seat"));
        EXPECT_TRUE(
            app->StepUntil([&] { return ring.Slot(seat)->opacity() == 1.0; }, 0.5, "the chosen whole"));
        // This is the slot's own opacity; the ring's fading works on the parent item, as the
        // return test reads it.
        EXPECT_LT(ring.Slot((seat + 1) % 4)->opacity(), 1.0) << "the others stand dimmed beside it";
        app->Screenshot(QStringLiteral("choose-done-%1").arg(c.ringIndex));
    }
}

// Back to the castle the ring stands as it did before the choice, whether the choose move had ended
// or was cut short half-way; nothing of the cut move plays on afterwards.
TEST(TurnOrderTest, AReturnPutsTheRingBackAsItWasAlsoWhenItCutsAChoiceShort) {
    // One second stands for a finished choice and a third of kSelectSeconds for one cut short.
    for (const double chosenFor : {1.0, TavTurnOrderManager::kSelectSeconds / 3}) {
        auto app = OpenMatchScene(13, 3);
        auto& ring = PreviewOf(*app).TurnOrder();
        const auto before = Ring(ring, 3);
        // With three seats this is the last one on the ring, resting at 0.2.
        const int seat = (ring.CurrentPlayer() + 2) % 3;
        ring.ChooseAvatar(seat);
        app->Step(chosenFor);
        ring.ReturnToRing();
        EXPECT_FALSE(ring.IsChoosing());
        EXPECT_FALSE(ring.ReadyToSwipe());
        EXPECT_FALSE(app->Find("turnOrder")->property("boardMode").toBool());
        // Seat 0's tap area stands for all avatars in the checks on taps.
        auto* avatar = Platform::FindChild<Platform::TapArea>(ring.Slot(0), "switchBoardButton");
        EXPECT_FALSE(avatar->IsInteractable()) << "the avatars rest while one travels back";
        // The way back is given the same time as the choice, plus slack, whichever length was
        // travelled before.
        app->Step(TavTurnOrderManager::kSelectSeconds + 0.05);
        ExpectRing(before, ring, chosenFor < 1 ? "cut short" : "after the board");
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(ring.Slot(i)->property("boolInOut").toBool()) << "seat " << i << " stepped out";
            EXPECT_FALSE(ring.Slot(i)->property("boolSelect").toBool()) << "seat " << i;
            EXPECT_DOUBLE_EQ(ring.Slot(i)->parentItem()->opacity(), 1.0) << "seat " << i;
        }
        // Taps come back later than the positions do: the ring already stands as before, and the
        // avatars rest up to kBackRest more.
        ASSERT_TRUE(app->StepUntil([&] { return avatar->IsInteractable(); },
                                   TavTurnOrderManager::kBackRest + 0.2, "the avatars back"));
        // A leftover of the cut move would shift a position or scale during this second and fail
        // the comparison.
        app->Step(1);
        ExpectRing(before, ring, "a second later");
    }
}

TEST(TurnOrderTest, ScoresWaitForTheSlotsEventAndBoardSwitchesClearOtherSeats) {
    auto app = OpenMatchScene(13, 3);
    auto& preview = PreviewOf(*app);
    auto& ring = preview.TurnOrder();
    EXPECT_EQ(ring.ShownScore(0), 0);
    ring.EventUpdateScores();
    // Switching twice gives an earlier board's flag the chance to stay up, which would push the
    // count below above 1.
    ring.SwitchPlayerBoard(false);
    ring.SwitchPlayerBoard(false);
    auto* central =
        Platform::FindChild<Platform::Animator>(app->Find("matchScene"), "turnOrderCentralAnimator");
    int raised = 0;
    for (int i = 0; i < 3; ++i) {
        raised += central->GetBool(QStringLiteral("direct%1").arg(i)) ? 1 : 0;
    }
    EXPECT_EQ(raised, 1) << "only the board on screen keeps its flag";
    // The count alone would also pass with the wrong seat's flag up, so the flag is matched to the
    // board on show.
    EXPECT_TRUE(central->GetBool(QStringLiteral("direct%1").arg(ring.CurrentlyVisualized())));
}

}  // namespace
}  // namespace Tav::Testing
