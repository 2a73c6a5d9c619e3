#include <gtest/gtest.h>

#include "RecordingBackend.h"
#include "harness/AppHarness.h"
#include "platform/SceneIds.h"
#include "services/audio/AudioManager.h"
#include "services/audio/StandaloneSound.h"

namespace Tav::Services {
namespace {

using Testing::AppHarness;
using Testing::RecordingBackend;
using Testing::VoiceRecord;

constexpr double kMatchSpeed = 2.0;  // the fast match option
constexpr double kLoopFadeSeconds = 1 / AudioManager::kLoopFadeRate;
constexpr double kMusicFadeSeconds = 1 / AudioManager::kMusicFadeRate;
constexpr double kSlack = 0.1;  // a few frames

AppHarness::Options WithScenes() {
    AppHarness::Options options;
    options.assetRoots << QStringLiteral(TAV_TEST_ASSETS_DIR);
    options.wire = [](Platform::Runtime& runtime) {
        runtime.GetScenes().Register(Platform::kMenuScene, "Scenes/Empty");
        runtime.GetScenes().Register(Platform::kGameplayScene, "Scenes/Empty");
    };
    return options;
}

// A manager on a recording sound system, on the harness's stepped clock.
class AudioManagerTest : public ::testing::Test {
  protected:
    AudioManagerTest() { audio = MakeManager(); }

    std::unique_ptr<AudioManager> MakeManager() {
        auto recording = std::make_unique<RecordingBackend>(app.Runtime().GetClock());
        backend = recording.get();
        return std::make_unique<AudioManager>(app.Runtime(), std::move(recording));
    }

    double Now() { return app.Runtime().GetClock().UnscaledTime(); }
    Platform::Preferences& Preferences() { return app.Runtime().GetPreferences(); }
    const VoiceRecord& Last() { return backend->records.back(); }
    double ClipSeconds(const QString& key) {
        const auto file = app.Runtime().GetAssets().Resolve(audio->Configuration().oneShot.value(key),
                                                            Platform::AssetKind::Audio);
        return file ? WavSeconds(*file).value_or(0) : 0;
    }

