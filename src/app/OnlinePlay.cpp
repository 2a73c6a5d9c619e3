/*
 * Builds the backend client and its services from the online settings, and carries an online game
 * from request to screen. OpenGame fetches a challenge, stores it as the current game and loads
 * the gameplay scene; BindScene later ties that scene's controller and view to an online match.
 * Account requests go through the client and change the remembered login only on success. Timed
 * waits are routines on the platform's clock, and the match is held by a QPointer, so it reads as
 * null once its scene has destroyed it.
 */
#include "app/OnlinePlay.h"

#include <QLoggingCategory>
#include <QSettings>

#include "app/App.h"
#include "app/DesktopNotifications.h"
#include "lobby/RememberedLogin.h"
#include "lobby/SecureStore.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "match/online/OnlineMatch.h"
#include "online/Backoff.h"
#include "online/FriendsService.h"
#include "online/LeaderboardService.h"
#include "online/LobbyGamesService.h"
#include "online/OnlineClient.h"
#include "online/PushNotifications.h"
#include "platform/Preferences.h"
#include "platform/Routine.h"
#include "platform/Runtime.h"
#include "platform/SceneIds.h"
#include "presentation/director/TavGraphicManager.h"

namespace Tav::App {
namespace {

Q_LOGGING_CATEGORY(LogOnlinePlay, "tav.app.online")

OnlinePlay* instance = nullptr;

// Waits on the platform's unscaled clock, so a test that steps the app steps these waits too.
Platform::Routine WaitThen(std::chrono::milliseconds wait, std::function<void()> action) {
    // The parameters are taken by value, so the coroutine frame owns them during the wait.
    // RealSeconds takes seconds: 1500 ms becomes 1.5.
    co_await Platform::RealSeconds(static_cast<double>(wait.count()) / 1000.0);
    action();
}

// The remembered login kept in the app's preference store.
class StoredLogin : public Lobby::LoginPreferences {
  public:
    explicit StoredLogin(Platform::Preferences& store) : preferences(store) {}
    QString GetString(const QString& key) const override { return preferences.GetString(key); }
    void SetString(const QString& key, const QString& value) override {
        // Each write or delete is saved at once, so a changed login does not wait for some later
        // save of the store.
        preferences.SetString(key, value);
        preferences.Save();
    }
    void DeleteKey(const QString& key) override {
        preferences.DeleteKey(key);
        preferences.Save();
    }

