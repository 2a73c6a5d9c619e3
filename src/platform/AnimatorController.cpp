/*
 * Stores the states, transitions and parameter names that QML declares, and answers the animator's
 * lookups. Child objects arrive through the default list property, where Append sorts them by
 * type; componentComplete then checks that the names they use agree. In the other direction, clips
 * call fire, which passes the event to the animator set by BindAnimator.
 */
#include "platform/AnimatorController.h"

#include "platform/Animator.h"
#include "platform/Diagnostics.h"

namespace Tav::Platform {

AnimatorController::AnimatorController(QObject* parent) : QObject(parent) {}

void AnimatorController::SetTarget(QObject* view) {
    // Bind hands over the target each time, so an unchanged one must not emit and make the clips'
    // bindings run again.
    if (target == view) {
        return;
    }
    target = view;
    emit TargetChanged();
}

QQmlListProperty<QObject> AnimatorController::Data() {
    // The last argument is the clear function; with none given, QML can add to the list but not
    // empty it.
    return QQmlListProperty<QObject>(this, nullptr, &AnimatorController::Append, &AnimatorController::Count,
                                     &AnimatorController::At, nullptr);
}

void AnimatorController::Append(QQmlListProperty<QObject>* list, QObject* object) {
    auto* self = static_cast<AnimatorController*>(list->object);
    // Every object goes into children, so Count and At agree with what was appended, even for
    // types that are neither state nor transition. The order in transitions is the priority
    // Evaluate uses.
    self->children.append(object);
    if (auto* state = qobject_cast<AnimatorState*>(object)) {
        self->states.append(state);
    } else if (auto* transition = qobject_cast<AnimatorTransition*>(object)) {
        self->transitions.append(transition);
    }
}

qsizetype AnimatorController::Count(QQmlListProperty<QObject>* list) {
    return static_cast<AnimatorController*>(list->object)->children.size();
}

QObject* AnimatorController::At(QQmlListProperty<QObject>* list, qsizetype index) {
    return static_cast<AnimatorController*>(list->object)->children.at(index);
}

// With duplicate names the first declared state wins.
AnimatorState* AnimatorController::FindState(const QString& name) const {
    for (AnimatorState* state : states) {
        if (state->name == name) {
            return state;
        }
    }
    return nullptr;
}

// The animator pointer is null before a Bind, after an unbind and once the animator is destroyed;
// the event is then logged and dropped.
void AnimatorController::fire(const QString& event) {
    if (animator) {
        animator->FireEvent(event);
    } else {
        qCWarning(LogAnimator).noquote()
            << "animation event" << event << "fired by a controller no animator runs";
    }
}

void AnimatorController::componentComplete() {
    Validate();
}

// A transition that names an undeclared parameter or state is a content fault; say so on load
// rather than when it silently never fires.
void AnimatorController::Validate() const {
    const QString where = objectName().isEmpty() ? QStringLiteral("controller") : objectName();
    if (!initialState.isEmpty() && FindState(initialState) == nullptr) {
        qCWarning(LogAnimator).noquote() << where << "has no initial state" << initialState;
    }
    for (const AnimatorTransition* transition : transitions) {
        if (FindState(transition->to) == nullptr) {
            qCWarning(LogAnimator).noquote() << where << "transition to unknown state" << transition->to;
        }
        if (!transition->from.isEmpty() && FindState(transition->from) == nullptr) {
            qCWarning(LogAnimator).noquote() << where << "transition from unknown state" << transition->from;
        }
        if (!transition->trigger.isEmpty() && !triggers.contains(transition->trigger)) {
            ReportUnknownParameter(where, QStringLiteral("trigger"), transition->trigger);
        }
        for (auto it = transition->bools.cbegin(); it != transition->bools.cend(); ++it) {
            if (!bools.contains(it.key())) {
                ReportUnknownParameter(where, QStringLiteral("bool"), it.key());
            }
        }
        for (auto it = transition->ints.cbegin(); it != transition->ints.cend(); ++it) {
            if (!ints.contains(it.key())) {
                ReportUnknownParameter(where, QStringLiteral("int"), it.key());
            }
        }
    }
}

}  // namespace Tav::Platform