    AppHarness app{WithScenes()};
    RecordingBackend* backend = nullptr;
    std::unique_ptr<AudioManager> audio;
};

TEST_F(AudioManagerTest, SwitchesStartOnAndAreKeptInThePreferenceStore) {
    EXPECT_TRUE(audio->MusicOn());
    EXPECT_TRUE(audio->SoundOn());

    audio->SetSoundOn(false);
    EXPECT_EQ(Preferences().GetInt("SFX", -1), 0);
    audio->SetSoundOn(true);
    EXPECT_EQ(Preferences().GetInt("SFX", -1), 1);

    audio->SetMusicOn(false);
    audio->SetSoundOn(false);
    audio = MakeManager();
    EXPECT_FALSE(audio->MusicOn()) << "a new service reads the stored switches";
    EXPECT_FALSE(audio->SoundOn());
}

TEST_F(AudioManagerTest, MusicSwitchStartsTheMusicOfTheSceneOnScreen) {
    const QString menu = audio->Configuration().menuMusic;
    const QString gameplay = audio->Configuration().gameplayMusic;
    for (const auto& [scene, music] :
         {std::pair{Platform::kMenuScene, menu}, std::pair{Platform::kGameplayScene, gameplay}}) {
        app.Runtime().GetScenes().Load(scene);
        audio->SetMusicOn(false);
        EXPECT_FALSE(audio->IsMusicPlaying());
        audio->SetMusicOn(true);
        ASSERT_TRUE(audio->IsMusicPlaying());
        EXPECT_EQ(Last().clip, music);
        EXPECT_TRUE(Last().loop);
    }
    const std::size_t voices = backend->records.size();
    audio->SetMusicOn(true);
    EXPECT_EQ(backend->records.size(), voices) << "switching on while music plays changes nothing";
}

TEST_F(AudioManagerTest, MusicFadesOutAndARestartDuringTheFadeKeepsItGoing) {
    audio->PlayMainMenuMusic();
    audio->StopMainMusic();
    app.Step(kMusicFadeSeconds / 2);
    ASSERT_TRUE(audio->IsMusicPlaying());
    EXPECT_LT(Last().volumes.back(), 0.6f);

    audio->PlayMainMenuMusic();
    EXPECT_EQ(Last().volumes.back(), 1.0f);
    app.Step(kMusicFadeSeconds);
    EXPECT_EQ(backend->records.size(), 1u) << "the same music is not started again";
    EXPECT_FALSE(Last().Retired()) << "the cancelled fade does not stop it later";

    audio->SetBackgroundMusicPlay(false);
    app.Step(kMusicFadeSeconds + kSlack);
    EXPECT_TRUE(Last().Retired());
    EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST_F(AudioManagerTest, MusicOffKeepsTheClipSilentUntilSwitchedOn) {
    audio->SetMusicOn(false);
    audio->PlayGamePlayMusic();
    EXPECT_TRUE(backend->records.empty());
    ASSERT_NE(audio->MusicClip(), nullptr);
    EXPECT_EQ(audio->MusicClip()->path, audio->Configuration().gameplayMusic);
}

TEST_F(AudioManagerTest, ALoopPlaysOnceAndReadsStoppedAtOnceWhileItFades) {
    audio->PlayLoop("WindLoop");
    audio->PlayLoop("WindLoop");
    ASSERT_EQ(backend->records.size(), 1u);
    EXPECT_TRUE(Last().loop);
    app.Step(1);
    EXPECT_TRUE(audio->IsPlayingLoop("WindLoop"));

    audio->StopLoop("WindLoop", true);
    EXPECT_FALSE(audio->IsPlayingLoop("WindLoop"));
    app.Step(kLoopFadeSeconds / 2);
    EXPECT_FALSE(Last().Retired()) << "still fading";
    app.Step(kLoopFadeSeconds / 2 + kSlack);
    EXPECT_TRUE(Last().Retired());
    EXPECT_EQ(Last().volumes.back(), 0.0f);
}

TEST_F(AudioManagerTest, LoopsStoppedTogetherBothFade) {
    audio->PlayLoop("WindLoop");
    audio->PlayLoop("WaitingLoop");
    audio->StopAllLoops();
    app.StepFrames(2);
    for (const VoiceRecord& loop : backend->records) {
        EXPECT_FALSE(loop.Retired()) << loop.clip.toStdString() << " is cut instead of fading";
    }
    app.Step(kLoopFadeSeconds + kSlack);
    for (const VoiceRecord& loop : backend->records) {
        EXPECT_TRUE(loop.Retired());
        EXPECT_GT(loop.volumes.size(), 10u) << "a fade, not a jump";
    }
}

TEST_F(AudioManagerTest, StartingMusicLeavesFadesAndRecyclingRunning) {
    bool parallelDone = false;
    audio->PlayLoop("WindLoop");
    audio->PlayParallel("TilePick", [&] { parallelDone = true; });
    audio->StopLoop("WindLoop", true);
    audio->PlayGamePlayMusic();
    audio->PlayMainMenuMusic();

    app.Step(std::max(kLoopFadeSeconds, ClipSeconds("TilePick")) + kSlack);
    EXPECT_TRUE(backend->records[0].Retired()) << "the loop was left playing";
    EXPECT_TRUE(parallelDone) << "the parallel sound was never recycled";
    EXPECT_EQ(audio->BusySourceCount(), 0);
    EXPECT_EQ(audio->IdleSourceCount(), 2);
}

TEST_F(AudioManagerTest, AFastMatchDoesNotCutParallelSoundsShort) {
    app.Runtime().GetClock().SetTimeScale(kMatchSpeed);
    const double seconds = ClipSeconds("SetConsolidate");
    ASSERT_GT(seconds, 0.5);
    double doneAt = -1;
    audio->PlayParallel("SetConsolidate", [&] { doneAt = Now(); });
    const double startedAt = Now();

    app.Step(seconds / kMatchSpeed + kSlack);
    EXPECT_FALSE(Last().Retired()) << "recycled on scaled time";
    EXPECT_LT(doneAt, 0);
    ASSERT_TRUE(app.StepUntil([&] { return doneAt >= 0; }, seconds, "the sound's end"));
    EXPECT_GE(doneAt - startedAt, seconds);
    EXPECT_EQ(audio->IdleSourceCount(), 1);
}

TEST_F(AudioManagerTest, ThePoolKeepsFourIdleSources) {
    for (int i = 0; i < 6; ++i) {
        audio->PlayParallel("TilePick");
    }
    EXPECT_EQ(backend->Playing().size(), 6u);
    EXPECT_EQ(audio->BusySourceCount(), 6);
    app.Step(ClipSeconds("TilePick") + kSlack);
    EXPECT_EQ(audio->BusySourceCount(), 0);
    EXPECT_EQ(audio->IdleSourceCount(), AudioManager::kMaxIdleSources);
    audio->PlayParallel("TilePick");
    EXPECT_EQ(audio->IdleSourceCount(), AudioManager::kMaxIdleSources - 1) << "reused, not made anew";
}

TEST_F(AudioManagerTest, ANewOneShotCutsTheLastOne) {
    audio->PlayOneShot("GameEnd");
    app.StepFrames(3);
    audio->PlayOneShot("ButtonTap");
    ASSERT_EQ(backend->records.size(), 2u);
    EXPECT_TRUE(backend->records[0].Retired());
    EXPECT_EQ(backend->records[0].retiredAt, backend->records[1].startedAt);
    EXPECT_EQ(audio->BusySourceCount(), 0) << "one-shots have their own source";
}

TEST_F(AudioManagerTest, IndexedAndRandomSoundsPickFromTheirList) {
    const QStringList tokens = audio->Configuration().indexed.value("DragonToken");
    ASSERT_GE(tokens.size(), 3);
    // Three players, five countdown tokens: the first token taken plays clip 0, the third clip 2.
    constexpr int kPlayers = 3;
    for (int remainingAfterPick : {4, 2}) {
        audio->PlayCustomParallel("DragonToken", 2 * kPlayers - remainingAfterPick - 2);
    }
    ASSERT_EQ(backend->records.size(), 2u);
    EXPECT_EQ(backend->records[0].clip, tokens[0]);
    EXPECT_EQ(backend->records[1].clip, tokens[2]);

    audio->PlayParallelWithRandom("TilePopIn");
    EXPECT_TRUE(audio->Configuration().random.value("TilePopIn").contains(Last().clip));
}

TEST_F(AudioManagerTest, WhatIsNotConfiguredPlaysNothingAndTakesNoSource) {
    audio->PlayParallel("TilePick");
    app.Step(ClipSeconds("TilePick") + kSlack);
    ASSERT_EQ(audio->IdleSourceCount(), 1);
    const std::size_t voices = backend->records.size();

    bool done = false;
    audio->PlayParallel("NoSuchKey", [&] { done = true; });
    audio->PlayCustomParallel("TurnStart", 4);
    audio->PlayCustomParallel("TurnStart", -1);
    audio->PlayCustomParallel("NoSuchKey", 0);
    audio->PlayParallelWithRandom("NoSuchKey");
    audio->PlayLoop("NoSuchKey");
    audio->StopLoop("NoSuchKey", true);
    audio->PlayOneShot("NoSuchKey");
    EXPECT_EQ(backend->records.size(), voices);
    EXPECT_EQ(audio->IdleSourceCount(), 1);
    EXPECT_TRUE(done) << "nothing to wait for";
}

TEST_F(AudioManagerTest, SoundOffStartsNothingAndMutesWhatPlays) {
    audio->PlayLoop("WindLoop");
    audio->SetSoundOn(false);
    EXPECT_EQ(Last().volumes.back(), 0.0f);
    audio->PlayOneShot("ButtonTap");
    audio->PlayParallel("TilePick");
    audio->PlayCustomParallel("TurnStart", 0);
    audio->PlayParallelWithRandom("TilePopIn");
    audio->PlayLoop("WaitingLoop");
    EXPECT_EQ(backend->records.size(), 1u);

    audio->SetSoundOn(true);
    EXPECT_EQ(Last().volumes.back(), 1.0f);
    EXPECT_TRUE(audio->IsPlayingLoop("WindLoop"));
}

TEST_F(AudioManagerTest, AStandaloneSourceFollowsTheSoundSwitchWhileRegistered) {
    AudioSource own(*backend, app.Runtime().GetClock());
    own.SetClip(audio->Clip("Audio/Ui/Achievement"));
    audio->SetSoundOn(false);
    audio->RegisterStandaloneSource("chime", own);
    own.Play();
    EXPECT_EQ(Last().volumes.back(), 0.0f) << "starts muted";
    audio->SetSoundOn(true);
    EXPECT_EQ(Last().volumes.back(), 1.0f);
    EXPECT_EQ(audio->StandaloneSource("chime"), &own);

    audio->DeregisterStandaloneSource("chime");
    EXPECT_EQ(audio->StandaloneSource("chime"), nullptr);
    audio->SetSoundOn(false);
    EXPECT_EQ(Last().volumes.back(), 1.0f) << "no longer the service's";
}

TEST_F(AudioManagerTest, AScreensOwnSoundFollowsTheSwitchWithOrWithoutAName) {
    ASSERT_EQ(AudioManager::Existing(), audio.get());
    for (const char* name : {"chime", ""}) {
        StandaloneSound own;
        own.setObjectName(name);
        own.SetClipPath("Audio/Ui/Achievement");
        own.SetLoop(true);
        own.componentComplete();
        own.play();
        ASSERT_TRUE(own.IsPlaying()) << name;
        audio->SetSoundOn(false);
        EXPECT_EQ(Last().volumes.back(), 0.0f) << "'" << name << "' keeps sounding with sound off";
        audio->SetSoundOn(true);
    }
}

}  // namespace
}  // namespace Tav::Services
