#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <functional>
#include <optional>

#include "lobby/SocialSignIn.h"
#include "online/AsyncGame.h"
#include "online/OnlineError.h"

namespace Tav::Menus {
class MenuLogic;
}

namespace Tav::Lobby {

class OnlineAccess;

// The "Online" page: the sign-in side (login, sign-up, two-step password recovery) while nobody
// is signed in, the lobby side (header with name and avatar, the game lists) once someone is. Pages over it
// reach it through Instance(); its parts (the game lists and whatever else a lobby page registers) are made
// with it and go with it.
class OnlineLobby : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool signedIn READ SignedIn NOTIFY sessionChanged)
    Q_PROPERTY(QString playerName READ PlayerName NOTIFY sessionChanged)
    Q_PROPERTY(QString avatar READ Avatar NOTIFY avatarChanged)
    Q_PROPERTY(int avatarIndex READ AvatarIndex NOTIFY avatarChanged)
    Q_PROPERTY(QString header READ Header CONSTANT)
    Q_PROPERTY(bool pendingRequests READ PendingRequests NOTIFY pendingRequestsChanged)
    // "login", "signup", "recoveryEmail" or "recoveryToken"; only read on the sign-in side.
    Q_PROPERTY(QString panel READ Panel NOTIFY panelChanged)
    // A request of the shown panel is out: its fields and buttons are locked.
    Q_PROPERTY(bool busy READ Busy NOTIFY busyChanged)
    // The shown panel's error, localized; empty when there is none.
    Q_PROPERTY(QString error READ Error NOTIFY errorChanged)
    Q_PROPERTY(QString rememberedName READ RememberedName CONSTANT)
    Q_PROPERTY(QString rememberedPassword READ RememberedPassword CONSTANT)
    // The lessons are offered first on a first visit; the page shows nothing behind the offer.
    Q_PROPERTY(bool offering READ Offering NOTIFY offeringChanged)
    // The optional remote settings name a version other than this build's: time to update.
    Q_PROPERTY(bool updateAvailable READ UpdateAvailable CONSTANT)
    // A sign-in provider is set up on this device.
    Q_PROPERTY(bool providerAvailable READ ProviderAvailable CONSTANT)
  public:
    static constexpr char kPageId[] = "Online";
    static constexpr char kFirstTimeKey[] = "FirstTime";
    // The avatars a player may choose online, and the range a new account draws from.
    static constexpr int kAvatarCount = Online::kAvatarChoices;
    static constexpr int kFirstRandomAvatar = 1;
    static constexpr int kLastRandomAvatar = 24;
    static constexpr int kHeaderPictures = 9;
    // Settings that a deployment may hand out beside the game, in the data folder; optional.
    static constexpr char kRemoteSettingsFile[] = "remote-settings.ini";
    static constexpr char kCurrentVersionKey[] = "remote/currentVersion";

    // A part of the page made by another lobby component (the game lists, say) with the page.
    using PartFactory = std::function<QObject*(OnlineLobby&)>;
    static void RegisterPart(const QString& name, PartFactory make);
    // The device's sign-in provider, or none (the default): the page then offers no such sign-in.
    static void SetSocialSignIn(std::shared_ptr<SocialSignIn> provider);
    static constexpr char kNicknamePopup[] = "Menus/Pages/OnlineSignInNickname";
    // A suggested nickname is the provider's name and a number from these.
    static constexpr int kFirstNicknameNumber = 1000;
    static constexpr int kLastNicknameNumber = 9998;

    OnlineLobby(Menus::MenuLogic& menu, OnlineAccess& access, QObject* parent = nullptr);
    ~OnlineLobby() override;

    // The page while it lives, else nothing.
    static OnlineLobby* Instance();

    [[nodiscard]] OnlineAccess& Access() const { return access; }
    [[nodiscard]] Menus::MenuLogic& Menu() const { return menu; }
    Q_INVOKABLE QObject* part(const QString& name) const { return parts.value(name); }

    bool SignedIn() const;
    QString PlayerName() const;
    QString Avatar() const;
    int AvatarIndex() const;
    QString Header() const { return header; }
    bool PendingRequests() const { return pendingRequests; }
    QString Panel() const { return panel; }
    bool Busy() const { return busy; }
    QString Error() const { return error; }
    QString RememberedName() const { return rememberedName; }
    QString RememberedPassword() const { return rememberedPassword; }
    bool Offering() const { return offering; }
    bool UpdateAvailable() const { return updateAvailable; }
    bool ProviderAvailable() const;

    // Shows `index` in the header; an index that names no avatar shows the guest picture.
    void ChangeAvatar(int index);

    // Panels of the sign-in side.
    Q_INVOKABLE void goLogin();
    Q_INVOKABLE void goSignup();
    Q_INVOKABLE void goRecovery();
    Q_INVOKABLE void signIn(const QString& userName, const QString& password);
    Q_INVOKABLE void signUp(const QString& userName, const QString& password, const QString& email);
    Q_INVOKABLE void sendRecoveryMail(const QString& email);
    Q_INVOKABLE void resetPassword(const QString& token, const QString& newPassword);
    Q_INVOKABLE void signInWithProvider();
    Q_INVOKABLE void leave();

    // The lobby side's ways on: pages opened over this one.
    Q_INVOKABLE void openProfile();
    Q_INVOKABLE void openLeaderboard();
    Q_INVOKABLE void openNewGame();
    Q_INVOKABLE void openTerms();

    // The localized text of an online error, for every lobby page.
    static QString ErrorText(const Online::OnlineError& failure);
    // An error that belongs to no panel, in a pop-up whose OK leaves the page as it is.
    void ShowErrorPopup(const Online::OnlineError& failure);

    // A refetch of the friends lists: the avatar's badge shows pending requests.
    void RefreshPendingRequests();

  signals:
    void sessionChanged();
    void avatarChanged();
    void pendingRequestsChanged();
    void panelChanged();
    void busyChanged();
    void errorChanged();
    void offeringChanged();

  private:
    void Start();
    void OfferTutorial();
    void SetPanel(const QString& name);
    void SetBusy(bool value);
    void SetError(const QString& text);
    void ShowError(const Online::OnlineError& failure);
    // One request at a time: false while one is under way; else the page turns busy.
    bool BeginRequest();
    // The answer of a request begun so: a refusal is said on the panel, a yes goes on with
    // `succeeded`, and neither runs once the page is gone.
    std::function<void(Online::MaybeError)> Answered(std::function<void(OnlineLobby& page)> succeeded);
    void SignedInNow();
    void AskNickname(const QString& suggested);
    void NicknameChosen(QQuickItem* popup);
    void MakeParts();

    Menus::MenuLogic& menu;
    OnlineAccess& access;
    QHash<QString, QPointer<QObject>> parts;
    QString header;
    QString panel;
    QString error;
    QString rememberedName;
    QString rememberedPassword;
    bool busy = false;
    bool offering = false;
    bool pendingRequests = false;
    bool started = false;
    bool updateAvailable = false;
    QPointer<QQuickItem> nicknamePopup;
};

}  // namespace Tav::Lobby
