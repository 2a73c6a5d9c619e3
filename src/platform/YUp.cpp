/*
 * Converts between an item's top-left position and the offset of its centre from its parent's
 * centre, y up: a 20 by 20 item at (40, 10) in a 100 by 100 parent reads (0, 30).
 */
#include "platform/YUp.h"

namespace Tav::Platform {

namespace {
QPointF ParentCentre(const QQuickItem* item) {
    const QQuickItem* parent = item->parentItem();
    return parent ? QPointF(parent->width() / 2, parent->height() / 2) : QPointF();
}

QPointF HalfSize(const QQuickItem* item) {
    return {item->width() / 2, item->height() / 2};
}
}  // namespace

QPointF AnchoredPosition(const QQuickItem* item) {
    return FromQuick(item->position() + HalfSize(item) - ParentCentre(item));
}

void SetAnchoredPosition(QQuickItem* item, QPointF up) {
    item->setPosition(ParentCentre(item) + ToQuick(up) - HalfSize(item));
}

}  // namespace Tav::Platform
