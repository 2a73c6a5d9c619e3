/*
 * Composes asset paths as plain text from seats, indexes, player counts and orientation. Nothing
 * here checks that an asset exists, so a number out of range still gives a path, and the failure
 * shows only when that path is loaded. The functions for seats share SeasonName, which fixes the
 * spelling of the season part.
 */
#include "GraphicPaths.h"

#include <array>

#include "rules/TavConstants.h"

namespace Tav::Widgets {

// The order of the names must match the Seasons enum. A seat outside 0..3 gives an empty name, so
// GetTurnOrderTemplate(4) answers "Prefabs/boards_avatars/avatar_".
QString SeasonName(int seat) {
    static const std::array<const char*, 4> Names = {"spring", "summer", "autumn", "winter"};
    return seat >= 0 && seat < 4 ? Names[static_cast<std::size_t>(seat)] : "";
}

namespace TavGraphicHelper {

QString ColorMapPath() {
    return "ScriptableObjects/ColorMap";
}
QString GetCellTemplate() {
    return "Prefabs/tile";
}
QString GetShrineTemplate() {
    return "Prefabs/shrine";
}
QString GetStrengthUnavailableTemplate() {
    return "Prefabs/strengthUnavailableTile";
}

// The id is cast to LayoutName without a range check; LayoutNameText supplies the last part of the
// path.
QString GetCentralBoard(int layoutId) {
    return QString("Prefabs/CentralBoard/Castles/") + LayoutNameText(static_cast<LayoutName>(layoutId));
}

QString GetAdditionals() {
    return "Prefabs/CentralBoard/centralCastle_additionals";
}
QString GetSpiritGraphic(int spiritIndex) {
    return QString("Prefabs/Spirits/s%1").arg(spiritIndex);
}
QString GetPlayerCastleTemplate() {
    return "Prefabs/PlayerBoard/playerCastle";
}
// Seat 1 gives "Prefabs/PlayerBoard/seasons/summer_portrait".
QString GetPortaitPlayerSeasonTemplate(int seat) {
    return "Prefabs/PlayerBoard/seasons/" + SeasonName(seat) + "_portrait";
}
QString GetLandscapePlayerSeasonTemplate(int seat) {
    return "Prefabs/PlayerBoard/seasons/" + SeasonName(seat) + "_landscape";
}
QString GetPlayerBoardAnimatorController(int playerCount) {
    return QString("AnimatorControllers/playersCastles_rotate_%1").arg(playerCount);
}
QString GetTurnOrderPlayerAnimatorController(int playerCount) {
    return QString("AnimatorControllers/avatars_%1_personal").arg(playerCount);
}
QString GetTurnOrderCentralAnimatorController(int playerCount) {
    return QString("AnimatorControllers/avatars_%1_central").arg(playerCount);
}
QString GetTurnOrderTemplate(int seat) {
    return "Prefabs/boards_avatars/avatar_" + SeasonName(seat);
}

// Dragon 2's head is "Prefabs/Dragons_landscape/d2_head_l" in landscape and
// "Prefabs/Dragons/d2_head" otherwise. Landscape changes both the folder and the suffix.
QString GetDragonObject(int dragonIndex, bool isHead, bool isLandscape) {
    const QString part = isHead ? "_head" : "_body";
    return isLandscape ? QString("Prefabs/Dragons_landscape/d%1%2_l").arg(dragonIndex).arg(part)
                       : QString("Prefabs/Dragons/d%1%2").arg(dragonIndex).arg(part);
}

// The flag here is true for portrait, the reverse of GetDragonObject's isLandscape.
QString GetMenuDragonTemplate(int index, bool isPortrait) {
    return isPortrait ? QString("Prefabs/Dragons_home_portrait/d%1_head_home").arg(index)
                      : QString("Prefabs/Dragons_home_landscape/d%1_head_home_l").arg(index);
}

}  // namespace TavGraphicHelper
}  // namespace Tav::Widgets
