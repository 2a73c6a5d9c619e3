#pragma once

#include "presentation/flow/MatchEndAwards.h"

namespace Tav::Menus {
class AchievementKeeper;
}

namespace Tav::App {

// Hands the keeper what a finished match earned: the castle for the world tour, then each
// achievement's progress. The flow gives it once per match, in the step that deletes the save.
void AwardMatchEnd(Menus::AchievementKeeper& keeper, const Presentation::MatchEndAwards& awards);

}  // namespace Tav::App
