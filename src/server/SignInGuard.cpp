/*
 * Counts wrong passwords per account and address together and per address alone, and decides
 * whether another check may start. Reserve charges a running slot in both budgets, and a Check
 * verdict must be followed by one Settle with the same account and address, which turns the slot
 * into a dated failure or gives it back. Reserve also prunes idle budgets on its way in. Nothing
 * here takes a lock, so calls must not overlap.
 */
#include "server/SignInGuard.h"

#include <QCryptographicHash>
#include <QHostAddress>

#include <algorithm>
#include <iterator>

namespace Tav::Server {

// Stamps are stored oldest first, so the loop can stop at the first one still inside the window.
// With a window of 300000 and a time of 1000000, stamps up to and including 700000 go.
void SignInGuard::Expire(Budget& budget, std::int64_t nowMs) const {
    while (!budget.failures.empty() && budget.failures.front() <= nowMs - limits.windowMs) {
        budget.failures.pop_front();
    }
}

SignInGuard::Verdict SignInGuard::Room(Budget& budget, int limit, std::int64_t nowMs) const {
    Expire(budget, nowMs);
    const int failures = static_cast<int>(budget.failures.size());
    if (failures >= limit) {
        return Verdict::Refuse;
    }
    // With a limit of 5 and 3 failures, one running check leaves room (4 < 5), while two give
    // Wait, as either may still prove right.
    return failures + budget.running < limit ? Verdict::Check : Verdict::Wait;
}

SignInGuard::Verdict SignInGuard::Reserve(const QString& account, const QString& address,
                                          std::int64_t nowMs) {
    Prune(nowMs);
    const auto key = std::make_pair(Digest(account), address);
    Budget& pair = pairs[key];
    Budget& host = addresses[address];
    const Verdict forPair = Room(pair, limits.perAccountAndAddress, nowMs);
    const Verdict forHost = Room(host, limits.perAddress, nowMs);
    Verdict verdict = Verdict::Check;
    // Refuse outranks Wait, since no running check that settles can free a budget already spent by
    // failures.
    if (forPair == Verdict::Refuse || forHost == Verdict::Refuse) {
        verdict = Verdict::Refuse;
    } else if (forPair == Verdict::Wait || forHost == Verdict::Wait) {
        verdict = Verdict::Wait;
    }
    if (verdict != Verdict::Check) {
        // A stream of made-up names from a spent address leaves nothing behind.
        if (pair.running == 0 && pair.failures.empty()) {
            pairs.erase(key);
        }
        return verdict;
    }
    ++pair.running;
    ++host.running;
    return Verdict::Check;
}

QByteArray SignInGuard::Digest(const QString& account) {
    // Of fixed size, whatever length of name a request sends.
    return QCryptographicHash::hash(account.toUtf8(), QCryptographicHash::Sha256);
}

bool SignInGuard::Settle(const QString& account, const QString& address, bool right, std::int64_t nowMs) {
    Budget& pair = pairs[{Digest(account), address}];
    Budget& host = addresses[address];
    pair.running = std::max(0, pair.running - 1);
    host.running = std::max(0, host.running - 1);
    if (right) {
        // The address keeps its failures, so signing in to one account does not reset guessing at
        // others.
        pair.failures.clear();
        return false;
    }
    pair.failures.push_back(nowMs);
    host.failures.push_back(nowMs);
    return static_cast<int>(pair.failures.size()) == limits.perAccountAndAddress ||
           static_cast<int>(host.failures.size()) == limits.perAddress;
}

void SignInGuard::Prune(std::int64_t nowMs) {
    // Once a window, budgets with nothing left in them go, so that a stream of made-up names
    // cannot grow the tables.
    if (nowMs - lastPruneMs < limits.windowMs) {
        return;
    }
    lastPruneMs = nowMs;
    const auto idle = [&](Budget& budget) {
        Expire(budget, nowMs);
        return budget.running == 0 && budget.failures.empty();
    };
    const auto sweep = [&](auto& budgets) {
        for (auto entry = budgets.begin(); entry != budgets.end();) {
            entry = idle(entry->second) ? budgets.erase(entry) : std::next(entry);
        }
    };
    sweep(pairs);
    sweep(addresses);
}

QString SignInGuard::AddressKey(const QString& peerAddress) {
    QHostAddress address(peerAddress);
    bool mapped = false;
    // Also succeeds for an IPv4-mapped IPv6 address, so both spellings of one host share a budget.
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped) {
        return QHostAddress(v4).toString();
    }
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        Q_IPV6ADDR bytes = address.toIPv6Address();
        for (int i = 8; i < 16; ++i) {
            bytes[i] = 0;
        }
        return QHostAddress(bytes).toString() + "/64";
    }
    return peerAddress;
}

}  // namespace Tav::Server
