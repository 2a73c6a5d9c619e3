/*
 * Maps each game-setup choice to a key in the shared preferences store and supplies a default on
 * reading. Nothing is cached: getters and setters go straight to the store, which is held by
 * reference and must outlive this object. Values pass through unchecked, so callers must
 * range-check what they read.
 */
#include "match/GamePrefs.h"

#include "platform/Preferences.h"

namespace Tav::Match {

namespace {
QString Key(const char* name) {
    return QLatin1String(name);
}
// The seat number is appended as it is, counted from 0: "LOCALAVATARP" and seat 2 give
// "LOCALAVATARP2".
QString SeatKey(const char* name, int seat) {
    return QLatin1String(name) + QString::number(seat);
}
}  // namespace

QString GamePrefs::PlayerName(int seat) const {
    // Key and default name count differently: seat 0 is stored under "PLAYER0" but is shown as
    // "Player#1".
    return store.GetString(SeatKey(PlayerNameKey, seat), QStringLiteral("Player#%1").arg(seat + 1));
}
void GamePrefs::SetPlayerName(int seat, const QString& name) {
    store.SetString(SeatKey(PlayerNameKey, seat), name);
}

// Since a list position is stored, reordering the picker's entries changes what an old setting
// selects.
int GamePrefs::LastChosenDragon() const {
    return store.GetInt(Key(SettingDragonKey), 0);
}
void GamePrefs::SetLastChosenDragon(int listPosition) {
    store.SetInt(Key(SettingDragonKey), listPosition);
}
int GamePrefs::LastChosenSpirit() const {
    return store.GetInt(Key(SettingSpiritKey), 0);
}
void GamePrefs::SetLastChosenSpirit(int listPosition) {
    store.SetInt(Key(SettingSpiritKey), listPosition);
}
int GamePrefs::LastChosenBoard() const {
    return store.GetInt(Key(SettingBoardKey), kDefaultBoard);
}
void GamePrefs::SetLastChosenBoard(int layoutId) {
    store.SetInt(Key(SettingBoardKey), layoutId);
}
bool GamePrefs::LastHintSetting() const {
    return store.GetBool(Key(SettingHintKey), false);
}
void GamePrefs::SetLastHintSetting(bool on) {
    store.SetBool(Key(SettingHintKey), on);
}
bool GamePrefs::LastRankedSetting() const {
    return store.GetBool(Key(SettingRankedKey), false);
}
void GamePrefs::SetLastRankedSetting(bool on) {
    store.SetBool(Key(SettingRankedKey), on);
}
// The unset value is 10080 minutes, which is 7 days of 24 * 60 minutes.
int GamePrefs::LastTimerSetting() const {
    return store.GetInt(Key(SettingTimerKey), kDefaultTimerMinutes);
}
void GamePrefs::SetLastTimerSetting(int minutes) {
    store.SetInt(Key(SettingTimerKey), minutes);
}
// One key without a seat number, so the online choice never overwrites a local seat's avatar.
int GamePrefs::LastAvatarOnline() const {
    return store.GetInt(Key(SettingAvatarOnlineKey), 0);
}
void GamePrefs::SetLastAvatarOnline(int avatarIndex) {
    store.SetInt(Key(SettingAvatarOnlineKey), avatarIndex);
}
int GamePrefs::LastAvatar(int seat) const {
    return store.GetInt(SeatKey(SettingAvatarKey, seat), 0);
}
void GamePrefs::SetLastAvatar(int seat, int avatarIndex) {
    store.SetInt(SeatKey(SettingAvatarKey, seat), avatarIndex);
}

}  // namespace Tav::Match
