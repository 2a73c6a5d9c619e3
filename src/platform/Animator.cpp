/*
 * Holds the current state, the parameter values and the running clip of one controller, and moves
 * between its states. Setters store a value and clear settled; Evaluate, run by the clock's
 * LateUpdate, by AdvanceFrame or by the end of a clip, compares those values with the transitions
 * and hands the first match to Enter. Enter is the one place that names a new state and starts a
 * clip, after StopClip has let the old one go. Controllers come in through Bind, which resets all
 * of this, and a path set early waits in pendingLoad until componentComplete or a first use loads
 * it.
 */
#include "platform/Animator.h"

#include <QMetaObject>

#include "platform/AnimatorController.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

namespace Tav::Platform {

// With no current clock at construction nothing evaluates per frame: transitions are then taken
// only through AdvanceFrame or when a clip finishes.
Animator::Animator(QObject* parent) : QObject(parent) {
    if (Clock* clock = Clock::Current()) {
        connect(clock, &Clock::LateUpdate, this, &Animator::Evaluate);
    }
}

Animator::~Animator() {
    StopClip();
    if (controller) {
        controller->BindAnimator(nullptr);
    }
}

QObject* Animator::Target() const {
    return target ? target.data() : parent();
}

void Animator::SetTarget(QObject* view) {
    if (target == view) {
        return;
    }
    target = view;
    if (controller) {
        // Passes Target() rather than view, because setting null must hand the parent to the
        // clips.
        controller->SetTarget(Target());
    }
    emit targetChanged();
}

void Animator::SetController(const QString& path) {
    controllerPath = path;
    // While the template is still being built the deferred flag may not have been read yet:
    // the load waits for the template to be complete, or for the first use.
    if (!complete && !path.isEmpty()) {
        pendingLoad = true;
        return;
    }
    pendingLoad = false;
    Load(path);
}

void Animator::LoadPending() {
    // Cleared before loading: Bind emits signals, and a handler that reads the controller or a
    // parameter would otherwise come back here through EnsureLoaded.
    pendingLoad = false;
    Load(controllerPath);
}

void Animator::Load(const QString& path) {
    Runtime* runtime = Runtime::Instance();
    if (path.isEmpty() || runtime == nullptr) {
        Bind(nullptr);
        return;
    }
    auto* loaded = qobject_cast<AnimatorController*>(runtime->GetTemplates().Create(
        path, this, {{QStringLiteral("target"), QVariant::fromValue(Target())}}));
    // A failed load goes on with null, so the animator ends up with no controller rather than with
    // the old one.
    if (loaded == nullptr) {
        qCWarning(LogAnimator).noquote() << path << "is not an animator controller";
    }
    // The old controller must live until Bind has stopped its clip and unbound it. deleteLater
    // then puts the deletion off, as the swap may have been called from one of its own clips.
    AnimatorController* previous = ownedController;
    ownedController = loaded;
    Bind(loaded);
    if (previous != nullptr) {
        previous->deleteLater();
    }
}

void Animator::SetControllerObject(AnimatorController* inlineController) {
    controllerPath.clear();
    // Drops a waiting path load, which would otherwise replace the inline controller at the next
    // use.
    pendingLoad = false;
    Bind(inlineController);
}

// Runs even when next is already bound, and then simply starts it afresh: bools false, ints 0, no
// trigger latched.
void Animator::Bind(AnimatorController* next) {
    StopClip();
    if (controller && controller != next) {
        controller->BindAnimator(nullptr);
    }
    controller = next;
    currentState.clear();
    boolValues.clear();
    intValues.clear();
    latchedTriggers.clear();
    settled = false;
    if (controller) {
        for (const QString& name : controller->bools) {
            boolValues.insert(name, false);
        }
        for (const QString& name : controller->ints) {
            intValues.insert(name, 0);
        }
        // Animator and target go in before Enter, since a clip may call fire or move the target as
        // soon as it starts.
        controller->BindAnimator(this);
        controller->SetTarget(Target());
        // Before completion the initial state is held back; componentComplete enters it.
        if (complete && !controller->initialState.isEmpty()) {
            Enter(controller->initialState);
        }
    }
    emit controllerChanged();
}

void Animator::componentComplete() {
    complete = true;
    // The deferred flag is read only here. A path set after completion loads at once, whatever the
    // flag says.
    if (pendingLoad && !deferred) {
        LoadPending();
        return;
    }
    if (controller && currentState.isEmpty() && !controller->initialState.isEmpty()) {
        Enter(controller->initialState);
    }
}

// Callers pass an empty list when there is no controller, so every name is then reported. The Has
// methods ask the same question without a report.
bool Animator::Knows(const QStringList& names, const QString& name, const char* kind) const {
    if (controller && names.contains(name)) {
        return true;
    }
    ReportUnknownParameter(Describe(), QString::fromLatin1(kind), name);
    return false;
}

void Animator::SetBool(const QString& name, bool value) {
    EnsureLoaded();
    if (Knows(controller ? controller->bools : QStringList(), name, "bool")) {
        boolValues[name] = value;
        settled = false;
    }
}

bool Animator::GetBool(const QString& name) const {
    EnsureLoaded();
    return Knows(controller ? controller->bools : QStringList(), name, "bool") && boolValues.value(name);
}

void Animator::SetInt(const QString& name, int value) {
    EnsureLoaded();
    if (Knows(controller ? controller->ints : QStringList(), name, "int")) {
        intValues[name] = value;
        settled = false;
    }
}

int Animator::GetInt(const QString& name) const {
    EnsureLoaded();
    return Knows(controller ? controller->ints : QStringList(), name, "int") ? intValues.value(name) : 0;
}

// Latching the same trigger twice counts once. It stays latched until a transition consumes it,
// ResetTrigger removes it or Bind clears it, so it can fire from a state entered later.
void Animator::SetTrigger(const QString& name) {
    EnsureLoaded();
    if (Knows(controller ? controller->triggers : QStringList(), name, "trigger")) {
        latchedTriggers.insert(name);
        settled = false;
    }
}

void Animator::ResetTrigger(const QString& name) {
    EnsureLoaded();
    if (Knows(controller ? controller->triggers : QStringList(), name, "trigger")) {
        latchedTriggers.remove(name);
        settled = false;
    }
}

bool Animator::IsTriggerSet(const QString& name) const {
    EnsureLoaded();
    return Knows(controller ? controller->triggers : QStringList(), name, "trigger") &&
           latchedTriggers.contains(name);
}

bool Animator::HasBool(const QString& name) const {
    EnsureLoaded();
    return controller && controller->bools.contains(name);
}
bool Animator::HasInt(const QString& name) const {
    EnsureLoaded();
    return controller && controller->ints.contains(name);
}
bool Animator::HasTrigger(const QString& name) const {
    EnsureLoaded();
    return controller && controller->triggers.contains(name);
}

void Animator::SetEnabled(bool on) {
    if (enabled == on) {
        return;
    }
    enabled = on;
    settled = false;
    if (currentClip) {
        QMetaObject::invokeMethod(currentClip, enabled ? "resume" : "pause");
    }
    emit enabledChanged();
}

void Animator::AdvanceFrame() {
    EnsureLoaded();
    Evaluate();
}

void Animator::Play(const QString& state) {
    EnsureLoaded();
    Enter(state);
}

void Animator::Evaluate() {
    // A disabled animator returns before settled can be set, and SetEnabled clears it, so changes
    // made meanwhile are searched once it is enabled again.
    if (!enabled || !controller || currentState.isEmpty() || settled) {
        return;
    }
    // One transition per evaluation, the first that holds in declaration order.
    for (AnimatorTransition* transition : controller->Transitions()) {
        // An empty from matches any state. While in "shake", a transition to "shake" is skipped
        // unless canReenter is set, or a condition that keeps holding would restart the clip every
        // frame.
        if (transition->from.isEmpty()) {
            if (transition->to == currentState && !transition->canReenter) {
                continue;
            }
        } else if (transition->from != currentState) {
            continue;
        }
        if (transition->atClipEnd && !clipEnded) {
            continue;
        }
        if (!transition->trigger.isEmpty() && !latchedTriggers.contains(transition->trigger)) {
            continue;
        }
        bool holds = true;
        // Every listed parameter must match. With bools {select: true}, the transition waits until
        // SetBool("select", true); a name with no stored value reads as false, or as 0 for ints.
        for (auto it = transition->bools.cbegin(); holds && it != transition->bools.cend(); ++it) {
            holds = boolValues.value(it.key()) == it.value().toBool();
        }
        for (auto it = transition->ints.cbegin(); holds && it != transition->ints.cend(); ++it) {
            holds = intValues.value(it.key()) == it.value().toInt();
        }
        if (!holds) {
            continue;
        }
        // Consumed before Enter, whose stateChanged handlers may latch the same trigger again;
        // removing it afterwards would lose that. Triggers of transitions that did not win stay
        // latched.
        latchedTriggers.remove(transition->trigger);
        Enter(transition->to);
        return;
    }
    // Nothing holds, and nothing will until a parameter, the state or its clip changes: the
    // frames in between skip the search, which every view's animator would pay on every frame.
    settled = true;
}

bool Animator::Enter(const QString& state) {
    // Looked up before anything is stopped, so an unknown name leaves the present state and clip
    // running.
    AnimatorState* next = controller ? controller->FindState(state) : nullptr;
    if (next == nullptr) {
        qCWarning(LogAnimator).noquote() << Describe() << "has no state" << state;
        return false;
    }
    StopClip();
    currentState = state;
    settled = false;
    currentClip = next->clip;
    // A state without a clip counts as ended from the start, so its atClipEnd transitions can hold
    // at the next evaluation.
    clipEnded = currentClip.isNull();
    if (currentClip) {
        connect(currentClip, SIGNAL(finished()), this, SLOT(OnClipFinished()));
        QMetaObject::invokeMethod(currentClip, "start");
        // Started first and then paused, so that the resume in SetEnabled has a running clip to
        // continue.
        if (!enabled) {
            QMetaObject::invokeMethod(currentClip, "pause");
        }
    }
    emit stateChanged(currentState);
    return true;
}

void Animator::StopClip() {
    if (currentClip) {
        // Disconnected before the stop, so nothing emitted while stopping can count as a natural
        // end and trigger a transition.
        disconnect(currentClip, SIGNAL(finished()), this, SLOT(OnClipFinished()));
        QMetaObject::invokeMethod(currentClip, "stop");
    }
    currentClip.clear();
}

void Animator::OnClipFinished() {
    if (sender() != currentClip) {
        return;
    }
    clipEnded = true;
    settled = false;
    // Chain at once: a sequence of clips must not lose a frame at every seam.
    Evaluate();
}

void Animator::OnEvent(const QString& event, EventHandler handler) {
    eventHandlers[event].push_back(std::move(handler));
}

// Runs the C++ handlers in the order they were added, then emits the signal. The warning needs
// both kinds of receiver to be absent.
void Animator::FireEvent(const QString& event) {
    const auto found = eventHandlers.constFind(event);
    const bool handled = found != eventHandlers.constEnd() && !found->empty();
    const bool listened = isSignalConnected(QMetaMethod::fromSignal(&Animator::eventFired));
    if (!handled && !listened) {
        qCWarning(LogAnimator).noquote() << "animation event" << event << "has no receiver on" << Describe();
    }
    if (handled) {
        // A copy: a handler may add or clear handlers.
        const std::vector<EventHandler> handlers = *found;
        for (const EventHandler& handler : handlers) {
            handler();
        }
    }
    emit eventFired(event);
}

QString Animator::Describe() const {
    if (!objectName().isEmpty()) {
        return objectName();
    }
    const QObject* view = Target();
    if (view != nullptr && !view->objectName().isEmpty()) {
        return view->objectName() + QStringLiteral("'s animator");
    }
    return QStringLiteral("an animator");
}

}  // namespace Tav::Platform
