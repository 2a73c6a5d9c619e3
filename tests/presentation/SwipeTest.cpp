/*
 * Feeds hand-made horizontal drags to a swipe recognizer and checks which of them count as a
 * swipe, and in which direction.
 */
#include <gtest/gtest.h>

#include <optional>

#include "boardview/turnorder/SwipeRecognizer.h"

namespace Tav::Testing {
namespace {

using BoardView::SwipeRecognizer;

struct Drag {
    const char* what;
    double from, to, seconds;
    // True for a drag towards larger x, false towards smaller x, empty when the drag is no swipe.
    std::optional<bool> expected;
};

// The distance limit is exclusive: half of 1080 is 540, so 100 to 641 swipes and 100 to 640 does
// not.
TEST(SwipeTest, LongOrFastHorizontalDragsAreSwipes) {
    // A phone 1080 pixels wide; fast swipes must pass a fifth of it.
    const Drag drags[] = {
        {"slow, past half the screen", 100, 641, 1.0, true},
        {"slow, exactly half", 100, 640, 1.0, std::nullopt},
        {"fast and past a fifth", 500, 200, 0.05, false},
        {"the same drag, slowly", 500, 200, 0.2, std::nullopt},
        {"fast but too short", 500, 400, 0.01, std::nullopt},
        {"a tap", 500, 500, 0.0, std::nullopt},
    };
    for (const auto& drag : drags) {
        SwipeRecognizer recognizer(1080, 20);
        recognizer.Began(drag.from);
        // The drag's time is split over both calls, since the recognizer adds up what it is given.
        recognizer.Moved((drag.from + drag.to) / 2, drag.seconds / 2);
        EXPECT_EQ(recognizer.Ended(drag.to, drag.seconds / 2), drag.expected) << drag.what;
    }
}

TEST(SwipeTest, StillFramesCountTowardsTheTouchTime) {
    SwipeRecognizer recognizer(1080, 20);
    recognizer.Began(500);
    recognizer.Stationary(0.5);
    EXPECT_EQ(recognizer.Ended(200, 0.01), std::nullopt) << "a held finger is no fast swipe";
}

}  // namespace
}  // namespace Tav::Testing
