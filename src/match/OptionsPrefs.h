#pragma once

#include <QString>

namespace Tav::Platform {
class Preferences;
}

namespace Tav::Match {

// The options kept between launches, each under one key with one default. Switches are
// stored as 1 and 0 and read as on for anything but 0.
class OptionsPrefs {
  public:
    static constexpr char SettingsMusicPKey[] = "MSC";
    static constexpr char SettingsSoundFXPKey[] = "SFX";
    static constexpr char SettingsSpeedPKey[] = "SPEED";
    static constexpr char SettingsBatteryPKey[] = "BATTERY";
    static constexpr char SettingsVsyncPKey[] = "VSYNC";
    static constexpr char SettingsZoomPKey[] = "ZOOM";
    static constexpr char SettingsReplayPKey[] = "REPLAY";
    static constexpr char SettingsFullscreenPKey[] = "FULLSCREEN";
    static constexpr char SettingsSoundVolumePKey[] = "SFXVLM";
    static constexpr char SettingsMusicVolumePKey[] = "MSCVLM";
    static constexpr char SettingsResolutionPKey[] = "RESOLUTION";
    static constexpr char LastChosenLanguagePKey[] = "LASTLANGUAGE";

    static constexpr float kFullVolume = 1.0F;

    explicit OptionsPrefs(Platform::Preferences& preferences) : store(preferences) {}

    bool MusicEnabled() const;
    void SetMusicEnabled(bool on);
    bool SoundEnabled() const;
    void SetSoundEnabled(bool on);
    // The match runs faster with it on.
    bool SpeedModeEnabled() const;
    void SetSpeedModeEnabled(bool on);
    bool BatterySaveEnabled() const;
    void SetBatterySaveEnabled(bool on);
    bool ZoomEnabled() const;
    void SetZoomEnabled(bool on);
    // Other seats' moves are played on screen when an online match is opened.
    bool ReplayEnabled() const;
    void SetReplayEnabled(bool on);
    bool VsyncEnabled() const;
    void SetVsyncEnabled(bool on);
    bool FullscreenEnabled() const;
    void SetFullscreenEnabled(bool on);
    float SoundVolume() const;
    void SetSoundVolume(float volume);
    float MusicVolume() const;
    void SetMusicVolume(float volume);
    QString SavedResolution() const;
    void SetSavedResolution(const QString& resolution);
    // The name of the system's language until one is stored.
    QString LastChosenLanguage() const;
    void SetLastChosenLanguage(const QString& language);

  private:
    Platform::Preferences& store;
};

}  // namespace Tav::Match
