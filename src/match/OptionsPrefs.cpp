/*
 * Passes each option straight through to the shared preference store. Nothing is cached here, so a
 * getter asks the store again on each call. Defaults are given only at the read and are not
 * written here. The getter and setter of an option must use the same key constant, or a saved
 * choice would not be found again.
 */
#include "match/OptionsPrefs.h"

#include <QLocale>

#include "platform/Preferences.h"

namespace Tav::Match {

bool OptionsPrefs::MusicEnabled() const {
    return store.GetBool(QLatin1String(SettingsMusicPKey), true);
}
void OptionsPrefs::SetMusicEnabled(bool on) {
    store.SetBool(QLatin1String(SettingsMusicPKey), on);
}
bool OptionsPrefs::SoundEnabled() const {
    return store.GetBool(QLatin1String(SettingsSoundFXPKey), true);
}
void OptionsPrefs::SetSoundEnabled(bool on) {
    store.SetBool(QLatin1String(SettingsSoundFXPKey), on);
}
bool OptionsPrefs::SpeedModeEnabled() const {
    return store.GetBool(QLatin1String(SettingsSpeedPKey), false);
}
void OptionsPrefs::SetSpeedModeEnabled(bool on) {
    store.SetBool(QLatin1String(SettingsSpeedPKey), on);
}
bool OptionsPrefs::BatterySaveEnabled() const {
    return store.GetBool(QLatin1String(SettingsBatteryPKey), false);
}
void OptionsPrefs::SetBatterySaveEnabled(bool on) {
    store.SetBool(QLatin1String(SettingsBatteryPKey), on);
}
bool OptionsPrefs::ZoomEnabled() const {
    return store.GetBool(QLatin1String(SettingsZoomPKey), false);
}
void OptionsPrefs::SetZoomEnabled(bool on) {
    store.SetBool(QLatin1String(SettingsZoomPKey), on);
}
// MatchController::Load asks this for online matches only; when off, the whole cause list is
// rebuilt unseen instead of being split after the player's last pass.
bool OptionsPrefs::ReplayEnabled() const {
    return store.GetBool(QLatin1String(SettingsReplayPKey), true);
}
void OptionsPrefs::SetReplayEnabled(bool on) {
    store.SetBool(QLatin1String(SettingsReplayPKey), on);
}
bool OptionsPrefs::VsyncEnabled() const {
    return store.GetBool(QLatin1String(SettingsVsyncPKey), false);
}
void OptionsPrefs::SetVsyncEnabled(bool on) {
    store.SetBool(QLatin1String(SettingsVsyncPKey), on);
}
bool OptionsPrefs::FullscreenEnabled() const {
    return store.GetBool(QLatin1String(SettingsFullscreenPKey), true);
}
void OptionsPrefs::SetFullscreenEnabled(bool on) {
    store.SetBool(QLatin1String(SettingsFullscreenPKey), on);
}
// Kept apart from the SoundEnabled switch, so turning sound off and on again leaves the chosen
// level as it was.
float OptionsPrefs::SoundVolume() const {
    return store.GetFloat(QLatin1String(SettingsSoundVolumePKey), kFullVolume);
}
// Stored as given, with no clamping to kFullVolume.
void OptionsPrefs::SetSoundVolume(float volume) {
    store.SetFloat(QLatin1String(SettingsSoundVolumePKey), volume);
}
float OptionsPrefs::MusicVolume() const {
    return store.GetFloat(QLatin1String(SettingsMusicVolumePKey), kFullVolume);
}
void OptionsPrefs::SetMusicVolume(float volume) {
    store.SetFloat(QLatin1String(SettingsMusicVolumePKey), volume);
}
// The one getter that passes no default of its own; before a resolution is saved, the result is
// whatever the store gives for a missing key.
QString OptionsPrefs::SavedResolution() const {
    return store.GetString(QLatin1String(SettingsResolutionPKey));
}
void OptionsPrefs::SetSavedResolution(const QString& resolution) {
    store.SetString(QLatin1String(SettingsResolutionPKey), resolution);
}
// The fallback is worked out on each call, so it follows the system locale until a choice is
// stored. Qt gives the English name, such as "German", not a code such as "de".
QString OptionsPrefs::LastChosenLanguage() const {
    return store.GetString(QLatin1String(LastChosenLanguagePKey),
                           QLocale::languageToString(QLocale::system().language()));
}
void OptionsPrefs::SetLastChosenLanguage(const QString& language) {
    store.SetString(QLatin1String(LastChosenLanguagePKey), language);
}

}  // namespace Tav::Match
