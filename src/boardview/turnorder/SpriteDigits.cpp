/*
 * Turns a number into digit images from the score font and sets them on the items that make up a
 * counter.
 */
#include "boardview/turnorder/SpriteDigits.h"

#include "boardview/boards/MatchArt.h"
#include "platform/ItemTools.h"
#include "widgets/NumberSprites.h"

namespace Tav::BoardView {

void DrawDigits(QQuickItem* within, const QString& prefix, int value, int count) {
    if (!within) {
        return;
    }
    const auto digits = Widgets::NumberWithSprites(value, count);
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // An image that isn't found is skipped, and the remaining places are still drawn.
        if (auto* image = Platform::FindItem(within, prefix + QString::number(i))) {
            image->setVisible(digits.shown[at]);
            image->setProperty("source", ArtUrl(Atlas().Tables().At("vpSpritesFont", digits.digits[at])));
        }
    }
}

}  // namespace Tav::BoardView
