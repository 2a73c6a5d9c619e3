#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include "platform/Routine.h"

namespace Tav::BoardView {

// Seconds a tile or shrine takes from where it waited to its place on a board.
inline constexpr double kBoardFlight = 0.55;
// Seconds points take to fly to a score.
inline constexpr double kPointsFlight = 0.5;

// Where a flight starts: a point of the scene and the scale a view has there.
struct FlightEnd {
    QPointF scenePoint;
    double sceneScale = 1;
};
[[nodiscard]] FlightEnd FlightEndOf(const QQuickItem* item);

// Flies a stand-in (already made, a child of the flight layer) from one end to the item it is to
// become, on an arc through the air along a spline, growing or shrinking to that item's scale.
// The target is read every frame, so it may move; the stand-in is destroyed when it lands, when
// the target goes, or when the routine is stopped.
Platform::Routine FlyStandIn(QPointer<QQuickItem> standIn, FlightEnd from, QPointer<QQuickItem> to,
                             double seconds);
// The same with the target unseen until the stand-in reaches it, so only one of them shows.
Platform::Routine FlyStandInToHidden(QPointer<QQuickItem> standIn, FlightEnd from, QPointer<QQuickItem> to,
                                     double seconds);

}  // namespace Tav::BoardView
