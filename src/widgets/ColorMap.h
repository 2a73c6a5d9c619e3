#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace Tav::Platform {
class Assets;
}

namespace Tav::Widgets {

// The colours code applies to images: per dragon, per seat, per shading level and per
// turn-order seat. Read once from the colour asset and kept for the life of the app.
struct ColorMap {
    struct DragonMap {
        QColor color;
        QString tokenSprite;
    };
    std::vector<DragonMap> dragonMaps;          // by dragon index - 1
    std::vector<QColor> playerColorsMap;        // by seat
    std::vector<QColor> shadingColors;          // by shading level 0..3
    std::vector<QColor> turnOrderSeasonColors;  // by seat

    static const ColorMap& Get(const Platform::Assets& assets);
    static ColorMap Parse(const QByteArray& json);
};

}  // namespace Tav::Widgets
