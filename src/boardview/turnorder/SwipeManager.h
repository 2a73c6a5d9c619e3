#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>
#include <optional>

#include "boardview/turnorder/SwipeRecognizer.h"

namespace Tav::BoardView {

// Watches the window for one-finger horizontal swipes in portrait and reports their direction
// (true = right). Enabled only while a player board is on screen.
class SwipeManager : public QObject {
    Q_OBJECT
  public:
    SwipeManager(QWindow& window, double maxDragDistance, QObject* parent);

    void Init();
    void SetEnabled(bool on) { enabled = on; }
    [[nodiscard]] bool IsEnabled() const { return enabled; }
    void OnEndSwipe(std::function<void(bool right)> listener) { onEndSwipe = std::move(listener); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Scaled seconds since the last touch event: the touch's time follows the game's clock.
    double FrameTime();

    QPointer<QWindow> window;
    double maxDragDistance;
    std::optional<SwipeRecognizer> recognizer;
    std::function<void(bool)> onEndSwipe;
    double lastTime = 0;
    bool enabled = false;
    bool touching = false;
};

}  // namespace Tav::BoardView
