#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <deque>
#include <map>
#include <utility>

namespace Tav::Server {

// Bounds password guessing without handing anyone a way to shut an owner out. Each check is
// charged before its hash runs, so checks sent at once count as surely as checks sent in turn,
// against two budgets over a sliding window: the account's from this address, and the
// address's over all accounts. A wrong guess keeps its charge until the window has passed; a
// right one gives its charge back and clears the account's budget at that address. A check
// that would pass a budget only together with checks still running waits for them instead of
// being refused, so that many right passwords from one address all get in. Whoever
// guesses from one address therefore stops only himself: the owner elsewhere signs in as ever.
class SignInGuard {
  public:
    struct Limits {
        int perAccountAndAddress = 0;
        int perAddress = 0;
        std::int64_t windowMs = 0;
    };

    explicit SignInGuard(Limits budget) : limits(budget) {}

    enum class Verdict {
        Check,   // charged: run it
        Wait,    // ask again once a running check has settled
        Refuse,  // a budget is spent by wrong guesses: nothing is charged
    };
    // Charges one check of `account` (its name key) from `address` when both budgets allow.
    Verdict Reserve(const QString& account, const QString& address, std::int64_t nowMs);
    // The outcome of a check that Reserve allowed; true when this wrong guess spent the last of
    // a budget, which a host may want to hear of.
    bool Settle(const QString& account, const QString& address, bool right, std::int64_t nowMs);

    // What an address is counted as: IPv4 as it stands, IPv6 by its /64, the block that one
    // host is usually handed.
    static QString AddressKey(const QString& peerAddress);

  private:
    struct Budget {
        std::deque<std::int64_t> failures;  // oldest first
        int running = 0;
    };
    void Expire(Budget& budget, std::int64_t nowMs) const;
    Verdict Room(Budget& budget, int limit, std::int64_t nowMs) const;
    void Prune(std::int64_t nowMs);

    Limits limits;
    static QByteArray Digest(const QString& account);

    std::map<std::pair<QByteArray, QString>, Budget> pairs;
    std::map<QString, Budget> addresses;
    std::int64_t lastPruneMs = 0;
};

}  // namespace Tav::Server
