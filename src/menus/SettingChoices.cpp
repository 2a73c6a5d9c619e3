#include "menus/SettingChoices.h"

#include <algorithm>

#include "match/DataManager.h"
#include "rules/Powers.h"

namespace Tav::Menus::SettingChoices {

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

int StoredLayout() {
    const int stored = ClampLayout(Match::DataManager::Instance()->GameSetup().LastChosenBoard());
    const std::vector<int> forTwo = LayoutsFor(2);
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
