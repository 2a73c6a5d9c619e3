#pragma once

#include <QHostAddress>
#include <QString>

#include <cstdint>
#include <string>

namespace Tav::Server {

// How one server runs; every limit has a named default here.
struct ServerOptions {
    static constexpr int kDefaultPort = 47110;
    static constexpr int kDefaultHashIterations = 120000;
    static constexpr qint64 kDefaultMaxRequestBytes = 256 * 1024;
    static constexpr double kDefaultRequestsPerSecond = 40.0;
    static constexpr double kDefaultRequestBurst = 80.0;
    static constexpr int kDefaultLockFailures = 5;
    static constexpr std::int64_t kDefaultLockMs = 5 * 60 * 1000;
    static constexpr int kDefaultListLimit = 50;
    static constexpr int kDefaultSweepMs = 1000;
    static constexpr int kDefaultRankedGamesForRank = 10;
    static constexpr std::int64_t kDefaultRecoveryMs = 30 * 60 * 1000;
    static constexpr int kDefaultAddressFailures = 30;
    static constexpr std::int64_t kDefaultSessionMs = 30LL * 24 * 60 * 60 * 1000;
    static constexpr int kDefaultMailsPerAddress = 3;
    static constexpr std::int64_t kDefaultMailWindowMs = 60 * 60 * 1000;
    static constexpr int kDefaultRecoveriesPerConnection = 5;
    static constexpr int kDefaultOpenPerAccount = 10;
    static constexpr int kDefaultListedPerAccount = 3;
    static constexpr int kDefaultListedPerState = 100;
    static constexpr qint64 kDefaultMaxUnsentBytes = 8 * 1024 * 1024;

    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = kDefaultPort;
    QString databasePath;
    // Required off loopback: the server refuses to listen in the clear there.
    QString certificatePath;
    QString keyPath;
    int hashIterations = kDefaultHashIterations;
    qint64 maxRequestBytes = kDefaultMaxRequestBytes;
    double requestsPerSecond = kDefaultRequestsPerSecond;
    double requestBurst = kDefaultRequestBurst;
    // Wrong passwords allowed per account from one address, and from one address over all
    // accounts, in any window of `lockMs`.
    int lockFailures = kDefaultLockFailures;
    int addressFailures = kDefaultAddressFailures;
    std::int64_t lockMs = kDefaultLockMs;
    // A session ends this long after its sign-in.
    std::int64_t sessionMs = kDefaultSessionMs;
    // Recovery mails per address in any window, and recovery requests per connection.
    int mailsPerAddress = kDefaultMailsPerAddress;
    std::int64_t mailWindowMs = kDefaultMailWindowMs;
    int recoveriesPerConnection = kDefaultRecoveriesPerConnection;
    int listLimit = kDefaultListLimit;
    int sweepMs = kDefaultSweepMs;
    int rankedGamesForRank = kDefaultRankedGamesForRank;
    std::int64_t recoveryMs = kDefaultRecoveryMs;
    // Waiting games one account may have open at once, and how many of them one Open list shows.
    int openPerAccount = kDefaultOpenPerAccount;
    int listedPerAccount = kDefaultListedPerAccount;
    // The newest games of each state that a list of the caller's games holds.
    int listedPerState = kDefaultListedPerState;
    // A connection whose answers not yet taken by its reader pass this is closed.
    qint64 maxUnsentBytes = kDefaultMaxUnsentBytes;
    // Where recovery mails go: a program run with the address as its argument and the mail on
    // its input (never through a shell), or else files in a private folder.
    QString mailCommand;
    QString outboxPath;
    // Empty: the local test provider is off, like every other sign-in provider.
    std::string testProviderSecret;
};

}  // namespace Tav::Server
