#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantMap>

// The declarative half of an animator, written in QML: parameters, states with their clips
// (ordinary QML animations) and transitions. The Animator runs it.
//
//     AnimatorController {
//         id: controller
//         bools: ["select"]; triggers: ["shake"]; initialState: "idle"
//         AnimatorState { name: "idle" }
//         AnimatorState { name: "shake"; clip: SequentialAnimation {
//             NumberAnimation { target: controller.target; property: "rotation"; to: 8; duration: 80 }
//             ScriptAction { script: controller.fire("shaken") } } }
//         AnimatorTransition { to: "shake"; trigger: "shake" }           // from any state
//         AnimatorTransition { from: "shake"; to: "idle"; atClipEnd: true }
//     }
namespace Tav::Platform {

class Animator;

class AnimatorState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name NOTIFY Changed)
    Q_PROPERTY(QObject* clip MEMBER clip NOTIFY Changed)
  public:
    using QObject::QObject;
    QString name;
    QObject* clip = nullptr;  // a QML Animation; none for a still state
  signals:
    void Changed();
};

class AnimatorTransition : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString from MEMBER from NOTIFY Changed)
    Q_PROPERTY(QString to MEMBER to NOTIFY Changed)
    Q_PROPERTY(QString trigger MEMBER trigger NOTIFY Changed)
    Q_PROPERTY(QVariantMap bools MEMBER bools NOTIFY Changed)
    Q_PROPERTY(QVariantMap ints MEMBER ints NOTIFY Changed)
    Q_PROPERTY(bool atClipEnd MEMBER atClipEnd NOTIFY Changed)
    Q_PROPERTY(bool canReenter MEMBER canReenter NOTIFY Changed)
  public:
    using QObject::QObject;
    QString from;  // empty: from any state
    QString to;
    QString trigger;    // consumed when the transition fires
    QVariantMap bools;  // name -> required value
    QVariantMap ints;   // name -> required value
    bool atClipEnd = false;
    bool canReenter = false;  // an any-state transition may restart its own target state
  signals:
    void Changed();
};

class AnimatorController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QStringList bools MEMBER bools NOTIFY Changed)
    Q_PROPERTY(QStringList ints MEMBER ints NOTIFY Changed)
    Q_PROPERTY(QStringList triggers MEMBER triggers NOTIFY Changed)
    Q_PROPERTY(QString initialState MEMBER initialState NOTIFY Changed)
    Q_PROPERTY(QObject* target READ Target WRITE SetTarget NOTIFY TargetChanged)
    Q_PROPERTY(QQmlListProperty<QObject> data READ Data)
    Q_CLASSINFO("DefaultProperty", "data")
  public:
    explicit AnimatorController(QObject* parent = nullptr);

    QStringList bools;
    QStringList ints;
    QStringList triggers;
    QString initialState;

    QObject* Target() const { return target; }
    void SetTarget(QObject* view);
    QQmlListProperty<QObject> Data();

    const QList<AnimatorState*>& States() const { return states; }
    const QList<AnimatorTransition*>& Transitions() const { return transitions; }
    AnimatorState* FindState(const QString& name) const;

    void BindAnimator(Animator* runner) { animator = runner; }
    // Called by clips: raises an animation event on the animator that runs this controller.
    Q_INVOKABLE void fire(const QString& event);

    void classBegin() override {}
    void componentComplete() override;

  signals:
    void Changed();
    void TargetChanged();

  private:
    static void Append(QQmlListProperty<QObject>* list, QObject* object);
    static qsizetype Count(QQmlListProperty<QObject>* list);
    static QObject* At(QQmlListProperty<QObject>* list, qsizetype index);
    void Validate() const;

    QList<QObject*> children;
    QList<AnimatorState*> states;
    QList<AnimatorTransition*> transitions;
    QPointer<QObject> target;
    QPointer<Animator> animator;
};

}  // namespace Tav::Platform
