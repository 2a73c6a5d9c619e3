#pragma once

#include <QPointer>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "menus/NewGame.h"
#include "online/OnlineClient.h"

namespace Tav::Online {
class FriendsService;
}

namespace Tav::Lobby {

class FriendList;

// The new online game: the signed-in host and up to three more seats, either open to anyone
// or friends invited by name, never both; castle, dragon, spirit and hints as for a local
// game, a turn timer and ranked play. Creating sends one request; the match begins once the
// game is opened from the lobby. Seats are known by kind and player id, never by their names.
class NewGameOnline : public Menus::NewGame {
    Q_OBJECT
    Q_PROPERTY(QVariantList onlineSeats READ OnlineSeats NOTIFY changed)
    Q_PROPERTY(bool canInvite READ CanInvite NOTIFY changed)
    Q_PROPERTY(bool canAddOpen READ CanAddOpen NOTIFY changed)
    Q_PROPERTY(bool ranked READ Ranked WRITE SetRanked NOTIFY changed)
    Q_PROPERTY(QString timerText READ TimerText NOTIFY changed)
    Q_PROPERTY(bool canCreate READ CanCreate NOTIFY changed)
    Q_PROPERTY(bool creating READ Creating NOTIFY changed)
    Q_PROPERTY(bool friendsShown READ FriendsShown NOTIFY changed)
    Q_PROPERTY(QObject* friendList READ FriendListObject CONSTANT)
  public:
    enum class SeatKind { Host, Open, Invited };

    // The name an open seat carries in the game's configuration text.
    static constexpr char kOpenSeatName[] = "OPEN SLOT";
    static constexpr int kMaxWaitingMinutes = 2880;
    static constexpr std::array<int, 8> kTimerCycle{30, 60, 120, 240, 1440, 4320, 10080, 20160};
    static constexpr char kOnlinePage[] = "Online";

    NewGameOnline(Menus::MenuLogic* menu, Online::OnlineClient& client, Online::FriendsService& friends,
                  QObject* parent = nullptr);
    ~NewGameOnline() override;

    // The timer value after `minutes` in the cycle; a value outside it starts the cycle again.
    static int NextTimer(int minutes);
    // "2 hours", "7 days" in the current language.
    static QString TimerTextOf(int minutes);

    QVariantList OnlineSeats() const;
    bool CanInvite() const { return CanAdd() && !HasKind(SeatKind::Open); }
    bool CanAddOpen() const { return CanAdd() && !HasKind(SeatKind::Invited); }
    bool Ranked() const { return game.isRanked; }
    void SetRanked(bool on);
    QString TimerText() const { return TimerTextOf(game.timer); }
    int TimerMinutes() const { return game.timer; }
    bool CanCreate() const { return CanPlay() && !creating; }
    bool Creating() const { return creating; }
    bool FriendsShown() const { return friendsShown; }
    QObject* FriendListObject() const;

    [[nodiscard]] const std::vector<SeatKind>& Kinds() const { return kinds; }
    [[nodiscard]] const std::vector<Online::Friend>& Invites() const { return invites; }
    [[nodiscard]] bool IsSeated(const std::string& playerId) const;
    // The request `create` sends, with the starting seat drawn by the rules from the seed.
    [[nodiscard]] Online::NewGameConfig RequestConfig() const;

    Q_INVOKABLE void addOpenSeat();
    Q_INVOKABLE void showFriends(bool shown);
    void AddFriendToGame(const Online::Friend& player);
    Q_INVOKABLE void removeOnlineSeat(int index);
    Q_INVOKABLE void nextTimer();
    Q_INVOKABLE void create();

  signals:
    // The server made the game; the lobby is shown on the player's own games.
    void created(const QString& challengeId);

  private:
    bool HasKind(SeatKind kind) const;
    void CreateDone(const std::optional<Online::AsynchGame>& made, Online::MaybeError error);

    Online::OnlineClient& client;
    std::vector<SeatKind> kinds{SeatKind::Host};
    std::vector<std::string> seatIds;
    std::vector<Online::Friend> invites;
    QPointer<FriendList> friendList;
    bool friendsShown = false;
    bool creating = false;
};

}  // namespace Tav::Lobby
