/*
 * Looks up the named parts of a dragon figure in one pass and returns them as view references, all
 * left at their defaults when the figure is null.
 */
#include "boardview/spirits/DragonHeadRef.h"

#include "platform/Animator.h"
#include "platform/ItemTools.h"

namespace Tav::BoardView {

DragonHeadRef DragonHeadRef::Of(QQuickItem* figure) {
    DragonHeadRef parts;
    if (!figure) {
        return parts;
    }
    parts.root = figure;
    parts.vpSlot = Platform::FindItem(figure, "vpSlot");
    parts.animator = Platform::FindChild<Platform::Animator>(figure, "animator");
    parts.vpImage = Platform::FindItem(figure, "vpImage");
    return parts;
}

}  // namespace Tav::BoardView
