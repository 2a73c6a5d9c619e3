/*
 * Runs the lobby page from the first tutorial offer through sign-in to the links that leave it.
 * The page keeps one panel, one busy mark and one error text, and the account requests share them:
 * a request takes the mark, and its answer either shows an error or carries on. Password and
 * provider sign-ins both end in SignedInNow, which releases the mark, settles the avatar and asks
 * for the friends' lists. Parts and the sign-in provider live outside the page, in statics that
 * outlast it; parts must be registered before the page is built, since the constructor makes them.
 */
#include "lobby/OnlineLobby.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QSettings>

#include "lobby/OnlineAccess.h"
#include "lobby/RememberedLogin.h"
#include "match/DataManager.h"
#include "menus/MenuLogic.h"
#include "online/FriendsService.h"
#include "online/OnlineClient.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"
#include "services/localization/LocalizationManager.h"
#include "widgets/Atlases.h"

namespace Tav::Lobby {

namespace {
OnlineLobby* instance = nullptr;

// A static inside a function is built on its first use, so a registration that runs during static
// initialization of another source file still finds it ready. Parts() below relies on the same
// rule.
std::shared_ptr<SocialSignIn>& Provider() {
    static std::shared_ptr<SocialSignIn> provider;
    return provider;
}

// An account the provider made has the provider's id as its user name, which no chosen name can be.
bool HasOwnUserName(const Online::Session& session) {
    return session.userName.find(':') == std::string::npos;
}

QHash<QString, OnlineLobby::PartFactory>& Parts() {
    static QHash<QString, OnlineLobby::PartFactory> factories;
    return factories;
}

constexpr char kProfileOverlay[] = "#Profile";
constexpr char kLeaderboardOverlay[] = "#Leaderboard";
constexpr char kNewGameOverlay[] = "#NewGameOnline";
constexpr char kTermsOverlay[] = "#Terms";
}  // namespace

void OnlineLobby::RegisterPart(const QString& name, PartFactory make) {
    // A second registration under the same name replaces the first factory. A page that already
    // exists keeps the part it made.
    Parts().insert(name, std::move(make));
}

void OnlineLobby::SetSocialSignIn(std::shared_ptr<SocialSignIn> provider) {
    Provider() = std::move(provider);
}

bool OnlineLobby::ProviderAvailable() const {
    return Provider() != nullptr;
}

OnlineLobby* OnlineLobby::Instance() {
    return instance;
}

OnlineLobby::OnlineLobby(Menus::MenuLogic& menu_, OnlineAccess& access_, QObject* parent)
    : QObject(parent), menu(menu_), access(access_) {
    setObjectName(QStringLiteral("onlineLobby"));
    instance = this;
    header = Menus::ArtUrl(
        menu.Atlas().menu.GetSpiritHeaderSprite(QRandomGenerator::global()->bounded(kHeaderPictures)));
    panel = QStringLiteral("login");
    const RememberedLogin::Credentials remembered = access.Remembered().Read();
    rememberedName = remembered.userName;
    rememberedPassword = remembered.password;
    // No file, or no version in it, says nothing.
    const QSettings remote(menu.Runtime().GetDataFolder().File(QString::fromLatin1(kRemoteSettingsFile)),
                           QSettings::IniFormat);
    const QString current = remote.value(QString::fromLatin1(kCurrentVersionKey)).toString().trimmed();
    // The texts are compared for difference, not for order: an older version in the file sets the
    // flag just as a newer one does.
    updateAvailable = !current.isEmpty() && current != QStringLiteral(TAV_VERSION);
    connect(&access.Client(), &Online::OnlineClient::SessionChanged, this, [this] {
        emit sessionChanged();
        emit avatarChanged();
    });
    // The badge follows the friends' lists whoever fetched them: an answer on the profile page
    // takes it away at once.
    connect(&access.Friends(), &Online::FriendsService::ListsChanged, this, [this] {
        const bool pending = !access.Friends().ReceivedRequests().empty();
        // The signal marks a change between none and some. A second request arriving on top of a
        // first one sends nothing.
        if (pending != pendingRequests) {
            pendingRequests = pending;
            emit pendingRequestsChanged();
        }
    });
    // The factories receive this page while its constructor is still running: the header, panel
    // and remembered login are set, but Start has not run yet.
    MakeParts();
    Platform::Preferences& store = menu.Runtime().GetPreferences();
    // A missing key reads as 1 and so counts as the first time. The 0 is written before the offer
    // opens, so closing the game in the middle of the offer does not bring it back at the next
    // launch.
    if (store.GetInt(kFirstTimeKey, 1) == 1) {
        store.SetInt(kFirstTimeKey, 0);
        OfferTutorial();
    } else {
        Start();
    }
}

OnlineLobby::~OnlineLobby() {
    if (instance == this) {
        instance = nullptr;
    }
}

void OnlineLobby::MakeParts() {
    for (auto it = Parts().constBegin(); it != Parts().constEnd(); ++it) {
        // A factory may return null, and its part is then left out. The page becomes the parent
        // and deletes the part with itself. QHash gives no fixed order, so a factory must not
        // count on another part having been made before it.
        if (QObject* made = it.value()(*this)) {
            made->setParent(this);
            parts.insert(it.key(), made);
        }
    }
}

// The page behind the offer is prepared however the offer is left, so that it is never dead.
void OnlineLobby::OfferTutorial() {
    offering = true;
    emit offeringChanged();
    Menus::PopupSetup offer;
    offer.title = QStringLiteral("POPUP_TUTORIAL_TITLE");
    offer.description = QStringLiteral("POPUP_TUTORIAL_CONTENT");
    offer.confirm = QStringLiteral("POPUP_BTN_CONFIRM");
    offer.cancel = QStringLiteral("POPUP_BTN_CANCEL");
    // The pop-up's callbacks can outlive this page. The guarded pointer turns null when the page
    // is destroyed, and they then do nothing.
    QPointer<OnlineLobby> self(this);
    menu.OpenPopup(
        Menus::MenuLogic::kPopupTemplate, offer,
        [self] {
            if (self) {
                self->menu.StartTutorial();
            }
        },
        [self] {
            if (!self) {
                return;
            }
            self->menu.ClosePopup();
            Menus::PopupSetup note;
            note.title = QStringLiteral("POPUP_TUTORIAL_TITLE");
            note.description = QStringLiteral("POPUP_TUTORIAL_REJECTED_CONTENT");
            note.confirm = QStringLiteral("POPUP_BTN_CONFIRM");
            // One handler serves both buttons of the note, so Start is reached whichever is
            // pressed.
            const Menus::PopupEvent done = [self] {
                if (self) {
                    self->menu.ClosePopup();
                    self->Start();
                }
            };
            self->menu.OpenPopup(Menus::MenuLogic::kPopupTemplate, note, done, done, true);
        },
        true);
}

void OnlineLobby::Start() {
    // Makes a second call harmless: the avatar and the friends' lists are dealt with once for each
    // page.
    if (started) {
        return;
    }
    started = true;
    offering = false;
    emit offeringChanged();
    if (SignedIn()) {
        // Writing back the index just read is not idle: ChangeAvatar turns a stored index outside
        // the range into 0 and tells the listeners.
        ChangeAvatar(AvatarIndex());
        RefreshPendingRequests();
    }
}

bool OnlineLobby::SignedIn() const {
    return access.Client().HasAuthenticatedPlayer();
}

QString OnlineLobby::PlayerName() const {
    const auto& session = access.Client().CurrentSession();
    return session ? QString::fromStdString(session->displayName) : QString();
}

int OnlineLobby::AvatarIndex() const {
    // The picture comes from the local game setup, not from the session, so an avatar code in a
    // new session shows only after ChangeAvatar has stored it here.
    return Match::DataManager::Instance()->GameSetup().LastAvatarOnline();
}

QString OnlineLobby::Avatar() const {
    return Menus::ArtUrl(Widgets::GetPlayerAvatar(menu.Atlas(), AvatarIndex(), 0, true, false, true));
}

void OnlineLobby::ChangeAvatar(int index) {
    // Valid indexes run from 0 to kAvatarCount - 1, so both -1 and kAvatarCount become 0.
    if (index < 0 || index >= kAvatarCount) {
        index = 0;
    }
    Match::DataManager::Instance()->GameSetup().SetLastAvatarOnline(index);
    emit avatarChanged();
}

// The lists that arrive set the badge.
void OnlineLobby::RefreshPendingRequests() {
    // Both callbacks are empty because the ListsChanged handler from the constructor does the
    // work. A failure is passed over here without a message.
    access.Friends().FetchData([] {}, [] {});
}

void OnlineLobby::SetPanel(const QString& name) {
    // While a request is under way the panel cannot change, so code that moves on after an answer
    // must clear the mark first. Asking for the panel already shown still clears the error.
    if (busy) {
        return;
    }
    SetError({});
    if (panel != name) {
        panel = name;
        emit panelChanged();
    }
}

void OnlineLobby::SetBusy(bool value) {
    if (busy != value) {
        busy = value;
        emit busyChanged();
    }
}

void OnlineLobby::SetError(const QString& text) {
    if (error != text) {
        error = text;
        emit errorChanged();
    }
}

void OnlineLobby::ShowError(const Online::OnlineError& failure) {
    // Without this release the next BeginRequest would refuse, and the player could not try again.
    SetBusy(false);
    SetError(ErrorText(failure));
}

// True means that the caller now holds the busy mark and that every way its request can end must
// release it. ShowError does so for failures; a success handler has to do it itself.
bool OnlineLobby::BeginRequest() {
    if (busy) {
        return false;
    }
    SetBusy(true);
    SetError({});
    return true;
}

// Wraps a success handler for the client. A destroyed page swallows the answer, a failure goes to
// ShowError, and the handler runs just for a success, with a page that is known to exist. The busy
// mark is still set at that point.
std::function<void(Online::MaybeError)> OnlineLobby::Answered(
    std::function<void(OnlineLobby& page)> succeeded) {
    QPointer<OnlineLobby> self(this);
    return [self, succeeded = std::move(succeeded)](Online::MaybeError failure) {
        if (!self) {
            return;
        }
        if (failure) {
            self->ShowError(*failure);
            return;
        }
        succeeded(*self);
    };
}

QString OnlineLobby::ErrorText(const Online::OnlineError& failure) {
    return Services::LocalizationManager::Instance()->Text(
        QStringLiteral("ONLINE_ERROR_") + QString::fromLatin1(Online::ErrorName(failure.type)));
}

// An error of a request that belongs to no panel: said, and the page stays as it is.
void OnlineLobby::ShowErrorPopup(const Online::OnlineError& failure) {
    // A pop-up already open keeps its place, and this error is then dropped, not queued.
    if (menu.HasPopup()) {
        return;
    }
    Menus::PopupSetup setup;
    setup.title = QStringLiteral("POPUP_ERROR_TITLE");
    // The pop-up looks the name up itself; a text already looked up would read as a message of
    // the server's, wrapped in the "something went wrong" sentence.
    setup.description = QString::fromLatin1(Online::ErrorName(failure.type).data());
    setup.confirm = QStringLiteral("POPUP_BTN_OK");
    // Closing needs the menu alone, so the guard is on the menu: the button still works after this
    // page is gone.
    QPointer<Menus::MenuLogic> logic(&menu);
    const Menus::PopupEvent close = [logic] {
        if (logic) {
            logic->ClosePopup();
        }
    };
    menu.OpenPopup(Menus::MenuLogic::kPopupTemplate, setup, close, close, true);
}

void OnlineLobby::goLogin() {
    SetPanel(QStringLiteral("login"));
}
void OnlineLobby::goSignup() {
    SetPanel(QStringLiteral("signup"));
}
void OnlineLobby::goRecovery() {
    SetPanel(QStringLiteral("recoveryEmail"));
}

void OnlineLobby::signIn(const QString& userName, const QString& password) {
    if (BeginRequest()) {
        access.SignIn(userName, password, Answered([](OnlineLobby& page) { page.SignedInNow(); }));
    }
}

void OnlineLobby::signUp(const QString& userName, const QString& password, const QString& email) {
    if (!BeginRequest()) {
        return;
    }
    // The name and password are copied into the handler because the sign-in that follows the
    // welcome needs them again, after this call has long returned.
    auto answered = Answered([userName, password](OnlineLobby& page) {
        QPointer<OnlineLobby> self(&page);
        Menus::PopupSetup welcome;
        welcome.title = QStringLiteral("POPUP_SIGNUP_TITLE");
        welcome.description = QStringLiteral("POPUP_SIGNUP_DESCR");
        welcome.confirm = QStringLiteral("POPUP_BTN_OK");
        // However the welcome is left, the new account signs in: it was made to be used.
        const Menus::PopupEvent go = [self, userName, password] {
            if (!self) {
                return;
            }
            self->menu.ClosePopup();
            // The mark taken by signUp is held for as long as the welcome is open. signIn starts
            // with BeginRequest, which refuses while it is set, so without this line the new
            // account would not be signed in.
            self->SetBusy(false);
            self->signIn(userName, password);
        };
        page.menu.OpenPopup(Menus::MenuLogic::kPopupTemplate, welcome, go, go, true);
    });
    if (Online::MaybeError refused =
            access.Client().RegisterPlayer(userName, password, email, std::move(answered))) {
        // The client's own check refused the fields before anything was sent.
        ShowError(*refused);
    }
}

void OnlineLobby::sendRecoveryMail(const QString& email) {
    if (BeginRequest()) {
        access.Client().RecoverPassword(email, Answered([](OnlineLobby& page) {
                                            // The order matters: SetPanel returns at once while
                                            // busy, so the other way round the page would stay on
                                            // the e-mail panel. resetPassword below does the same.
                                            page.SetBusy(false);
                                            page.SetPanel(QStringLiteral("recoveryToken"));
                                        }));
    }
}

void OnlineLobby::resetPassword(const QString& token, const QString& newPassword) {
    if (BeginRequest()) {
        access.ResetPassword(token, newPassword, Answered([](OnlineLobby& page) {
                                 page.SetBusy(false);
                                 page.SetPanel(QStringLiteral("login"));
                             }));
    }
}

void OnlineLobby::signInWithProvider() {
    // This copy, and the one the callback holds, keep the provider alive if SetSocialSignIn puts
    // another in its place while the sign-in is under way.
    const std::shared_ptr<SocialSignIn> provider = Provider();
    if (busy) {
        return;
    }
    if (!provider) {
        ShowError(Online::OnlineError{Online::ErrorCode::NOT_CONFIGURED});
        return;
    }
    // Held across both steps, the provider's answer and the server's login, and through the
    // nickname pop-up as well. SignedInNow or ShowError releases it.
    SetBusy(true);
    SetError({});
    QPointer<OnlineLobby> self(this);
    provider->SignIn([self, provider](SocialSignIn::Answer answer) {
        if (!self) {
            return;
        }
        if (answer.accessToken.isEmpty()) {
            self->ShowError(Online::OnlineError{Online::ErrorCode::LOGIN_SOCIAL_ERROR});
            return;
        }
        // The number is joined to the name without a space. The upper bound of bounded() is
        // exclusive, so the + 1 lets kLastNicknameNumber itself be drawn. Without a name from the
        // provider the field starts empty.
        const QString suggested = answer.name.isEmpty()
                                      ? QString()
                                      : answer.name + QString::number(QRandomGenerator::global()->bounded(
                                                          kFirstNicknameNumber, kLastNicknameNumber + 1));
        self->access.Client().LoginWithProvider(
            provider->Provider(), answer.accessToken, [self, suggested](Online::MaybeError failure) {
                if (!self) {
                    return;
                }
                if (failure) {
                    self->ShowError(*failure);
                    return;
                }
                const auto& session = self->access.Client().CurrentSession();
                // A user name with a colon is still the provider's id. A player who cancels the
                // nickname keeps it and, unless it changes meanwhile, is asked again at the next
                // provider sign-in.
                if (session && !HasOwnUserName(*session)) {
                    self->AskNickname(suggested);
                    return;
                }
                self->SignedInNow();
            });
    });
}

// The nickname pop-up stays open until a name is taken; its cancel keeps the name the provider
// gave and goes on to the lobby, signed in.
void OnlineLobby::AskNickname(const QString& suggested) {
    Menus::PopupSetup setup;
    setup.title = QStringLiteral("LOBBY_NICKNAME_TITLE");
    setup.description = QStringLiteral("LOBBY_NICKNAME_DESCR");
    setup.confirm = QStringLiteral("POPUP_BTN_CONFIRM");
    setup.cancel = QStringLiteral("POPUP_BTN_CANCEL");
    QPointer<OnlineLobby> self(this);
    Menus::GenericPopup* popup = menu.OpenPopup(
        QString::fromLatin1(kNicknamePopup), setup,
        [self] {
            if (self && self->nicknamePopup) {
                self->NicknameChosen(self->nicknamePopup);
            }
        },
        [self] {
            if (self) {
                self->menu.ClosePopup();
                self->SignedInNow();
            }
        },
        false);
    // The view is known once OpenPopup has returned, so the confirm handler above reads this
    // member when it is pressed instead of capturing the view. It stays null when no pop-up was
    // opened.
    nicknamePopup = popup ? popup->View() : nullptr;
    if (nicknamePopup) {
        if (auto* input = nicknamePopup->findChild<QQuickItem*>(QStringLiteral("nicknameInput"))) {
            input->setProperty("text", suggested);
        }
    }
}

void OnlineLobby::NicknameChosen(QQuickItem* popup) {
    auto* input = popup->findChild<QQuickItem*>(QStringLiteral("nicknameInput"));
    const QString nickname = input ? input->property("text").toString().trimmed() : QString();
    // A missing field, an empty one and one of spaces alone all end here: nothing is sent and the
    // pop-up stays open.
    if (nickname.isEmpty()) {
        return;
    }
    // This is the pop-up's own mark. The page's busy mark has been set since signInWithProvider
    // and stays so until SignedInNow.
    popup->setProperty("busy", true);
    QPointer<OnlineLobby> self(this);
    QPointer<QQuickItem> view(popup);
    access.Client().ChangeDetails(nickname, nickname, [self, view](Online::MaybeError failure) {
        if (!self) {
            return;
        }
        // The page and the pop-up are guarded apart, as the pop-up may be gone by the time the
        // answer comes while the page lives on.
        if (view) {
            view->setProperty("busy", false);
        }
        if (failure) {
            // Said in the pop-up, which stays for another name; nothing is resent.
            if (view) {
                view->setProperty("feedback", ErrorText(*failure));
            }
            return;
        }
        self->menu.ClosePopup();
        self->SignedInNow();
    });
}

void OnlineLobby::SignedInNow() {
    SetBusy(false);
    SetError({});
    const auto& session = access.Client().CurrentSession();
    // No session and a code that yields no chosen avatar are treated alike: a picture is drawn
    // below.
    const std::optional<int> stored = session ? Online::ChosenAvatar(session->avatarCode) : std::nullopt;
    if (stored) {
        ChangeAvatar(*stored);
    } else {
        const int drawn = QRandomGenerator::global()->bounded(kFirstRandomAvatar, kLastRandomAvatar + 1);
        // The drawn picture shows at once, before the server answers. If the server refuses it,
        // the error is said in a pop-up and the local choice stands. The + 1 above makes
        // kLastRandomAvatar a possible draw.
        ChangeAvatar(drawn);
        QPointer<OnlineLobby> self(this);
        access.Client().UpdateAvatarCode(QString::number(drawn), [self](Online::MaybeError failure) {
            if (failure && self) {
                self->ShowErrorPopup(*failure);
            }
        });
    }
    // Sent after the avatar is settled, so that whatever reads the page on this signal already
    // finds the new index.
    emit sessionChanged();
    RefreshPendingRequests();
}

// Neither this nor the open functions below look at the busy mark, so the player can move on while
// a request is under way.
void OnlineLobby::leave() {
    menu.GoTo(QString::fromLatin1(Menus::MenuLogic::kMainScreen));
}

void OnlineLobby::openProfile() {
    menu.GoTo(QString::fromLatin1(kProfileOverlay));
}
void OnlineLobby::openLeaderboard() {
    menu.GoTo(QString::fromLatin1(kLeaderboardOverlay));
}
void OnlineLobby::openNewGame() {
    menu.GoTo(QString::fromLatin1(kNewGameOverlay));
}
void OnlineLobby::openTerms() {
    menu.GoTo(QString::fromLatin1(kTermsOverlay));
}

}  // namespace Tav::Lobby
