#include "boardview/turnorder/SwipeRecognizer.h"

#include <cmath>

namespace Tav::BoardView {

namespace {
// A slow drag must cross this percentage of the screen.
constexpr double kSlowDragPercent = 50;
}  // namespace

SwipeRecognizer::SwipeRecognizer(double screenWidth, double maxDragDistance, double gap)
    : velocityGap(gap),
      swipeDistance(screenWidth * maxDragDistance / 100),
      dragDistance(screenWidth * kSlowDragPercent / 100) {}

void SwipeRecognizer::Began(double x) {
    fp = x;
    lp = x;
    time = 0;
}

void SwipeRecognizer::Moved(double x, double frameTime) {
    time += frameTime;
    lp = x;
}

void SwipeRecognizer::Stationary(double frameTime) {
    time += frameTime;
}

std::optional<bool> SwipeRecognizer::Ended(double x, double frameTime) {
    time += frameTime;
    lp = x;
    distance = std::abs(lp - fp);
    // A touch that lasted no time at all has no speed to speak of.
    velocity = time > 0 ? std::abs((fp - lp) / time) : 0;
    const bool swipe = distance > dragDistance || (velocity > velocityGap && distance > swipeDistance);
    if (!swipe) {
        return std::nullopt;
    }
    return lp > fp;
}

}  // namespace Tav::BoardView
