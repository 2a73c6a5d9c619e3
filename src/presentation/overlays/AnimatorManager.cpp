/*
 * Gathers a scene's animators and particle items and switches them together. FromScene walks the
 * tree once, so items added later are not picked up. Animators switch at once, while particles
 * change a frame later through a routine, which sets the playing flag that Advance checks on each
 * clock update. Both lists hold weak pointers, so an object destroyed meanwhile is skipped.
 */
#include "presentation/overlays/AnimatorManager.h"

#include "platform/Animator.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

namespace Tav::Presentation {
namespace {

const QString kParticlesPrefix = QStringLiteral("particles");

// Walks depth first through two trees, since an item's visual children need not be its QObject
// children.
void Collect(QObject* object, std::vector<Platform::Animator*>& animators,
             std::vector<QQuickItem*>& effects) {
    if (auto* animator = qobject_cast<Platform::Animator*>(object)) {
        animators.push_back(animator);
    }
    if (auto* item = qobject_cast<QQuickItem*>(object);
        item && item->objectName().startsWith(kParticlesPrefix)) {
        effects.push_back(item);
    }
    for (auto* child : object->children()) {
        Collect(child, animators, effects);
    }
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (auto* child : item->childItems()) {
            // Children owned by this item were already walked by the loop above; taking them again
            // would list them twice and advance their time twice per update.
            if (child->parent() != item) {
                Collect(child, animators, effects);
            }
        }
    }
}

}  // namespace

// The clock is looked up only here: with none current at construction, Advance is not connected
// and the effects' time stands still.
AnimatorManager::AnimatorManager(std::vector<Platform::Animator*> animators, std::vector<QQuickItem*> effects,
                                 QObject* parent)
    : QObject(parent) {
    for (auto* animator : animators) {
        backgroundAnimators.emplace_back(animator);
    }
    for (auto* effect : effects) {
        particleSystems.emplace_back(effect);
    }
    if (auto* clock = Platform::Clock::Current()) {
        connect(clock, &Platform::Clock::Update, this, &AnimatorManager::Advance);
    }
}

// A null root gives a manager with empty lists, on which every call is harmless.
AnimatorManager* AnimatorManager::FromScene(QQuickItem* root, QObject* parent) {
    std::vector<Platform::Animator*> animators;
    std::vector<QQuickItem*> effects;
    if (root) {
        Collect(root, animators, effects);
    }
    return new AnimatorManager(std::move(animators), std::move(effects), parent);
}

void AnimatorManager::StartAnimators() {
    EnableAnimator();
    Platform::Scheduler::Current()->Start(this, ResumeParticles());
}

void AnimatorManager::StopAnimation() {
    DisableAnimator();
    Platform::Scheduler::Current()->Start(this, StopParticles());
}

void AnimatorManager::EnableAnimator() {
    for (const auto& animator : backgroundAnimators) {
        if (animator) {
            animator->SetEnabled(true);
        }
    }
}

void AnimatorManager::DisableAnimator() {
    for (const auto& animator : backgroundAnimators) {
        if (animator) {
            animator->SetEnabled(false);
        }
    }
}

// The flag gates Advance, and the property tells each effect's item the same state.
void AnimatorManager::SetPlaying(bool on) {
    playing = on;
    for (const auto& effect : particleSystems) {
        if (effect) {
            effect->setProperty("playing", on);
        }
    }
}

Platform::Routine AnimatorManager::ResumeParticles() {
    co_await Platform::NextFrame();
    SetPlaying(true);
}

Platform::Routine AnimatorManager::StopParticles() {
    co_await Platform::NextFrame();
    SetPlaying(false);
}

Platform::Routine AnimatorManager::PauseParticles() {
    co_await Platform::NextFrame();
    for (const auto& effect : particleSystems) {
        if (effect) {
            // Adds to the time reached so far: an effect at 1.5 is shown at 3.5.
            effect->setProperty("time", effect->property("time").toDouble() + kPausedDevelopment);
        }
    }
    SetPlaying(false);
}

void AnimatorManager::ManageAnimatorSpeed(double newSpeed) {
    // Kept for Advance too, as the effects have no animator to read it from.
    speed = newSpeed;
    for (const auto& animator : backgroundAnimators) {
        if (auto* view = animator ? animator->Target() : nullptr) {
            view->setProperty("speed", newSpeed);
        }
    }
}

void AnimatorManager::Advance() {
    const auto* clock = Platform::Clock::Current();
    if (!playing || !clock) {
        return;
    }
    for (const auto& effect : particleSystems) {
        if (effect) {
            // With a frame of 0.02 s and speed 2, time grows by 0.04; speed 0 holds the effects
            // while playing stays true.
            effect->setProperty("time", effect->property("time").toDouble() + clock->DeltaTime() * speed);
        }
    }
}

}  // namespace Tav::Presentation
