#include <gtest/gtest.h>

#include <QQuickItem>

#include "harness/AppHarness.h"
#include "platform/ItemTools.h"
#include "services/Services.h"
#include "services/audio/AudioManager.h"
#include "services/audio/ClipCache.h"

namespace Tav::Services {
namespace {

using Testing::AppHarness;

AppHarness::Options WithServices() {
    AppHarness::Options options;
    options.wire = [](Platform::Runtime& runtime) { Install(runtime); };
    return options;
}

TEST(AudioDeviceTest, EveryConfiguredClipIsAGeneratedWavOfItsOwnLength) {
    AppHarness app;
    const auto configuration = AudioConfiguration::Load(app.Runtime().GetAssets());
    ASSERT_TRUE(configuration);
    ClipCache clips(app.Runtime().GetAssets());
    const QStringList all = configuration->AllClips();
    EXPECT_GE(all.size(), 40);
    for (const QString& path : all) {
        const AudioClip* clip = clips.Get(path);
        ASSERT_NE(clip, nullptr) << path.toStdString();
        EXPECT_GT(clip->seconds, 0.05) << path.toStdString();
    }
    const AudioClip* music = clips.Get(configuration->menuMusic);
    EXPECT_GT(music->seconds, 60) << "the menu music is a loop of a minute or more";
}

TEST(AudioDeviceTest, AMissingClipIsReportedOnceAndPlaysNothing) {
    AppHarness app;
    ClipCache clips(app.Runtime().GetAssets());
    app.Log().Expect("missing asset audio Audio/NoSuchClip");
    EXPECT_EQ(clips.Get("Audio/NoSuchClip"), nullptr);
    EXPECT_EQ(clips.Get("Audio/NoSuchClip"), nullptr) << "a second look-up says nothing more";
}

// The tests run with no sound server: everything plays silently, without a warning or a hang.
TEST(AudioDeviceTest, WithoutADeviceEverySoundIsSilentAndHarmless) {
    AppHarness app(WithServices());
    AudioManager* audio = AudioManager::Instance();
    ASSERT_TRUE(audio->IsSilent());
    const AudioConfiguration& configuration = audio->Configuration();
    audio->PlayMainMenuMusic();
    for (const QString& key : configuration.oneShot.keys()) {
        audio->PlayOneShot(key);
        audio->PlayParallel(key);
    }
    for (const QString& key : configuration.random.keys()) {
        audio->PlayParallelWithRandom(key);
    }
    for (auto list = configuration.indexed.begin(); list != configuration.indexed.end(); ++list) {
        for (int index = 0; index < list.value().size(); ++index) {
            audio->PlayCustomParallel(list.key(), index);
        }
    }
    for (const QString& key : configuration.loops.keys()) {
        audio->PlayLoop(key);
    }
    EXPECT_TRUE(audio->IsMusicPlaying()) << "the service keeps its state without a device";
    app.Step(1);
    audio->StopAllLoops();
    audio->StopMainMusic();
    app.Step(2);
    EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST(AudioDeviceTest, QmlReachesTheServiceAsTheSingletonSound) {
    AppHarness::Options options = WithServices();
    options.assetRoots << QStringLiteral(TAV_TEST_ASSETS_DIR);
    AppHarness app(options);
    QQuickItem* screen = app.Runtime()
                             .GetTemplates()
                             .Instantiate("Templates/SoundSwitch", app.Runtime().GetCanvas().SceneLayer())
                             .Get();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->property("soundOn").toBool());
    QMetaObject::invokeMethod(screen, "tap");
    QMetaObject::invokeMethod(screen, "switchOff");
    EXPECT_FALSE(AudioManager::Instance()->SoundOn());
    EXPECT_FALSE(screen->property("soundOn").toBool()) << "the binding follows the switch";
    AudioManager::Instance()->SetSoundOn(true);
    EXPECT_TRUE(screen->property("soundOn").toBool());
}

TEST(AudioDeviceTest, AScreensOwnSoundRegistersWhileItLives) {
    AppHarness::Options options = WithServices();
    options.assetRoots << QStringLiteral(TAV_TEST_ASSETS_DIR);
    AppHarness app(options);
    QQuickItem* screen = app.Runtime()
                             .GetTemplates()
                             .Instantiate("Templates/OwnSound", app.Runtime().GetCanvas().SceneLayer())
                             .Get();
    ASSERT_NE(screen, nullptr);
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio->StandaloneSource("chime"), nullptr) << "registered under its objectName";
    QMetaObject::invokeMethod(Platform::FindObject(screen, "chime"), "play");
    EXPECT_TRUE(audio->StandaloneSource("chime")->IsPlaying());
    delete screen;
    EXPECT_EQ(audio->StandaloneSource("chime"), nullptr);
}

}  // namespace
}  // namespace Tav::Services
