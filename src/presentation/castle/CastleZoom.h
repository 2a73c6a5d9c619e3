#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <optional>

#include "platform/Routine.h"
#include "platform/Scheduler.h"

namespace Tav::Presentation {

// With the zoom option on, a selected castle tile draws the castle closer around the finger
// after a moment, so a small phone shows its faces large; a confirmed or dropped selection
// eases back at once. One zoom runs at a time: a new request starts from where the last one is.
class CastleZoom : public QObject {
    Q_OBJECT
  public:
    static constexpr double kWaitBeforeZoomIn = 2.0;
    static constexpr double kEaseSeconds = 1.0;
    static constexpr double kZoomedScale = 1.5;

    // holder: the item the castle is drawn in, whose zoomScale property is its Scale transform and
    // whose zoomFactor, set by the screen's shape, scales kZoomedScale; enabled: reads the zoom
    // option.
    CastleZoom(QQuickItem* holder, std::function<bool()> enabled, QObject* parent);

    // Towards the last touch (zoomIn) or back; a side slot's request only zooms out, after the
    // same moment. Nothing happens with the option off.
    void Zoom(bool zoomIn, bool sideSlot = false);

    // The castle's scale now (1 at rest).
    [[nodiscard]] double Scale() const;
    [[nodiscard]] bool IsRunning() const { return running.IsRunning(); }

  private:
    void Start(bool zoomIn, bool sideSlot);
    // Zooms in about focus when there is one, else back out.
    Platform::Routine Ease(bool wait, std::optional<QPointF> focus);
    [[nodiscard]] QObject* Transform() const;
    [[nodiscard]] double ZoomedScale() const;

    QPointer<QQuickItem> holder;
    std::function<bool()> enabled;
    Platform::RoutineHandle running;
};

}  // namespace Tav::Presentation
