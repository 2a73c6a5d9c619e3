#pragma once

#include <QObject>
#include <QQuickItem>
#include <functional>

#include "platform/Routine.h"
#include "platform/Scheduler.h"
#include "platform/ViewRef.h"
#include "rules/MatchState.h"

namespace Tav::Platform {
class Animator;
class TapArea;
}  // namespace Tav::Platform

namespace Tav::BoardView {

// The summon-the-dragon widget: the plaque with the match's own countdown token and the number of
// tokens left before the final round. A local seat's offer opens its button only after a short
// delay, so a token is never taken by a tap meant for the castle as the castle empties.
class TavSummonTheDragonGraphic : public QObject {
    Q_OBJECT
  public:
    static constexpr double kActivationDelay = 1.5;
    static inline const QString kTemplate = QStringLiteral("Prefabs/TurnOrder/SummonTheDragon");

    // Created in holder for the match of snapshot; onTap is what a tap on its button does.
    TavSummonTheDragonGraphic(QQuickItem* holder, const Rules::TavMatchState& snapshot,
                              std::function<void()> onTap, QObject* parent);
    ~TavSummonTheDragonGraphic() override;

    // After every consequence: whether taking a token is possible now and for a local seat, with
    // the tokens remaining and the seats of the match.
    void Offer(bool possible, bool local, int remaining, int playerCount);
    // Input shut: the button takes no taps, and a pending opening is dropped, until the next offer
    // opens it after its own delay.
    void Shut();
    void SetSelected(bool on);
    // A countdown token taken: the widget's part at the start and at the end of the storyboard.
    void BeginCountdownPick(bool local, bool landscape, int remaining);
    void EndCountdownPick();

    [[nodiscard]] QQuickItem* Item() const { return view.Get(); }
    [[nodiscard]] Platform::Animator* GetAnimator() const;
    [[nodiscard]] Platform::TapArea* Button() const;
    [[nodiscard]] QString ValueSource() const;

  private:
    Platform::Routine DelayedSummonTheDragonActivation(int remaining, int playerCount);
    void ShowRemaining(int remaining, int playerCount);
    void SetFlag(const char* name, bool on);
    [[nodiscard]] bool ActiveAndEnabled() const;

    Platform::ViewRef<QQuickItem> view;
    Platform::RoutineHandle activation;
    bool pending = false;
};

}  // namespace Tav::BoardView
