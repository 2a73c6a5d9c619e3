#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include "platform/Routine.h"
#include "platform/Scheduler.h"

namespace Tav::Menus {

// The credits page: a visit counts towards paying one's respects, and the credits roll down by
// themselves. A finger holds them; half a second after it lets go, once the page has come to
// rest, they roll on from where it left them. At the bottom they stop for good.
class CreditsRoll : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool rolling READ Rolling NOTIFY changed)
  public:
    // The share of the whole roll covered in a second: all of it in about seventeen seconds,
    // whatever the credits' length.
    static constexpr double kShareEachSecond = 0.06;
    static constexpr double kResumeDelay = 0.5;
    // Pixels a second under which a flung page counts as still.
    static constexpr double kRestingSpeed = 1;

    explicit CreditsRoll(QObject* parent = nullptr);

    // The page hands over its scroll view once it is built.
    Q_INVOKABLE void attach(QQuickItem* scrollView);
    Q_INVOKABLE void pauseScrolling();
    Q_INVOKABLE void resumeScrolling();

    bool Rolling() const { return roll.IsRunning() && !paused; }

  signals:
    void changed();

  private:
    Platform::Routine Roll();
    Platform::Routine ResumeAfterRest();

    QPointer<QQuickItem> view;
    Platform::RoutineHandle roll;
    Platform::RoutineHandle resume;
    double countdown = kResumeDelay;
    bool paused = false;
    bool stopped = false;
};

}  // namespace Tav::Menus
