#pragma once

#include <QAbstractAnimation>
#include <QAnimationDriver>

namespace Tav::Platform {

class Clock;

// Hands the clock's scaled time to every Qt Quick and Qt animation of this thread.
class ClockAnimationDriver : public QAnimationDriver {
    Q_OBJECT
  public:
    explicit ClockAnimationDriver(Clock& clock);
    ~ClockAnimationDriver() override;

    qint64 elapsed() const override;
    void Tick();

  private:
    // Qt stops the driver while only pause animations run and times those with a wall-clock timer,
    // which would let a PauseAnimation escape the clock. A never-ending animation keeps it running.
    class KeepAlive : public QAbstractAnimation {
      public:
        int duration() const override { return -1; }

      protected:
        void updateCurrentTime(int) override {}
    };

    Clock& clock;
    qint64 startMilliseconds = 0;
    KeepAlive keepAlive;
};

}  // namespace Tav::Platform
