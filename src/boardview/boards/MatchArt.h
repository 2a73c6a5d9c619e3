#pragma once

#include "widgets/Atlases.h"
#include "widgets/ColorMap.h"

namespace Tav::BoardView {

// The match's sprite tables and colours, read once from the running app's assets.
const Widgets::TavAtlasManager& Atlas();
// The match's and the menus' sprite tables, for what the match shows as the menus do (game rows).
const Widgets::Atlases& AllAtlases();
const Widgets::ColorMap& Colors();

// "Sprites/Tiles/back" -> "image://art/Sprites/Tiles/back"; an empty path stays empty, so
// an image without a picture draws nothing.
QString ArtUrl(const QString& path);
// The same picture multiplied by a colour, as the software renderer cannot tint.
QString TintedArtUrl(const QString& path, const QColor& tint);

}  // namespace Tav::BoardView
