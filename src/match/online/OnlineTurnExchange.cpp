/*
 * Keeps the cause list of one challenge in step between this device and the server. Local causes
 * enter through LocalCausesAdded, and Flush sends the whole list while it is longer than
 * serverCount, one send at a time; OnAnswer advances that count, retries or reports. Server
 * records arrive through CatchUp or OnChallenge, and Received compares them with the local list:
 * one must be a prefix of the other, or the reload hook is called.
 */
#include "match/online/OnlineTurnExchange.h"

#include <algorithm>

#include "online/OnlineClient.h"
#include "online/OnlineLog.h"
#include "rules/CastleLayout.h"
#include "rules/MatchText.h"

namespace Tav::Match {

using Online::ErrorCode;
using Online::MaybeError;

namespace {

// Causes as the text form writes and reads them, which is how the server keeps them: a cause
// made here may leave out what the text form fills in (an absent parameter reads back as 0).
OnlineTurnExchange::Causes Canonical(const OnlineTurnExchange::Causes& causes) {
    return Rules::MatchText::StringToCauses(Rules::MatchText::CausesToString(causes));
}

}  // namespace

OnlineTurnExchange::OnlineTurnExchange(Online::OnlineClient& onlineClient, std::string challenge, int seat,
                                       Hooks exchangeHooks)
    : client(onlineClient),
      challengeId(std::move(challenge)),
      mySeat(seat),
      hooks(std::move(exchangeHooks)) {}

// Callbacks still held by the client or the scheduler share this flag and test it before they
// touch the object.
OnlineTurnExchange::~OnlineTurnExchange() {
    *alive = false;
}

// Counts the stored causes as held by the server, so none is sent until the list grows or a
// shorter server list lowers the count.
void OnlineTurnExchange::Seed(const Causes& stored) {
    local = Canonical(stored);
    serverCount = stored.size();
}

void OnlineTurnExchange::LocalCausesAdded(const Causes& all, const std::vector<int>& scores) {
    if (!bound) {
        return;
    }
    local = Canonical(all);
    lastScores = scores;
    Flush();
}

void OnlineTurnExchange::Flush() {
    if (inFlight || local.size() <= serverCount) {
        return;  // the answer in flight sends what came meanwhile
    }
    // A pass among what the server lacks makes this the end of a turn.
    const bool endTurn =
        std::any_of(local.begin() + static_cast<std::ptrdiff_t>(serverCount), local.end(),
                    [](const auto& cause) { return cause.causeId == Rules::CauseId::TurnPassed; });
    // Fixed now because local may grow before the answer. If 12 causes go out and local reaches 14
    // meanwhile, the answer confirms 12 and the next Flush sends the list of 14.
    const std::size_t count = local.size();
    const std::string text = Rules::MatchText::CausesToString(local);
    inFlight = true;
    auto done = [this, count, guard = alive](MaybeError error) {
        if (*guard) {
            OnAnswer(count, error);
        }
    };
    if (endTurn) {
        client.SendGameTurnEnd(challengeId, count, text, lastScores, false, done);
    } else {
        client.SendGameEvent(challengeId, count, text, lastScores, done);
    }
}

void OnlineTurnExchange::OnAnswer(std::size_t sentCount, MaybeError error) {
    inFlight = false;
    if (!bound) {
        return;
    }
    if (!error) {
        retries = 0;
        // Never lowered here: a record received while the send was out may already have raised the
        // count further.
        serverCount = std::max(serverCount, sentCount);
        Flush();
        SettleIfIdle();
        return;
    }
    if (error->type == ErrorCode::WRONG_SERIAL_ID) {
        hooks.reload();  // the server holds another history: it wins
        return;
    }
    // Only timeouts are retried. The counter returns to 0 on a success or once the error is
    // reported, so a later send gets the full number of tries again.
    if (error->type == ErrorCode::TIMEOUT && retries < kMaxRetries) {
        // The event may have arrived; a repeat is harmless, the server takes it as done.
        ++retries;
        retryWaiting = true;
        hooks.schedule(kRetryWait, [this, guard = alive] {
            if (*guard && bound) {
                retryWaiting = false;
                Flush();
                SettleIfIdle();
            }
        });
        return;
    }
    retries = 0;
    hooks.report(error->type);
}

void OnlineTurnExchange::Received(const std::string& snapshot) {
    Causes received;
    try {
        received = Rules::MatchText::StringToCauses(snapshot);
    } catch (const Rules::RulesDataError&) {
        hooks.reload();
        return;
    }
    const std::size_t common = std::min(received.size(), local.size());
    const auto [theirs, ours] = std::mismatch(
        received.begin(), received.begin() + static_cast<std::ptrdiff_t>(common), local.begin());
    // Both lists have been through the text form, so a mismatch is a real difference in history
    // and not an omitted parameter.
    if (theirs != received.begin() + static_cast<std::ptrdiff_t>(common)) {
        qCInfo(LogOnline).noquote() << "the server's list differs at cause" << (theirs - received.begin())
                                    << ":" << theirs->ToString().c_str() << "against ours"
                                    << ours->ToString().c_str();
        hooks.reload();
        return;
    }
    serverCount = std::max(serverCount, received.size());
    if (received.size() > local.size()) {
        // With 3 local causes and 5 received, the last 2 go to the match. The local list is
        // replaced before the hook runs, so a call back into this object finds them known and does
        // not send them again.
        const Causes extra(received.begin() + static_cast<std::ptrdiff_t>(local.size()), received.end());
        local = received;
        hooks.enqueue(extra);
    } else if (received.size() < local.size()) {
        serverCount = received.size();  // the server lacks some of ours: send them again
        Flush();
    }
    SettleIfIdle();
}

void OnlineTurnExchange::SettleIfIdle() {
    if (bound && !Busy() && hooks.settled) {
        hooks.settled();
    }
}

// The causes are merged before seats are handed over. Hooks may unbind this object, so bound is
// tested again before each later step.
void OnlineTurnExchange::OnChallenge(const Online::AsynchGame& game) {
    if (!bound || game.id != challengeId) {
        return;
    }
    Received(game.data.snapshot);
    if (bound && hooks.takeOver) {
        hooks.takeOver(SeatsToPlay(game, mySeat));
    }
    if (bound && hooks.challengeSeen) {
        hooks.challengeSeen(game);
    }
}

void OnlineTurnExchange::CatchUp() {
    client.GetChallenge(challengeId,
                        [this, guard = alive](std::optional<Online::AsynchGame> game, MaybeError error) {
                            if (!*guard || !bound) {
                                return;
                            }
                            if (error || !game) {
                                hooks.report(error ? error->type : ErrorCode::UNKNOWN_BACKEND);
                                return;
                            }
                            OnChallenge(*game);
                        });
}

// Each computer-played seat belongs to the next person after it in turn order, wrapping at the
// end, so two devices never both play it. With persons at 0 and 2 and computers at 1 and 3, seat 0
// gets {0, 3} and seat 2 gets {2, 1}. A seat that is out of range or itself computer-played gets
// nothing.
std::vector<int> OnlineTurnExchange::SeatsToPlay(const Online::AsynchGame& game, int seat) {
    const auto& players = game.data.orderedPlayers;
    const int count = static_cast<int>(players.size());
    const auto computerPlayed = [&](int index) {
        const auto& player = players[static_cast<std::size_t>(index)];
        return player.IsBot() || player.isExpired || player.hasWithdrawn;
    };
    std::vector<int> seats;
    if (seat < 0 || seat >= count || computerPlayed(seat)) {
        return seats;
    }
    seats.push_back(seat);
    for (int index = 0; index < count; ++index) {
        if (!computerPlayed(index)) {
            continue;
        }
        int next = (index + 1) % count;
        while (next != index && computerPlayed(next)) {
            next = (next + 1) % count;
        }
        if (next == seat) {
            seats.push_back(index);
        }
    }
    return seats;
}

}  // namespace Tav::Match