  private:
    Platform::Preferences& preferences;
};

// Runs `effect` when the request succeeded, then answers.
std::function<void(Online::MaybeError)> OnSuccess(std::function<void()> effect,
                                                  std::function<void(Online::MaybeError)> done) {
    return [effect = std::move(effect), done = std::move(done)](Online::MaybeError error) {
        // The effect runs first, so the remembered login is already up to date when `done` hears
        // of the success. An error skips the effect and is passed on; an empty `done` is allowed.
        if (!error)
            effect();
        if (done)
            done(std::move(error));
    };
}

}  // namespace

OnlinePlay::OnlinePlay(Platform::Runtime& appRuntime, Match::DataManager& dataManager, QObject* parent)
    : QObject(parent), runtime(appRuntime), data(dataManager) {
    QSettings file(runtime.GetDataFolder().File(kSettingsFile), QSettings::IniFormat);
    settings = Online::OnlineSettings::Load(file);
    // A backend given at launch wins over the one in the settings file.
    const QUrl backend = runtime.Launch().backend.isEmpty() ? settings.backend : runtime.Launch().backend;
    client = std::make_unique<Online::OnlineClient>(backend);
    client->SetGameTag(settings.gameTag);
    client->Connection().SetScheduler(
        [this](std::chrono::milliseconds wait, QObject* context, std::function<void()> action) {
            runtime.GetScheduler().Start(context, WaitThen(wait, std::move(action)));
        });
    // The services are built on the client and declared after it in the class, so they are
    // destroyed before it. The notifier stands before the push service for the same reason.
    lobby = std::make_unique<Online::LobbyGamesService>(*client);
    leaderboard = std::make_unique<Online::LeaderboardService>(*client);
    friends = std::make_unique<Online::FriendsService>(*client);
    notifier = std::make_unique<DesktopNotifications>();
    push = std::make_unique<Online::PushNotifications>(*client, *notifier);
    loginPreferences = std::make_unique<StoredLogin>(runtime.GetPreferences());
    const auto secrets = Lobby::SecureStore::Open(runtime.GetDataFolder().File(kSecureStoreFile), &file);
    if (!secrets)
        qCWarning(LogOnlinePlay) << "no secure store; passwords will not be remembered";
    remembered = std::make_unique<Lobby::RememberedLogin>(*loginPreferences, secrets);
    // Set last, so Instance() does not hand out this object before its services exist.
    instance = this;
}

void OnlinePlay::SignIn(const QString& userName, const QString& password,
                        std::function<void(Online::MaybeError)> done) {
    // Name and password are copied into the effect, because the caller's strings may be gone when
    // the answer arrives.
    client->Login(
        userName, password,
        OnSuccess([this, userName, password] { remembered->Remember(userName, password); }, std::move(done)));
}

void OnlinePlay::ChangePassword(const QString& oldPassword, const QString& newPassword,
                                std::function<void(Online::MaybeError)> done) {
    client->ChangePassword(oldPassword, newPassword,
                           OnSuccess([this] { remembered->PasswordChanged(); }, std::move(done)));
}

void OnlinePlay::ResetPassword(const QString& token, const QString& newPassword,
                               std::function<void(Online::MaybeError)> done) {
    client->ResetPassword(token, newPassword,
                          OnSuccess([this] { remembered->PasswordChanged(); }, std::move(done)));
}

void OnlinePlay::DeleteAccount(std::function<void(Online::MaybeError)> done) {
    // The name is read before the request, so the effect does not depend on a session still
    // existing after the deletion. Without a session it is empty.
    const QString userName =
        client->CurrentSession() ? QString::fromStdString(client->CurrentSession()->userName) : QString();
    client->DeleteAccount(
        OnSuccess([this, userName] { remembered->AccountDeleted(userName); }, std::move(done)));
}

OnlinePlay::~OnlinePlay() {
    // A newer object may have taken the pointer meanwhile; then it must stay.
    if (instance == this) {
        instance = nullptr;
    }
}

OnlinePlay* OnlinePlay::Instance() {
    return instance;
}

void OnlinePlay::SignInTestPlayer(std::size_t index, std::function<void(Online::MaybeError)> done) {
    // With two test players, indexes 0 and 1 sign in, while 2 is answered without any request.
    if (index >= settings.testPlayers.size()) {
        if (done) {
            done(Online::OnlineError{Online::ErrorCode::INVALID});
        }
        return;
    }
    const auto& player = settings.testPlayers[index];
    // This calls the client directly instead of SignIn, so a test login does not replace the
    // remembered one.
    client->Login(player.userName, player.password, [done = std::move(done)](Online::MaybeError error) {
        if (done) {
            done(error);
        }
    });
}

void OnlinePlay::OpenGame(const std::string& challengeId, std::function<void(Online::MaybeError)> done) {
    // The answer can arrive after this object is gone. The callback then stops at the null
    // pointer, and `done` is not called.
    QPointer<OnlinePlay> self(this);
    client->GetChallenge(challengeId, [self, challengeId, done = std::move(done)](
                                          std::optional<Online::AsynchGame> game, Online::MaybeError error) {
        if (!self) {
            return;
        }
        std::optional<Rules::GameInstance> record;
        if (!error && game) {
            record = Match::GameFromChallenge(*game);
        }
        if (!record) {
            // Two cases meet here: a failed request keeps its own error, while an answer that
            // gives no usable record becomes INVALID. Past this point `error` has a value, which
            // the log line relies on.
            if (!error) {
                error = Online::OnlineError{Online::ErrorCode::INVALID};
            }
            qCInfo(LogOnlinePlay).noquote() << "game" << challengeId.c_str()
                                            << "cannot be opened:" << Online::ErrorName(error->type).data();
            if (done) {
                done(error);
            }
            return;
        }
        // The game must be stored before the scene is loaded, because BindScene decides from the
        // current game whether there is a match to bind.
        self->data.LeaveTutorial();
        self->data.SetCurrentGame(std::move(*record));
        self->runtime.GetScenes().Load(Platform::kGameplayScene);
        if (done) {
            done(std::nullopt);
        }
    });
}

// The match's end tells a throttled acknowledgement by the backend's own error number.
static_assert(Presentation::MatchFlow::kThrottled == static_cast<int>(Online::ErrorCode::BACKEND_THROTTLE));

// The acknowledging and error-showing hooks capture this object, so they must not be called after
// it is destroyed.
Presentation::MatchFlow::Hooks OnlinePlay::FlowHooks() {
    Presentation::MatchFlow::Hooks hooks;
    hooks.acknowledgeResult = [this](const std::string& challengeId,
                                     std::function<void(std::optional<int>)> done) {
        client->ACKResult(challengeId, [done = std::move(done)](Online::MaybeError error) {
            // The flow takes plain numbers: success becomes nullopt, an error its enum value. The
            // check above keeps the throttled number equal on both sides.
            done(error ? std::optional<int>(static_cast<int>(error->type)) : std::nullopt);
        });
    };
    hooks.waitForResend = [](std::function<void()> resend) {
        // Each call asks a new Backoff, so no count is carried over from earlier resends.
        return WaitThen(Online::Backoff().NextWait(), std::move(resend));
    };
    hooks.showOnlineError = [this](int code) {
        if (match) {
            match->ShowError(static_cast<Online::ErrorCode>(code));
        }
    };
    return hooks;
}

void OnlinePlay::LeaveWhenSent(std::function<void()> leave) {
    if (match) {
        match->LeaveWhenSent(std::move(leave));
    } else if (leave) {
        leave();
    }
}

void OnlinePlay::BindScene(QQuickItem& root) {
    if (!data.HasCurrentGame() || !data.CurrentGame().isOnline) {
        return;
    }
    auto* controller = root.findChild<Match::MatchController*>();
    auto* view = root.findChild<Presentation::TavGraphicManager*>();
    // The match takes controller and view by reference, so both must exist, and a controller
    // without a rulebook has no dealt game to bind.
    if (controller == nullptr || view == nullptr || !controller->HasRulebook()) {
        qCInfo(LogOnlinePlay) << "the online match was not dealt; it is not bound";
        return;
    }
    Match::OnlineMatch::Hooks hooks;
    // For an online game, savePath holds the challenge id. It is copied because the reopen hook
    // may run after the current game has changed.
    const std::string id = data.CurrentGame().savePath;
    hooks.reopen = [this, id] {
        OpenGame(id, [this](Online::MaybeError error) {
            if (error && match) {
                match->ShowError(error->type);
            }
        });
    };
    // The hook keeps a reference to the scene's root, so it is usable only while that root lives.
    hooks.schedule = [this, &root](std::chrono::milliseconds wait, std::function<void()> action) {
        runtime.GetScheduler().Start(&root, WaitThen(wait, std::move(action)));
    };
    match = new Match::OnlineMatch(*client, *controller, *view, data, std::move(hooks), &root);
    runtime.GetTemplates().Instantiate(
        QString::fromLatin1(kSendingNoticeTemplate), &root,
        {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(match)}});
    push->SetOpenGame(id);
    // Qt clears QPointers before it emits destroyed, so `match` is null here if the bound match is
    // the one going, and set if another has replaced it.
    connect(match, &QObject::destroyed, this, [this] {
        // Only if no newer match has been bound meanwhile.
        if (!match) {
            push->SetOpenGame({});
        }
    });
    // Started last, once the push service knows the open game and the cleanup above is connected.
    match->Start();
}

}  // namespace Tav::App
