#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <vector>

#include "platform/Routine.h"

namespace Tav::Platform {
class Animator;
}

namespace Tav::Presentation {

// A scene's background life switched on and off together: animators whose clips loop behind the
// play, and particle effects. A particle effect is an item whose look follows its "time" in
// seconds of simulation; this advances it on the clock while it plays, so a paused effect stays
// as it was and a stopped clock stops it too.
class AnimatorManager : public QObject {
    Q_OBJECT
  public:
    // Seconds of simulation a paused effect is shown developed by.
    static constexpr double kPausedDevelopment = 2.0;

    AnimatorManager(std::vector<Platform::Animator*> backgroundAnimators,
                    std::vector<QQuickItem*> particleSystems, QObject* parent);
    // Every animator and every item named "particles..." under root.
    static AnimatorManager* FromScene(QQuickItem* root, QObject* parent);

    void StartAnimators();
    void StopAnimation();
    void EnableAnimator();
    void DisableAnimator();
    Platform::Routine ResumeParticles();
    Platform::Routine StopParticles();
    // Shows each effect as it looks after a while, frozen.
    Platform::Routine PauseParticles();
    // Playback speed of the animators' clips (read from their view's "speed") and of the effects.
    void ManageAnimatorSpeed(double speed);

    [[nodiscard]] bool IsPlaying() const { return playing; }
    [[nodiscard]] std::size_t AnimatorCount() const { return backgroundAnimators.size(); }
    [[nodiscard]] std::size_t ParticleCount() const { return particleSystems.size(); }

  private:
    void Advance();
    void SetPlaying(bool on);

    std::vector<QPointer<Platform::Animator>> backgroundAnimators;
    std::vector<QPointer<QQuickItem>> particleSystems;
    bool playing = false;
    double speed = 1;
};

}  // namespace Tav::Presentation
