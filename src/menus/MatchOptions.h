#pragma once

#include <QPointer>
#include <QQuickItem>

#include <functional>

#include "menus/Options.h"

namespace Tav::Platform {
class Runtime;
}

namespace Tav::Menus {

// The options panel of a match: sound, music, the match's pace and zoom, and the way back to the
// menus once the player has said yes. The pace applies at once.
class MatchOptions : public Options {
    Q_OBJECT
    Q_PROPERTY(bool open READ IsOpen NOTIFY openChanged)
  public:
    static constexpr char kTemplate[] = "Menus/Pages/MatchOptions";
    static constexpr char kPopupTemplate[] = "Menus/Popups/GenericPopup";

    MatchOptions(Platform::Runtime& runtime, QObject* parent = nullptr);

    // Puts the panel's button and panel over a match scene and takes the back key; all three go
    // with the scene.
    static MatchOptions* Attach(QQuickItem& sceneRoot, Platform::Runtime& runtime);

    bool IsOpen() const { return open; }
    Q_INVOKABLE void toggle();
    // The back key in a match: the leave question answers as its cancel, else the panel opens or
    // closes.
    void Back();
    // Asks before leaving; a yes ends the match screen and opens the menus.
    Q_INVOKABLE void askLeave();
    QQuickItem* Question() const { return question; }
    // Runs the way back once the match may be left (an online match's last move may still be on
    // its way); none: at once.
    void SetLeaveGuard(std::function<void(std::function<void()>)> guard) { leaveGuard = std::move(guard); }

  signals:
    void openChanged();

  private:
    void ApplyTimeScale();
    void CloseQuestion();
    void Leave();
    void LeaveNow();

    Platform::Runtime& runtime;
    QPointer<QQuickItem> view;
    QPointer<QQuickItem> question;
    bool open = false;
    std::function<void(std::function<void()>)> leaveGuard;
};

}  // namespace Tav::Menus
