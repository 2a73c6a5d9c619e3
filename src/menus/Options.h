#pragma once

#include <QObject>

namespace Tav::Match {
class OptionsPrefs;
}

namespace Tav::Menus {

class MenuLogic;

// The options page: each switch reads the stored option when shown and stores a change at once.
// Turning the replay of other seats' moves back on asks first.
class Options : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool soundOn READ SoundOn WRITE SetSoundOn NOTIFY changed)
    Q_PROPERTY(bool musicOn READ MusicOn WRITE SetMusicOn NOTIFY changed)
    Q_PROPERTY(bool speedOn READ SpeedOn WRITE SetSpeedOn NOTIFY changed)
    Q_PROPERTY(bool batteryOn READ BatteryOn WRITE SetBatteryOn NOTIFY changed)
    Q_PROPERTY(bool zoomOn READ ZoomOn WRITE SetZoomOn NOTIFY changed)
    Q_PROPERTY(bool replayOn READ ReplayOn WRITE SetReplayOn NOTIFY changed)
    Q_PROPERTY(bool zoomShown READ ZoomShown CONSTANT)
  public:
    static constexpr double kMatchTimeScale = 1.5;
    static constexpr double kFastMatchTimeScale = 2.0;

    explicit Options(MenuLogic* menu, QObject* parent = nullptr);

    bool SoundOn() const;
    void SetSoundOn(bool on);
    bool MusicOn() const;
    void SetMusicOn(bool on);
    bool SpeedOn() const;
    void SetSpeedOn(bool on);
    bool BatteryOn() const;
    void SetBatteryOn(bool on);
    bool ZoomOn() const;
    void SetZoomOn(bool on);
    bool ReplayOn() const;
    // Off at once; on only once the player confirms. The switch shows the stored value after.
    void SetReplayOn(bool on);
    // Zooming is for the portrait board only.
    bool ZoomShown() const;

    Q_INVOKABLE void changeLanguage();
    // The match's pace follows the speed switch.
    static double MatchTimeScale(const Match::OptionsPrefs& prefs);

  signals:
    void changed();

  private:
    Match::OptionsPrefs& Prefs() const;

    MenuLogic* menu;
};

}  // namespace Tav::Menus
