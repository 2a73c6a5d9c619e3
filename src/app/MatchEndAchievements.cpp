/*
 * Forwards a match's awards to the keeper by casting each award's number straight to an
 * achievement id. The compile-time checks pin four of the pairs, so renumbering one side of a
 * pinned pair stops the build instead of crediting the wrong achievement.
 */
#include "app/MatchEndAchievements.h"

#include "menus/achievements/AchievementKeeper.h"

namespace Tav::App {

// The flow numbers its awards as the keeper numbers its achievements.
static_assert(static_cast<int>(Presentation::AwardId::BabyDragon) ==
              static_cast<int>(Menus::AchievementIds::BABY_DRAGON));
static_assert(static_cast<int>(Presentation::AwardId::TooEasy) ==
              static_cast<int>(Menus::AchievementIds::TOO_EASY));
static_assert(static_cast<int>(Presentation::AwardId::MasterHumility) ==
              static_cast<int>(Menus::AchievementIds::MASTER_HUMILTY));
static_assert(static_cast<int>(Presentation::AwardId::MasterFortitude) ==
              static_cast<int>(Menus::AchievementIds::MASTER_FORTITUDE));

void AwardMatchEnd(Menus::AchievementKeeper& keeper, const Presentation::MatchEndAwards& awards) {
    // A negative layout means no castle to record; 0 is a real layout and is passed on.
    if (awards.worldTourLayout >= 0) {
        keeper.AchieveWorldTourProgress(awards.worldTourLayout);
    }
    for (const auto& [id, quantity] : awards.progress) {
        keeper.AchieveProgress(static_cast<Menus::AchievementIds>(static_cast<int>(id)), quantity);
    }
}

}  // namespace Tav::App
