/*
 * Runs the options panel of a match: opening and closing it, the question before leaving, and the
 * way back to the menu. The back key and the question's buttons lead to the same methods, which
 * share the open flag and the question pointer. Leaving passes through leaveGuard when one is set,
 * and LeaveNow then clears the match data and loads the menu.
 */
#include "menus/MatchOptions.h"

#include "match/DataManager.h"
#include "menus/BackCallback.h"
#include "menus/GenericPopup.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/SceneIds.h"
#include "services/audio/AudioManager.h"

namespace Tav::Menus {

MatchOptions::MatchOptions(Platform::Runtime& runtime_, QObject* parent)
    : Options(nullptr, parent), runtime(runtime_) {
    setObjectName(QStringLiteral("matchOptions"));
    // Any changed signal sets the clock's speed again from the stored options, including the one
    // toggle sends.
    connect(this, &Options::changed, this, &MatchOptions::ApplyTimeScale);
    ApplyTimeScale();
}

MatchOptions* MatchOptions::Attach(QQuickItem& sceneRoot, Platform::Runtime& runtime) {
    // The scene root owns the options, so they end with the match scene.
    auto* options = new MatchOptions(runtime, &sceneRoot);
    options->view = runtime.GetTemplates()
                        .Instantiate(QString::fromLatin1(kTemplate), &sceneRoot,
                                     {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(options)}})
                        .Get();
    if (auto* back = BackCallback::Instance()) {
        QPointer<MatchOptions> self(options);
        back->Set(options, [self] {
            if (self) {
                self->Back();
            }
        });
    }
    return options;
}

void MatchOptions::Back() {
    if (question) {
        // Dismissing runs the cancel action, which already closes the question; the CloseQuestion
        // below then finds nothing to do.
        if (auto* popup = GenericPopup::Of(question)) {
            popup->Dismiss();
        }
        // A question that stays open regardless is closed all the same.
        CloseQuestion();
        return;
    }
    // With no question up, the key opens the panel when it is closed and closes it when it is
    // open.
    toggle();
}

void MatchOptions::ApplyTimeScale() {
    runtime.GetClock().SetTimeScale(MatchTimeScale(Match::DataManager::Instance()->Options()));
}

void MatchOptions::toggle() {
    // The question goes with the panel, so it cannot stay behind on its own.
    if (open) {
        CloseQuestion();
    }
    open = !open;
    emit openChanged();
    emit changed();  // the switches read the store again as the panel shows
}

void MatchOptions::askLeave() {
    // One question at a time: asking again while it is up changes nothing.
    if (question || !view) {
        return;
    }
    question = runtime.GetTemplates().Instantiate(QString::fromLatin1(kPopupTemplate), view.data()).Get();
    if (!question) {
        return;
    }
    GenericPopup* popup = GenericPopup::Of(question);
    // A template without its own logic gets one here, parented to the question and destroyed with
    // it.
    if (popup == nullptr) {
        popup = new GenericPopup(*question);
    }
    PopupSetup setup;
    setup.title = QStringLiteral("POPUP_GAMEPLAY_BACKTOMENU_TITLE");
    // A lesson is not saved; a local match is, after every move, and an online one lives on the
    // server, where the player's clock runs on.
    const auto* data = Match::DataManager::Instance();
    setup.description = data->isTutorialMode ? QStringLiteral("POPUP_GAMEPLAY_BACKTOMENU_LESSON_DESCR")
                        : data->HasCurrentGame() && data->CurrentGame().isOnline
                            ? QStringLiteral("POPUP_GAMEPLAY_BACKTOMENU_ONLINE_DESCR")
                            : QStringLiteral("POPUP_GAMEPLAY_BACKTOMENU_DESCR");
    setup.confirm = QStringLiteral("POPUP_BTN_CONFIRM");
    setup.cancel = QStringLiteral("POPUP_BTN_CANCEL");
    QPointer<MatchOptions> self(this);
    popup->Init(
        [self] {
            if (self) {
                self->Leave();
            }
        },
        [self] {
            if (self) {
                self->CloseQuestion();
            }
        },
        setup, true);
}

void MatchOptions::CloseQuestion() {
    if (question) {
        Platform::Destroy(question);
    }
    // Cleared at once, so Back and askLeave see no question from here on.
    question = nullptr;
}

void MatchOptions::Leave() {
    if (!leaveGuard) {
        LeaveNow();
        return;
    }
    // Question and panel are closed before the guard is asked, so neither covers the match while
    // the guard holds the departure back.
    CloseQuestion();
    if (open) {
        toggle();
    }
    QPointer<MatchOptions> self(this);
    // The guard receives the departure as a callback and decides when it runs; if the options are
    // gone by then, it does nothing.
    leaveGuard([self] {
        if (self) {
            self->LeaveNow();
        }
    });
}

void MatchOptions::LeaveNow() {
    Services::AudioManager::Instance()->StopMainMusic();
    auto* data = Match::DataManager::Instance();
    // Lesson state is reset with the match, so the next match does not start out as a lesson.
    data->isTutorialMode = false;
    data->tutorialStep = Match::TutorialStep::Intro;
    data->ClearCurrentGame();
    // The tap that asked is still being handled by an item of this scene: load after it.
    Platform::Runtime* app = &runtime;
    // Queued on the runtime and capturing only it, so the load does not depend on this object
    // still existing.
    QMetaObject::invokeMethod(
        app, [app] { app->GetScenes().Load(Platform::kMenuScene); }, Qt::QueuedConnection);
}

}  // namespace Tav::Menus
