/*
 * Turns stored or shown game settings into valid positions for the new-game pickers, and back.
 * Values read from the data manager's GameSetup() are checked on the way out, so callers need not
 * check them again. The castle lists and the scroll tables belong together: a table is picked by
 * its number of rows.
 */
#include "menus/SettingChoices.h"

#include <algorithm>
#include <array>

#include "match/DataManager.h"
#include "rules/Powers.h"

namespace Tav::Menus::SettingChoices {

// The second modulo brings negatives into 0 to count - 1: Wrap(-1, 5) is (-1 + 5) % 5 = 4. The
// count must be positive.
int Wrap(int value, int count) {
    return ((value % count) + count) % count;
}

int ClampLayout(int layoutId) {
    return layoutId >= 0 && layoutId < LayoutCount ? layoutId : kDefaultLayout;
}

int ClampPower(int listPosition) {
    return listPosition >= 0 && listPosition < kPowerPositions ? listPosition : 0;
}

std::vector<int> LayoutsFor(int playerCount) {
    constexpr int kThreeSeats = 3;
    constexpr int kFourSeats = 4;
    if (playerCount == kThreeSeats) {
        return {13, 3, 4, 5, 6, 7};
    }
    if (playerCount == kFourSeats) {
        return {14, 7, 8, 9, 10, 11};
    }
    return {kDefaultLayout, 0, 1, 2, 3};
}

double PickerScroll(int rows, int row) {
    static constexpr std::array<double, 5> kCastlesForTwo = {1.0, 0.87, 0.51, 0.14, 0.0};
    static constexpr std::array<double, 6> kCastlesForMore = {1.0, 0.92, 0.64, 0.37, 0.11, 0.0};
    static constexpr std::array<double, kPowerPositions> kPowers = {1.0,  0.96, 0.84, 0.73, 0.62, 0.51,
                                                                    0.40, 0.29, 0.18, 0.06, 0.0};
    // A row outside the table takes the nearest end, so row 9 of 5 reads the last entry, 0.0.
    const auto at = [row](const auto& table) {
        return table[static_cast<std::size_t>(std::clamp(row, 0, static_cast<int>(table.size()) - 1))];
    };
    switch (rows) {
        case static_cast<int>(kCastlesForTwo.size()):
            return at(kCastlesForTwo);
        case static_cast<int>(kCastlesForMore.size()):
            return at(kCastlesForMore);
        case static_cast<int>(kPowers.size()):
            return at(kPowers);
        default:
            // For 3 rows, row 1 gives 1 - 1/2 = 0.5. A list of one row or none stays at the top,
            // which also avoids dividing by zero.
            return rows > 1 ? 1.0 - static_cast<double>(std::clamp(row, 0, rows - 1)) / (rows - 1) : 1.0;
    }
}

int StoredLayout() {
    const int stored = ClampLayout(Match::DataManager::Instance()->GameSetup().LastChosenBoard());
    const std::vector<int> forTwo = LayoutsFor(2);
    // A valid castle can still be one for more seats: a stored 13 passes ClampLayout but is not in
    // the list for two, so 12 is returned.
    return std::find(forTwo.begin(), forTwo.end(), stored) != forTwo.end() ? stored : kDefaultLayout;
}
int StoredDragon() {
    return ClampPower(Match::DataManager::Instance()->GameSetup().LastChosenDragon());
}
int StoredSpirit() {
    return ClampPower(Match::DataManager::Instance()->GameSetup().LastChosenSpirit());
}

void RememberShown(const Rules::TavRulesConfig& config) {
    Match::GamePrefs& choices = Match::DataManager::Instance()->GameSetup();
    if (config.playerCount <= 2) {
        choices.SetLastChosenBoard(config.boardLayoutId);
    }
    choices.SetLastChosenDragon(Rules::SpiritEnumExt::IndexOfFlag(config.availableDragons));
    choices.SetLastChosenSpirit(Rules::SpiritEnumExt::IndexOfFlag(config.availableSpirit));
}

}  // namespace Tav::Menus::SettingChoices
