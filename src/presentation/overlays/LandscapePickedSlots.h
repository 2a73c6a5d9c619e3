#pragma once

#include <QPointer>
#include <QQuickItem>

namespace Tav::Presentation {

// One seat's two anchors for its picked tiles in landscape: the ends of the picked tiles'
// connection are attached to them while that seat plays.
struct LandscapePickedSlots {
    QPointer<QQuickItem> slot0;
    QPointer<QQuickItem> slot1;
};

}  // namespace Tav::Presentation
