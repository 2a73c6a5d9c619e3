/*
 * Passes each switch of the options page through to where its value lives: sound and music to the
 * AudioManager, the others to the stored OptionsPrefs. No value is cached here, so a getter
 * reports the current state, and the setters emit changed to have the page read it again. Only
 * switching the replay on takes a detour, through a pop-up whose answer arrives later.
 */
#include "menus/Options.h"

#include <QLoggingCategory>
#include <QPointer>

#include "match/DataManager.h"
#include "menus/MenuLogic.h"
#include "services/audio/AudioManager.h"
#include "services/localization/LocalizationManager.h"

Q_DECLARE_LOGGING_CATEGORY(menuLog)

namespace Tav::Menus {

Options::Options(MenuLogic* menu_, QObject* parent) : QObject(parent), menu(menu_) {
    setObjectName(QStringLiteral("options"));
}

Match::OptionsPrefs& Options::Prefs() const {
    return Match::DataManager::Instance()->Options();
}

bool Options::SoundOn() const {
    return Services::AudioManager::Instance()->SoundOn();
}
void Options::SetSoundOn(bool on) {
    Services::AudioManager::Instance()->SetSoundOn(on);
    emit changed();
}
bool Options::MusicOn() const {
    return Services::AudioManager::Instance()->MusicOn();
}
void Options::SetMusicOn(bool on) {
    Services::AudioManager::Instance()->SetMusicOn(on);
    emit changed();
}
bool Options::SpeedOn() const {
    return Prefs().SpeedModeEnabled();
}
void Options::SetSpeedOn(bool on) {
    Prefs().SetSpeedModeEnabled(on);
    emit changed();
}
bool Options::BatteryOn() const {
    return Prefs().BatterySaveEnabled();
}
void Options::SetBatteryOn(bool on) {
    Prefs().SetBatterySaveEnabled(on);
    emit changed();
}
bool Options::ZoomOn() const {
    return Prefs().ZoomEnabled();
}
void Options::SetZoomOn(bool on) {
    Prefs().SetZoomEnabled(on);
    emit changed();
}
// Without a menu to ask, the zoom switch is shown.
bool Options::ZoomShown() const {
    return menu == nullptr || !menu->IsLandscape();
}
bool Options::ReplayOn() const {
    return Prefs().ReplayEnabled();
}

// Switching off, or having no menu to show a question on, stores the value directly. Otherwise
// nothing is stored until the pop-up's confirm handler runs.
void Options::SetReplayOn(bool on) {
    if (!on || menu == nullptr) {
        Prefs().SetReplayEnabled(on);
        emit changed();
        return;
    }
    PopupSetup setup;
    setup.title = QStringLiteral("OPTIONS_POPUP_REPLAY_TITLE");
    setup.description = QStringLiteral("OPTIONS_POPUP_REPLAY_DESCR");
    setup.confirm = QStringLiteral("POPUP_BTN_CONFIRM");
    setup.cancel = QStringLiteral("POPUP_BTN_CANCEL");
    // The handlers run later, when the page or the menu may already be gone. QPointer turns null
    // when its object is deleted, so finish checks each one separately.
    QPointer<Options> self(this);
    QPointer<MenuLogic> logic(menu);
    // Shared by both answers. The value is stored before changed is emitted, so the switch reads
    // the new state; on cancel the signal makes it read the unchanged one.
    auto finish = [self, logic](bool store) {
        if (store && self) {
            self->Prefs().SetReplayEnabled(true);
        }
        if (logic) {
            logic->ClosePopup();  // only the question: a pop-up beneath it stays tracked
        }
        if (self) {
            emit self->changed();
        }
    };
    menu->OpenPopup(
        MenuLogic::kPopupTemplate, setup, [finish] { finish(true); }, [finish] { finish(false); }, true);
    emit changed();  // the switch shows off until confirmed
}

void Options::changeLanguage() {
    auto* texts = Services::LocalizationManager::Instance();
    texts->nextLanguage();
    // Logged after the switch, so the name is that of the new language.
    qCInfo(menuLog) << "Language:" << texts->CurrentLanguageName();
}

// Static and given the preferences, so the pace can be asked for without an Options object.
double Options::MatchTimeScale(const Match::OptionsPrefs& prefs) {
    return prefs.SpeedModeEnabled() ? kFastMatchTimeScale : kMatchTimeScale;
}

}  // namespace Tav::Menus
