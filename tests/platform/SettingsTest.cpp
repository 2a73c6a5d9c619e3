/*
 * Checks the two sources of settings: preferences kept in a file and launch arguments parsed into
 * a settings object. Preferences are written through a running app, saved, and read back by a
 * second object on the same path. Arguments are parsed without an app, and a refused list yields
 * no settings but an error text.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "TestApp.h"
#include "platform/LaunchSettings.h"
#include "platform/Preferences.h"

namespace Tav::Platform {
namespace {

using Testing::AppHarness;

TEST(SettingsTest, PreferencesPersistInTheDataFolderWithBooleansAsZeroAndOne) {
    // Declared outside the block so the path can still be checked once the app is gone.
    QString file;
    {
        AppHarness app;
        Preferences& prefs = app.Runtime().GetPreferences();
        file = prefs.FilePath();
        EXPECT_TRUE(file.startsWith(app.DataDir()));
        prefs.SetInt("Games", 3);
        prefs.SetFloat("Volume", 0.25f);
        prefs.SetString("LastChosenLanguage", "German");
        prefs.SetBool("SpeedModeEnabled", true);
        prefs.SetBool("ZoomEnabled", false);
        prefs.Save();
        // A second object on the saved file shows that the values came from disk and not from the
        // first one's memory, so Save has to run before it is built.
        const Preferences reread(file);
        EXPECT_EQ(reread.GetInt("Games"), 3);
        EXPECT_FLOAT_EQ(reread.GetFloat("Volume"), 0.25f);
        EXPECT_EQ(reread.GetString("LastChosenLanguage"), "German");
        EXPECT_EQ(reread.GetInt("SpeedModeEnabled"), 1);
        EXPECT_EQ(reread.GetInt("ZoomEnabled"), 0);
        EXPECT_TRUE(reread.GetBool("SpeedModeEnabled"));
        // The fallback is -1 because a stored false also reads as 0.
        EXPECT_EQ(reread.GetInt("Missing", -1), -1);
        EXPECT_EQ(reread.GetString("Missing", "English"), "English");
        EXPECT_FALSE(reread.GetBool("LastChosenLanguage")) << "a text is not a true boolean";
    }
    EXPECT_FALSE(QFileInfo::exists(file)) << "each test has a data folder of its own";
}

TEST(SettingsTest, LaunchSettingsReadTheDeviceStandIns) {
    const auto settings = LaunchSettings::Parse({"tav", "--window", "1024x768", "--data-dir", "/tmp/x",
                                                 "--backend", "wss://example.test:9000", "--scene", "3"});
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->window, QSize(1024, 768));
    EXPECT_FALSE(settings->IsPortrait());
    EXPECT_EQ(settings->dataDir, "/tmp/x");
    EXPECT_EQ(settings->backend.host(), "example.test");
    EXPECT_EQ(settings->scene, 3);

    const auto defaults = LaunchSettings::Parse({"tav"});
    ASSERT_TRUE(defaults);
    EXPECT_TRUE(defaults->IsPortrait());
    EXPECT_EQ(defaults->scene, 0);

    // In turn: a size with no height, a zero width, a scene that is no number, a backend that is
    // no full address, an unknown option and a stray argument.
    for (const QStringList& bad :
         {QStringList{"tav", "--window", "390"}, QStringList{"tav", "--window", "0x844"},
          QStringList{"tav", "--scene", "menu"}, QStringList{"tav", "--backend", "nowhere"},
          QStringList{"tav", "--colour", "red"}, QStringList{"tav", "extra"}}) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the check.
        QString error;
        EXPECT_FALSE(LaunchSettings::Parse(bad, &error)) << bad.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

}  // namespace
}  // namespace Tav::Platform
