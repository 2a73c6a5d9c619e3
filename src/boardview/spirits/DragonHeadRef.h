#pragma once

#include <QQuickItem>

#include "platform/ViewRef.h"

namespace Tav::Platform {
class Animator;
}

namespace Tav::BoardView {

// The named parts of a dragon figure created on the turn order's track: where the point badge
// rests, the figure's animator ("give", "take"), the pearl tinted with the dragon's colour and
// the digits that tell how many points.
struct DragonHeadRef {
    Platform::ViewRef<QQuickItem> root;
    Platform::ViewRef<QQuickItem> vpSlot;
    Platform::ViewRef<Platform::Animator> animator;
    Platform::ViewRef<QQuickItem> vpImage;
    // The digit images share this prefix: "dragonVpDigit0", "dragonVpDigit1".
    static constexpr const char* kDigitPrefix = "dragonVpDigit";

    static DragonHeadRef Of(QQuickItem* figure);
};

}  // namespace Tav::BoardView
