#pragma once

#include <QVariantMap>

#include "rules/RulesConfig.h"

namespace Tav::Widgets {
struct Atlases;
}

namespace Tav::Menus {

// What every game row shows of a match's settings, for the row template `GameRow.qml`:
// "castle", "dragon" and "spirit" (pictures, empty when not in play) and "divider" (both powers
// in play). A list adds its own "seats" (per seat "name", "nameKey" when the name is a text key,
// "avatar", "turn" on the seat to move) and, if it has one, a "note" line.
QVariantMap GameRowSettings(const Rules::TavRulesConfig& config, const Widgets::Atlases& atlases);

}  // namespace Tav::Menus
