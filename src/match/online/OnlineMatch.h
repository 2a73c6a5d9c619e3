#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/online/OnlineTurnExchange.h"
#include "online/AsyncGame.h"
#include "rules/GameRecord.h"

namespace Tav::Online {
class OnlineClient;
}
namespace Tav::Rules {
class TavMatchState;
}

namespace Tav::Match {

class DataManager;
class IGraphicManager;
class MatchController;

// The game record of a challenge as the match scene opens it: the deal of the challenge's
// configuration, the signed-in player's seat as the one person here, every other seat played
// elsewhere until a catch-up hands it to this device, and the stored causes. Nothing when the
// record names no seat for this player or cannot deal a match.
std::optional<Rules::GameInstance> GameFromChallenge(const Online::AsynchGame& game);

// One online match on screen, tied to the backend once its rules are dealt: the causes made
// here go out through the turn exchange, the server's news comes in through it, the seats this
// device plays for others get a computer player, the clocks follow the challenge, and errors
// open the match's pop-up. Nothing reaches the match after Unbind or the controller's end.
class OnlineMatch : public QObject {
    Q_OBJECT
    // The player asked to leave while a move was still on its way; the screen says so.
    Q_PROPERTY(bool leaving READ Leaving NOTIFY leavingChanged)
  public:
    using Schedule = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

    struct Hooks {
        // The lists disagree: the app opens the match again from the server.
        std::function<void()> reopen;
        // Waits before a resend; the app passes the platform clock.
        Schedule schedule;
    };

    OnlineMatch(Online::OnlineClient& client, MatchController& controller, IGraphicManager& view,
                DataManager& data, Hooks hooks, QObject* parent = nullptr);
    ~OnlineMatch() override;

    // After the scene has dealt and replayed the current game: sends what it makes from now on,
    // and catches up with the server.
    void Start();
    void Unbind();
    // The match's error pop-up, which leaves the match.
    void ShowError(Online::ErrorCode code);
    // Leaving drops a send that is out or waiting for its retry, and the move would have to be
    // made again: `leave` runs once the server has every cause made here, or at once when it
    // has them already. A refusal or a send that gives up shows the match's pop-up instead, and
    // a server that holds another history lets the leave go on.
    void LeaveWhenSent(std::function<void()> leave);
    [[nodiscard]] bool Leaving() const { return static_cast<bool>(pendingLeave); }

    [[nodiscard]] const std::string& ChallengeId() const { return challengeId; }
    [[nodiscard]] const OnlineTurnExchange& Exchange() const { return *exchange; }
    [[nodiscard]] int MySeat() const { return mySeat; }

  signals:
    void leavingChanged();

  private:
    void FinishLeaving();
    void Send(const Rules::TavMatchState& snapshot);
    void OnChallenge(const Online::AsynchGame& game);
    void OnGameOver(int condition, const Online::AsynchGame& game);
    void TakeOver(const std::vector<int>& seats);
    // A seat whose player left shows the computer that plays it, as the lobby does.
    void ShowWhoPlays(const Online::AsynchGame& game);
    void UpdateClocks(const Online::AsynchGame& game);
    void Report(const std::string& textKey, bool leavesMatch);

    Online::OnlineClient& client;
    QPointer<MatchController> controller;
    IGraphicManager& view;
    DataManager& data;
    Hooks hooks;
    std::string challengeId;
    int mySeat = -1;
    bool bound = true;
    bool reopening = false;
    std::function<void()> pendingLeave;
    std::unique_ptr<OnlineTurnExchange> exchange;
};

}  // namespace Tav::Match
