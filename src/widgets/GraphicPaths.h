#pragma once

#include <QString>

namespace Tav::Widgets {

// The seat names under which the layout keeps each seat's pictures and templates.
enum class Seasons { spring = 0, summer = 1, autumn = 2, winter = 3 };
QString SeasonName(int seat);

// Asset paths of the templates and animator controllers the match screen and some menu
// screens load. Numbers are plain decimal.
namespace TavGraphicHelper {
QString ColorMapPath();
QString GetCellTemplate();
QString GetShrineTemplate();
QString GetStrengthUnavailableTemplate();
QString GetCentralBoard(int layoutId);
QString GetAdditionals();
QString GetSpiritGraphic(int spiritIndex);
QString GetPlayerCastleTemplate();
QString GetPortaitPlayerSeasonTemplate(int seat);
QString GetLandscapePlayerSeasonTemplate(int seat);
QString GetPlayerBoardAnimatorController(int playerCount);
QString GetTurnOrderPlayerAnimatorController(int playerCount);
QString GetTurnOrderCentralAnimatorController(int playerCount);
QString GetTurnOrderTemplate(int seat);
QString GetDragonObject(int dragonIndex, bool isHead, bool isLandscape);
QString GetMenuDragonTemplate(int index, bool isPortrait);
}  // namespace TavGraphicHelper

}  // namespace Tav::Widgets
