#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "presentation/overlays/PlayerClockGraphic.h"

namespace Tav::Presentation {

class MatchViews;

// Every seat's online turn clock, on the label of the layout in use: the ring slot in portrait,
// the seat's panel in landscape.
class MatchClocks : public QObject {
    Q_OBJECT
  public:
    MatchClocks(MatchViews& views, int seats, QObject* parent);

    // A timer report for one seat: its time left, and whether it counts down now.
    void Update(int seat, std::int64_t seconds, bool paused, bool expired);
    // Local matches and lessons have no clocks; a finished online match shows them no more.
    void HideAll();

    [[nodiscard]] PlayerClockGraphic* Clock(int seat) const;

  private:
    std::vector<QPointer<PlayerClockGraphic>> clocks;
};

}  // namespace Tav::Presentation
