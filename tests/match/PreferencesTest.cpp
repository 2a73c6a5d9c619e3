// Preference keys and defaults as a fresh install reads them, and switches stored as 0 and 1.
#include <gtest/gtest.h>

#include "MatchRig.h"

namespace Tav::Match::Testing {
namespace {

// The rig's preferences file lies in its own new temporary folder, so each value read here is a
// default, not something left by another test or by the machine's user.
TEST(Preferences, FreshInstallReadsTheDefaults) {
    MatchRig rig;
    const auto& game = rig.data->GameSetup();
    EXPECT_EQ(game.PlayerName(0), QStringLiteral("Player#1"));
    // Seats count from 0 but the names from 1, so seat 3 reads as Player#4.
    EXPECT_EQ(game.PlayerName(3), QStringLiteral("Player#4"));
    EXPECT_EQ(game.LastChosenBoard(), 12);
    EXPECT_EQ(game.LastChosenDragon(), 0);
    EXPECT_EQ(game.LastChosenSpirit(), 0);
    EXPECT_FALSE(game.LastHintSetting());
    EXPECT_FALSE(game.LastRankedSetting());
    EXPECT_EQ(game.LastTimerSetting(), 10080);
    EXPECT_EQ(game.LastAvatar(2), 0);
    const auto& options = rig.data->Options();
    EXPECT_TRUE(options.MusicEnabled());
    EXPECT_TRUE(options.SoundEnabled());
    EXPECT_TRUE(options.ReplayEnabled());
    EXPECT_TRUE(options.FullscreenEnabled());
    EXPECT_FALSE(options.SpeedModeEnabled());
    EXPECT_FALSE(options.BatterySaveEnabled());
    EXPECT_FALSE(options.ZoomEnabled());
    EXPECT_FALSE(options.VsyncEnabled());
    EXPECT_FLOAT_EQ(options.MusicVolume(), 1.0F);
    EXPECT_FALSE(options.LastChosenLanguage().isEmpty());
}

TEST(Preferences, SwitchesAreStoredAsOneAndZeroAndReadOnForAnyOtherNumber) {
    MatchRig rig;
    auto& options = rig.data->Options();
    options.SetMusicEnabled(false);
    options.SetZoomEnabled(true);
    // The fallback of -1 tells a stored 0 from a key that was never written, which a fallback of 0
    // would hide.
    EXPECT_EQ(rig.preferences->GetInt(QStringLiteral("MSC"), -1), 0);
    EXPECT_EQ(rig.preferences->GetInt(QStringLiteral("ZOOM"), -1), 1);
    // Written past the setter, which stores only 0 or 1, to show that reading takes a number such
    // as 5 as on.
    rig.preferences->SetInt(QStringLiteral("SPEED"), 5);
    EXPECT_TRUE(options.SpeedModeEnabled());

    // The pickers store where the choice stands in their list, and get the same back.
    auto& game = rig.data->GameSetup();
    game.SetLastChosenDragon(3);
    game.SetLastChosenSpirit(7);
    EXPECT_EQ(rig.preferences->GetInt(QStringLiteral("DRAGON"), -1), 3);
    EXPECT_EQ(rig.preferences->GetInt(QStringLiteral("SPIRIT"), -1), 7);
    // The seat index goes into the key unshifted, unlike in the default names: seat 1 is stored
    // under the key ending in P1.
    game.SetLastAvatar(1, 4);
    EXPECT_EQ(rig.preferences->GetInt(QStringLiteral("LOCALAVATARP1"), -1), 4);
}

}  // namespace
}  // namespace Tav::Match::Testing
