#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <optional>
#include <string>
#include <vector>

#include "lobby/OnlineGameLists.h"
#include "online/OnlineError.h"

namespace Tav::Menus {
class MenuLogic;
}

namespace Tav::Lobby {

class OnlineAccess;

// The one thing the player can do with a game from its details.
enum class DetailsAction { Accept, Join, Play, None };

// One seat as the details show it.
struct DetailsSeat {
    std::string name;
    bool nameKey = false;  // an open or computer seat: a text key, not a person's name
    bool invited = false;  // awaited: shown as "waiting for" the name
    bool open = false;     // nobody has taken it yet
    int avatar = 0;
    int score = 0;
    bool me = false;
};

// What a challenge's details show and offer, worked out from the challenge alone.
struct DetailsView {
    Rules::GameInstance record;
    std::vector<DetailsSeat> seats;
    DetailsAction action = DetailsAction::None;
    bool actionEnabled = false;
    bool canWithdraw = false;
};

// Nothing when the challenge carries no configuration that reads. The player is found by id:
// invited, seated (and then playing once nobody is awaited), or free to join an open seat; a
// player with no seat in a full game is offered nothing.
std::optional<DetailsView> BuildDetails(const Online::AsynchGame& game, const std::string& myId);

// The online game details over the lobby: seats, settings, and accept, join or play; withdraw
// from a running game after a question. The game shown is the current game's challenge id,
// looked up in the lobby's lists, and replaced by what the server answers to an accept or join.
class GameDetailsOnline : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool found READ Found NOTIFY changed)
    Q_PROPERTY(QVariantList seats READ Seats NOTIFY changed)
    Q_PROPERTY(QString castlePicture READ CastlePicture NOTIFY changed)
    Q_PROPERTY(QString dragonPicture READ DragonPicture NOTIFY changed)
    Q_PROPERTY(QString spiritPicture READ SpiritPicture NOTIFY changed)
    Q_PROPERTY(int dragonIndex READ DragonIndex NOTIFY changed)
    Q_PROPERTY(int spiritIndex READ SpiritIndex NOTIFY changed)
    Q_PROPERTY(int layoutId READ LayoutId NOTIFY changed)
    Q_PROPERTY(bool hints READ Hints NOTIFY changed)
    Q_PROPERTY(QString playerCountPicture READ PlayerCountPicture NOTIFY changed)
    Q_PROPERTY(bool ranked READ Ranked NOTIFY changed)
    Q_PROPERTY(int timerMinutes READ TimerMinutes NOTIFY changed)
    Q_PROPERTY(QString actionKey READ ActionKey NOTIFY changed)
    Q_PROPERTY(bool actionEnabled READ ActionEnabled NOTIFY changed)
    Q_PROPERTY(bool canWithdraw READ CanWithdraw NOTIFY changed)
    Q_PROPERTY(bool busy READ Busy NOTIFY changed)
  public:
    static constexpr char kPageId[] = "GameDetailsOnline";
    static constexpr char kOverlay[] = "#GameDetailsOnline";
    static constexpr char kLobbyPage[] = "Online";

    GameDetailsOnline(Menus::MenuLogic* menu, OnlineAccess& online, QObject* parent = nullptr);

    bool Found() const { return view.has_value(); }
    QVariantList Seats() const;
    QString CastlePicture() const;
    QString DragonPicture() const;
    QString SpiritPicture() const;
    QString PlayerCountPicture() const;
    int DragonIndex() const;
    int SpiritIndex() const;
    int LayoutId() const { return view ? view->record.config.boardLayoutId : 0; }
    bool Hints() const { return view && view->record.config.hintActive; }
    bool Ranked() const { return view && view->record.isRanked; }
    int TimerMinutes() const { return view ? view->record.timer : 0; }
    QString ActionKey() const;
    bool ActionEnabled() const { return view && view->actionEnabled && !busy; }
    bool CanWithdraw() const { return view && view->canWithdraw && !busy; }
    bool Busy() const { return busy; }

    // Shows this challenge, as the server last described it.
    void Show(const Online::AsynchGame& game);

    Q_INVOKABLE void act();
    // Asks first; a yes withdraws the player from the game.
    Q_INVOKABLE void withdraw();
    Q_INVOKABLE void close();

  signals:
    void changed();

  private:
    void Refresh();
    void FromLobby();
    void Accept(bool invited);
    void Play();
    void SendWithdraw();
    void SetBusy(bool value);
    // An error the player can read, over this page; `after` runs once it is closed.
    void ShowError(Online::OnlineError error, std::function<void()> after = {});
    void BackToLobby();

    QPointer<Menus::MenuLogic> menu;
    OnlineAccess& online;
    std::string challengeId;
    std::optional<Online::AsynchGame> game;
    std::optional<DetailsView> view;
    bool busy = false;
};

}  // namespace Tav::Lobby
