#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/Routine.h"
#include "platform/Scheduler.h"

namespace Tav::Presentation {

// A seat's online turn clock: the time it has left, counted down in real time while it is the
// seat to move. The game's speed never touches it, and hiding the label does not stop it.
class PlayerClockGraphic : public QObject {
    Q_OBJECT
  public:
    // label: a text item; its "active" or visibility says whether the clock is in the scene.
    explicit PlayerClockGraphic(QQuickItem& label);

    [[nodiscard]] bool Hidden() const;
    void SetHidden(bool hidden);
    [[nodiscard]] bool Paused() const { return paused; }
    void SetPaused(bool on) { paused = on; }
    [[nodiscard]] bool Fired() const { return fired; }
    [[nodiscard]] QString CurrentValue() const;
    [[nodiscard]] double RemainingSeconds() const { return clockValue; }

    void UpdateClock(std::int64_t seconds, bool isExpired);
    void Fire();
    // The scene shows or hides the clock's object: a start asked for meanwhile waits for it.
    void SetObjectActive(bool active);

    std::function<void(const QString&)> clockGraphicUpdated;

    // "01:02:05", or whole days as "2 days left" (a day and more rounds up).
    static QString FormatRemaining(double seconds, const QString& daysText);

  private:
    Platform::Routine Countdown();
    void UpdateClockLabel();

    QPointer<QQuickItem> clockLabel;
    Platform::RoutineHandle countdown;
    double clockValue = 0;
    bool paused = false;
    bool fired = false;
    bool lazyClockStart = false;
    bool expired = false;
    bool objectActive = true;
};

}  // namespace Tav::Presentation
