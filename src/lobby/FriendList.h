#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/OnlineClient.h"

namespace Tav::Online {
class FriendsService;
}
namespace Tav::Menus {
class MenuLogic;
}

namespace Tav::Lobby {

class InputPopup;
class OnlineAccess;
class ProfileAccount;

// The signed-in player's friends. On the profile page: received requests, friends and sent
// requests, each opening its question, and the add-friend pop-up. As the new online game's
// panel: the friends not yet seated, a tap inviting one. Players are told apart by id only.
class FriendList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY changed)
    Q_PROPERTY(bool loading READ Loading NOTIFY changed)
    Q_PROPERTY(bool empty READ Empty NOTIFY changed)
    Q_PROPERTY(QString errorText READ ErrorText NOTIFY changed)
    Q_PROPERTY(QString playerName READ PlayerName NOTIFY changed)
    Q_PROPERTY(QObject* account READ Account CONSTANT)
    Q_PROPERTY(QString avatar READ Avatar NOTIFY changed)
  public:
    enum class Mode { Invite, Profile };
    enum class Status { Invite, Pending, Active, Sent };

    // One line of the list: a section title or a player.
    struct Row {
        QString headerKey;  // set for a section title
        Online::Friend entry;
        Status status = Status::Active;
    };

    // What invite mode asks of the new game: who sits there already, and what a tap does.
    struct InviteHooks {
        std::function<bool(const std::string& playerId)> seated;
        std::function<void(const Online::Friend&)> picked;
    };

    static constexpr char kAddFriendPopup[] = "Menus/Pages/FriendsAddPopup";

    FriendList(Menus::MenuLogic* menu, Online::OnlineClient& client, Online::FriendsService& friends,
               Mode mode, QObject* parent = nullptr);
    ~FriendList() override;

    // The profile page's controller: the list in profile mode with the account controls.
    static FriendList* MakeProfilePage(Menus::MenuLogic& menu, OnlineAccess& access);

    void SetInviteHooks(InviteHooks hooks) { invite = std::move(hooks); }
    // The account controls of the profile page, which this list carries.
    void SetAccount(ProfileAccount* account);

    // Fetches the lists and redraws; a fetch already running is let be.
    Q_INVOKABLE void init();
    // Redraws from the lists the service holds, without a request.
    Q_INVOKABLE void refresh();

    [[nodiscard]] const std::vector<Row>& RowList() const { return rows; }
    QVariantList Rows() const;
    bool Loading() const { return loading; }
    bool Empty() const { return !loading && errorText.isEmpty() && CountEntries() == 0; }
    QString ErrorText() const { return errorText; }
    QString PlayerName() const;
    QObject* Account() const;
    // The signed-in player's avatar picture, as the lobby header shows it.
    QString Avatar() const;
    Q_INVOKABLE void openAvatarPicker();

    // A tap on row `index`: the question for a request or a friend, or the invitation.
    Q_INVOKABLE void tapRow(int index);
    Q_INVOKABLE void openAddFriend();

    // The avatar index of a code from outside: a decimal number of a picture, else 0.
    static int AvatarIndexOf(const std::string& avatarCode);

  signals:
    void changed();

  private:
    enum class Action { Accept, Decline, Remove, Withdraw };

    int CountEntries() const;
    void OpenQuestion(const Online::Friend& entry, Status status);
    void Act(Action action, const Online::Friend& entry);
    void QuestionAnswered(Online::MaybeError error);
    void SendFriendRequest();

    QPointer<Menus::MenuLogic> menu;
    Online::OnlineClient& client;
    Online::FriendsService& friends;
    Mode mode;
    InviteHooks invite;
    QPointer<ProfileAccount> account;
    std::vector<Row> rows;
    bool loading = true;
    bool loaded = false;
    bool fetching = false;
    QString errorText;
    QPointer<QQuickItem> question;  // the open question about one entry
    bool acting = false;
    QPointer<InputPopup> addFriend;
};

}  // namespace Tav::Lobby
