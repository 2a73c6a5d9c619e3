#pragma once

#include <optional>

namespace Tav::BoardView {

// Tells a horizontal one-finger swipe from a tap or a short drag: long enough (over half the
// screen), or fast and past a shorter distance. Only the horizontal movement counts.
class SwipeRecognizer {
  public:
    // Pixels per second a fast swipe must exceed.
    static constexpr double kDefaultVelocityGap = 3000;

    // screenWidth in pixels; maxDragDistance in percent of it, for fast swipes.
    SwipeRecognizer(double screenWidth, double maxDragDistance, double velocityGap = kDefaultVelocityGap);

    void Began(double x);
    void Moved(double x, double frameTime);
    void Stationary(double frameTime);
    // True for a swipe to the right, false to the left; nothing when it was no swipe.
    std::optional<bool> Ended(double x, double frameTime);

    [[nodiscard]] double SwipeDistance() const { return swipeDistance; }
    [[nodiscard]] double DragDistance() const { return dragDistance; }
    // What the last touch measured, in pixels per second and pixels.
    [[nodiscard]] double Velocity() const { return velocity; }
    [[nodiscard]] double Distance() const { return distance; }
    [[nodiscard]] double StartX() const { return fp; }
    [[nodiscard]] double EndX() const { return lp; }

  private:
    double velocityGap;
    double swipeDistance;
    double dragDistance;
    double fp = 0;
    double lp = 0;
    double time = 0;
    double velocity = 0;
    double distance = 0;
};

}  // namespace Tav::BoardView
