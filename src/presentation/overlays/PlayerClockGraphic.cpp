/*
 * Counts a seat's time down frame by frame and writes it to a label. UpdateClock sets the value,
 * Fire starts the Countdown routine, and SetObjectActive stops it or releases a start that had to
 * wait. The routine reads the shared value anew each frame, so a new time takes effect without a
 * restart. Each change of text also goes to the clockGraphicUpdated listener, even when the label
 * is gone.
 */
#include "presentation/overlays/PlayerClockGraphic.h"

#include <cmath>

#include "platform/Runtime.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Presentation {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 3600;

// Without a localization manager the key itself is shown.
QString Localized(const char* key) {
    auto* texts = Services::LocalizationManager::Instance();
    return texts ? texts->Text(QString::fromLatin1(key)) : QString::fromLatin1(key);
}

}  // namespace

PlayerClockGraphic::PlayerClockGraphic(QQuickItem& label) : QObject(&label), clockLabel(&label) {}

// A destroyed label counts as hidden.
bool PlayerClockGraphic::Hidden() const {
    return !clockLabel || !clockLabel->isEnabled();
}

void PlayerClockGraphic::SetHidden(bool hidden) {
    // Only the label goes: the countdown goes on, so the clock is right when it shows again.
    if (clockLabel) {
        clockLabel->setEnabled(!hidden);
        clockLabel->setOpacity(hidden ? 0.0 : 1.0);
    }
}

QString PlayerClockGraphic::CurrentValue() const {
    return clockLabel ? clockLabel->property("text").toString() : QString();
}

QString PlayerClockGraphic::FormatRemaining(double seconds, const QString& daysText) {
    // The last frame can take the value just below zero, so it is clamped before rounding down.
    const auto whole = static_cast<std::int64_t>(std::floor(std::max(seconds, 0.0)));
    const std::int64_t days = whole / kSecondsPerDay;
    if (days != 0) {
        // 90000 s is one whole day and a bit, shown as 2.
        return QStringLiteral("%1 %2").arg(days + 1).arg(daysText);
    }
    // Below a day here, so hours stay within 23: 3725 s gives 1, 2 and 5, padded to 01:02:05.
    const std::int64_t hours = whole / 3600;
    const std::int64_t minutes = (whole % 3600) / 60;
    const std::int64_t secs = whole % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secs, 2, 10, QLatin1Char('0'));
}

void PlayerClockGraphic::UpdateClockLabel() {
    const QString text =
        expired ? Localized("PLAYER_TIMER_EXPIRED") : FormatRemaining(clockValue, Localized("TIMER_VALUE_2"));
    if (clockLabel) {
        clockLabel->setProperty("text", text);
    }
    if (clockGraphicUpdated) {
        clockGraphicUpdated(text);
    }
}

void PlayerClockGraphic::UpdateClock(std::int64_t seconds, bool isExpired) {
    clockValue = static_cast<double>(seconds);
    expired = isExpired;
    UpdateClockLabel();
}

void PlayerClockGraphic::Fire() {
    // Firing also resumes a paused countdown, which is still running and needs no second routine.
    paused = false;
    if (fired) {
        return;
    }
    if (objectActive) {
        countdown = Platform::Scheduler::Current()->Start(this, Countdown());
    } else {
        lazyClockStart = true;
    }
}

void PlayerClockGraphic::SetObjectActive(bool active) {
    objectActive = active;
    if (active && lazyClockStart) {
        lazyClockStart = false;
        countdown = Platform::Scheduler::Current()->Start(this, Countdown());
    } else if (!active) {
        lazyClockStart = false;
        // A stopped routine does not reach its own reset, and a flag left true would make the next
        // Fire return early.
        fired = false;
        countdown.Stop();
    }
}

Platform::Routine PlayerClockGraphic::Countdown() {
    if (fired) {
        co_await Platform::NextFrame();
        co_return;
    }
    fired = true;
    const auto& clock = Platform::Runtime::Instance()->GetClock();
    while (clockValue > 0) {
        // While paused the loop keeps waiting frame by frame, so the clock still counts as fired.
        if (!paused) {
            // Real seconds: a turn clock does not follow the game's speed.
            clockValue -= clock.UnscaledDeltaTime();
            UpdateClockLabel();
        }
        co_await Platform::NextFrame();
    }
    fired = false;
    co_await Platform::NextFrame();
}

}  // namespace Tav::Presentation
