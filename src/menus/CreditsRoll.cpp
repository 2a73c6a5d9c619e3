/*
 * Scrolls the credits view with one routine that moves contentY a little each frame, and lifts a
 * pause with a second one that waits for the page to rest. They share the paused flag: the roll
 * keeps looping while paused, so it goes on from wherever the finger left contentY.
 */
#include "menus/CreditsRoll.h"

#include <algorithm>
#include <cmath>

#include "menus/achievements/AchievementKeeper.h"
#include "platform/Runtime.h"

namespace Tav::Menus {

namespace {
// The scroll view may hand back a written position a hair short of it.
constexpr double kEndSlack = 0.5;

// The largest contentY: content 3000 high in a view of 800 gives 2200, and content shorter than
// the view gives 0.
double Bottom(const QQuickItem& view) {
    return std::max(0.0, view.property("contentHeight").toDouble() - view.height());
}
double DeltaTime() {
    return Platform::Runtime::Instance()->GetClock().DeltaTime();
}
}  // namespace

CreditsRoll::CreditsRoll(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("creditsRoll"));
    if (auto* keeper = AchievementKeeper::Instance()) {
        keeper->AchieveProgress(AchievementIds::PRESS_F);
    }
}

void CreditsRoll::attach(QQuickItem* scrollView) {
    view = scrollView;
    roll.Stop();
    stopped = false;
    if (view) {
        view->setProperty("contentY", 0.0);
        roll = Platform::Start(this, Roll());
    }
    emit changed();
}

Platform::Routine CreditsRoll::Roll() {
    co_await Platform::NextFrame();
    // Before layout the content height is 0, which would make the bottom 0 and end the roll at
    // once.
    co_await Platform::Until([this] { return !view || view->property("contentHeight").toDouble() > 0; });
    while (view && !stopped) {
        const double bottom = Bottom(*view);
        const double at = view->property("contentY").toDouble();
        // A page too short to roll, or one taken to its end by hand, is done as well.
        if (at >= bottom - kEndSlack) {
            break;
        }
        if (!paused) {
            // With a bottom of 2000 and a frame of 0.02 s this adds 0.06 * 2000 * 0.02 = 2.4
            // pixels.
            view->setProperty("contentY", std::min(bottom, at + kShareEachSecond * bottom * DeltaTime()));
        }
        co_await Platform::NextFrame();
    }
    stopped = true;
    emit changed();
}

void CreditsRoll::pauseScrolling() {
    paused = true;
    emit changed();
}

void CreditsRoll::resumeScrolling() {
    if (resume.IsRunning()) {
        countdown = kResumeDelay;  // a second release starts the wait again
        return;
    }
    resume = Platform::Start(this, ResumeAfterRest());
}

Platform::Routine CreditsRoll::ResumeAfterRest() {
    countdown = kResumeDelay;
    while (view) {
        // Both must hold: a page still flung after the delay stays paused until it slows down.
        if (countdown <= 0 && std::abs(view->property("verticalVelocity").toDouble()) <= kRestingSpeed) {
            paused = false;
            emit changed();
            co_return;
        }
        countdown -= DeltaTime();
        co_await Platform::NextFrame();
    }
}

}  // namespace Tav::Menus
