#pragma once

#include <QString>

namespace Tav::Platform {
class Preferences;
}

namespace Tav::Match {

// The game-setup choices kept between launches, each under one key with one default. The
// dragon and spirit pickers store the position of the chosen entry in their lists, not a
// flag value: that is what they read back.
class GamePrefs {
  public:
    static constexpr char PlayerNameKey[] = "PLAYER";
    static constexpr char SettingDragonKey[] = "DRAGON";
    static constexpr char SettingSpiritKey[] = "SPIRIT";
    static constexpr char SettingBoardKey[] = "BOARD";
    static constexpr char SettingHintKey[] = "HINT";
    static constexpr char SettingRankedKey[] = "RANKED";
    static constexpr char SettingTimerKey[] = "TIMER";
    static constexpr char SettingAvatarOnlineKey[] = "ONLINEAVATAR";
    static constexpr char SettingAvatarKey[] = "LOCALAVATARP";

    static constexpr int kDefaultBoard = 12;
    static constexpr int kDefaultTimerMinutes = 10080;

    explicit GamePrefs(Platform::Preferences& preferences) : store(preferences) {}

    // "Player#1" for seat 0, and so on.
    QString PlayerName(int seat) const;
    void SetPlayerName(int seat, const QString& name);

    int LastChosenDragon() const;
    void SetLastChosenDragon(int listPosition);
    int LastChosenSpirit() const;
    void SetLastChosenSpirit(int listPosition);
    int LastChosenBoard() const;
    void SetLastChosenBoard(int layoutId);
    bool LastHintSetting() const;
    void SetLastHintSetting(bool on);
    bool LastRankedSetting() const;
    void SetLastRankedSetting(bool on);
    int LastTimerSetting() const;
    void SetLastTimerSetting(int minutes);
    int LastAvatarOnline() const;
    void SetLastAvatarOnline(int avatarIndex);
    // "LOCALAVATARP" and the seat: the same keys for a seat given by number or fixed.
    int LastAvatar(int seat) const;
    void SetLastAvatar(int seat, int avatarIndex);

  private:
    Platform::Preferences& store;
};

}  // namespace Tav::Match
