/*
 * Gives the match views their shared sprite tables, colours and image URLs, all drawn from the
 * running app's assets.
 */
#include "boardview/boards/MatchArt.h"

#include "platform/ArtImageProvider.h"
#include "platform/Runtime.h"

namespace Tav::BoardView {

const Widgets::Atlases& AllAtlases() {
    // Built on the first call and kept until the program ends, so the Runtime instance must exist
    // before anyone asks for a sprite.
    static const Widgets::Atlases atlases =
        Widgets::Atlases::Load(Platform::Runtime::Instance()->GetAssets());
    return atlases;
}

const Widgets::TavAtlasManager& Atlas() {
    return AllAtlases().match;
}

const Widgets::ColorMap& Colors() {
    return Widgets::ColorMap::Get(Platform::Runtime::Instance()->GetAssets());
}

QString ArtUrl(const QString& path) {
    return path.isEmpty() ? QString() : QStringLiteral("image://art/") + path;
}

QString TintedArtUrl(const QString& path, const QColor& tint) {
    if (path.isEmpty()) {
        return {};
    }
    // White multiplies to the picture itself: one cached image for every unshaded tile.
    return Platform::ArtImageProvider::Url(path, tint == QColor(Qt::white) ? QColor() : tint);
}

}  // namespace Tav::BoardView
