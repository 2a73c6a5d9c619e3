#pragma once

#include <QtQml/qqmlregistration.h>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

#include "platform/AnimatorController.h"

namespace Tav::Platform {

// Runs an AnimatorController for one view: bools, ints and latched triggers (three separate name
// spaces, readable back), transitions checked once a frame in the clock's late phase, clips played
// on the clock, and animation events raised by clips into C++.
//
// Setting or reading a parameter that the controller does not declare is reported as a content
// fault: the app keeps going, a test fails.
class Animator : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject* target READ Target WRITE SetTarget NOTIFY targetChanged)
    Q_PROPERTY(Tav::Platform::AnimatorController* controller READ Controller WRITE SetControllerObject NOTIFY
                   controllerChanged)
    Q_PROPERTY(QString controllerPath READ ControllerPath WRITE SetController NOTIFY controllerChanged)
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString state READ CurrentState NOTIFY stateChanged)
    // Loads the controller set by path at its first use instead of at once. Only for controllers
    // whose initial state is still (no clip, no transition that holds before a parameter is set):
    // a view built by the hundred and mostly never animated then costs no clips until it is.
    Q_PROPERTY(bool deferred MEMBER deferred)
  public:
    using EventHandler = std::function<void()>;

    explicit Animator(QObject* parent = nullptr);
    ~Animator() override;

    // The view the clips animate; the object the animator is declared in unless set.
    QObject* Target() const;
    void SetTarget(QObject* view);

    AnimatorController* Controller() const {
        EnsureLoaded();
        return controller;
    }
    QString ControllerPath() const { return controllerPath; }
    // Swaps in the controller template at path (parameters and state start afresh).
    Q_INVOKABLE void SetController(const QString& path);
    void SetControllerObject(AnimatorController* inlineController);

    Q_INVOKABLE void SetBool(const QString& name, bool value);
    Q_INVOKABLE bool GetBool(const QString& name) const;
    Q_INVOKABLE void SetInt(const QString& name, int value);
    Q_INVOKABLE int GetInt(const QString& name) const;
    Q_INVOKABLE void SetTrigger(const QString& name);
    Q_INVOKABLE void ResetTrigger(const QString& name);
    Q_INVOKABLE bool IsTriggerSet(const QString& name) const;
    bool HasBool(const QString& name) const;
    bool HasInt(const QString& name) const;
    bool HasTrigger(const QString& name) const;

    bool IsEnabled() const { return enabled; }
    // A disabled animator holds its clip and takes no transitions; parameters still latch.
    void SetEnabled(bool on);

    QString CurrentState() const {
        EnsureLoaded();
        return currentState;
    }
    // Takes the transitions that hold now instead of waiting for the frame's late phase.
    Q_INVOKABLE void AdvanceFrame();
    // Enters a state directly, restarting its clip.
    Q_INVOKABLE void Play(const QString& state);

    // Handlers of an animation event; several may listen to one name.
    void OnEvent(const QString& event, EventHandler handler);
    void FireEvent(const QString& event);

    void classBegin() override {}
    void componentComplete() override;

  signals:
    // Lower case: QML names handlers after signals (onEventFired) and wants them so.
    void targetChanged();
    void controllerChanged();
    void enabledChanged();
    void stateChanged(const QString& state);
    void eventFired(const QString& event);

  private slots:
    void OnClipFinished();

  private:
    void Load(const QString& path);
    // Not const in effect: the controller a deferred animator stands for is made on first use.
    void EnsureLoaded() const {
        if (pendingLoad) {
            const_cast<Animator*>(this)->LoadPending();
        }
    }
    void LoadPending();
    void Bind(AnimatorController* next);
    void Evaluate();
    bool Enter(const QString& state);
    void StopClip();
    bool Knows(const QStringList& names, const QString& name, const char* kind) const;
    QString Describe() const;

    QPointer<QObject> target;
    QPointer<AnimatorController> controller;
    QPointer<AnimatorController> ownedController;  // loaded by path; deleted on swap
    QString controllerPath;
    bool enabled = true;
    bool complete = false;
    bool deferred = false;
    bool pendingLoad = false;
    QString currentState;
    QPointer<QObject> currentClip;
    bool clipEnded = false;
    // The last evaluation found no transition and nothing it reads has changed since.
    bool settled = false;
    QHash<QString, bool> boolValues;
    QHash<QString, int> intValues;
    QSet<QString> latchedTriggers;
    QHash<QString, std::vector<EventHandler>> eventHandlers;
};

}  // namespace Tav::Platform
