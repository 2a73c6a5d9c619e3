#pragma once

#include <QPointF>
#include <QQuickItem>

// Game code places things with y pointing up, as the layouts and offsets are written; Qt Quick's
// y points down. This is the one place that turns one into the other.
namespace Tav::Platform {

// An offset in the game's sense (x right, y up) as a Qt Quick offset.
constexpr QPointF ToQuick(QPointF up) {
    return {up.x(), -up.y()};
}
constexpr QPointF FromQuick(QPointF down) {
    return {down.x(), -down.y()};
}

// Where item's centre sits relative to its parent's centre, y up.
QPointF AnchoredPosition(const QQuickItem* item);
void SetAnchoredPosition(QQuickItem* item, QPointF up);

}  // namespace Tav::Platform
