#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/AsyncGame.h"
#include "online/OnlineError.h"
#include "rules/Causes.h"

namespace Tav::Online {
class OnlineClient;
}

namespace Tav::Match {

// The turn exchange of one open online match: it sends the causes this device plays, always
// as the whole list, and takes in the lists the server holds. The server is the record: a
// received list that disagrees with ours reloads the match, a longer one hands on only the
// causes we lack (never to be sent back), and a shorter one means the server still lacks ours,
// which are sent again. Nothing is left unsent: causes made while a send is out go with the next.
class OnlineTurnExchange {
  public:
    using Causes = std::vector<Rules::GeneralCause>;
    static constexpr int kMaxRetries = 5;
    static constexpr std::chrono::milliseconds kRetryWait{1000};

    struct Hooks {
        // Received causes to apply, in order.
        std::function<void(const Causes&)> enqueue;
        // Our list and the server's disagree: rebuild the match from the server.
        std::function<void()> reload;
        // A failure to show; the match cannot go on as it is.
        std::function<void(Online::ErrorCode)> report;
        // The seats this device plays for others (expired, withdrawn, computer), after a catch-up.
        std::function<void(const std::vector<int>&)> takeOver;
        // A challenge record taken in, after the catch-up and the take-over (its clocks, its seats).
        std::function<void(const Online::AsynchGame&)> challengeSeen;
        // Waits before a retry; tests pass their own.
        std::function<void(std::chrono::milliseconds, std::function<void()>)> schedule;
        // The server has acknowledged every cause we made: nothing is out or waiting any more.
        std::function<void()> settled;
    };

    OnlineTurnExchange(Online::OnlineClient& client, std::string challengeId, int mySeat, Hooks hooks);
    ~OnlineTurnExchange();
    OnlineTurnExchange(const OnlineTurnExchange&) = delete;
    OnlineTurnExchange& operator=(const OnlineTurnExchange&) = delete;

    // The causes the match was rebuilt from, as the server held them when the match opened.
    void Seed(const Causes& stored);
    // Our list grew by causes this device played; `scores` and `over` describe the position after.
    void LocalCausesAdded(const Causes& all, const std::vector<int>& scores);
    // A challenge from a message or a fetch: catch up first, then see which seats are ours to play.
    void OnChallenge(const Online::AsynchGame& game);
    // Fetches the challenge and catches up; for the start and after a dropped connection.
    void CatchUp();
    // The match scene ends: answers and messages that come later change nothing.
    void Unbind() { bound = false; }

    [[nodiscard]] std::size_t ServerCount() const { return serverCount; }
    [[nodiscard]] bool SendInFlight() const { return inFlight; }
    // A send is out, waiting for a retry, or yet to go: leaving now could lose a move.
    [[nodiscard]] bool Busy() const { return inFlight || retryWaiting || local.size() > serverCount; }

    // The seats `mySeat` plays: its own while live, and each computer-played seat whose next
    // live seat in turn order is `mySeat`.
    static std::vector<int> SeatsToPlay(const Online::AsynchGame& game, int mySeat);

  private:
    void Flush();
    void OnAnswer(std::size_t sentCount, Online::MaybeError error);
    void Received(const std::string& snapshot);
    void SettleIfIdle();

    Online::OnlineClient& client;
    std::string challengeId;
    int mySeat;
    Hooks hooks;
    Causes local;
    std::vector<int> lastScores;
    std::size_t serverCount = 0;
    bool inFlight = false;
    bool retryWaiting = false;
    bool bound = true;
    int retries = 0;
    // Shared with the callbacks, so an answer after destruction finds the exchange gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Tav::Match
