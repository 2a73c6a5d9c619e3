#include "menus/SettingChoices.h"

#include "match/DataManager.h"

namespace Tav::Menus::SettingChoices {

int Wrap(int value, int count) {
    return ((value % count) + count) % count;
}

int ClampLayout(int layoutId) {
    return layoutId >= 0 && layoutId < kLayoutCount ? layoutId : kDefaultLayout;
}

int ClampPower(int listPosition) {
    return listPosition >= 0 && listPosition < kPowerPositions ? listPosition : 0;
}

int StoredLayout() {
    return ClampLayout(Match::DataManager::Instance()->GameSetup().LastChosenBoard());
}
int StoredDragon() {
    return ClampPower(Match::DataManager::Instance()->GameSetup().LastChosenDragon());
}
int StoredSpirit() {
    return ClampPower(Match::DataManager::Instance()->GameSetup().LastChosenSpirit());
}

}  // namespace Tav::Menus::SettingChoices
