#pragma once

#include <vector>

#include "rules/TavConstants.h"

namespace Tav::Rules {
struct TavRulesConfig;
}

namespace Tav::Menus {

// The stored picker choices, read back safely: a value out of its list (an older or damaged
// store) gives the default, never a castle or power that does not exist.
namespace SettingChoices {
inline constexpr int kDefaultLayout = 12;
inline constexpr int kPowerPositions = 11;

int Wrap(int value, int count);
int ClampLayout(int layoutId);
int ClampPower(int listPosition);
// The castles made for a number of seats, the base castle first.
std::vector<int> LayoutsFor(int playerCount);
// Where a setting's list opens, per row from the top, for a list of `rows` rows: the
// normalized scroll position (1 the top, 0 the bottom) that brings the row into view.
// An unknown count spreads the rows evenly.
double PickerScroll(int rows, int row);
// The stored castle when it is one for two; the base castle otherwise.
int StoredLayout();
int StoredDragon();
int StoredSpirit();
// A game's details leave its settings as the next new game's first offer: the dragon, the
// spirit, and the castle when it is one for two (a castle for more would not fit the default).
void RememberShown(const Rules::TavRulesConfig& config);
}  // namespace SettingChoices

}  // namespace Tav::Menus
