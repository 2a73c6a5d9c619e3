// Password change and recovery, and account deletion. Recovery tokens are single-use, expire,
// are kept only as digests and leave the server only by mail, never in an answer.
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>

#include "online/WireNames.h"
#include "server/Names.h"
#include "server/Server.h"

Q_DECLARE_LOGGING_CATEGORY(LogServer)

namespace Tav::Server {

namespace {
constexpr int kMinPassword = 4;
constexpr int kMaxPassword = 128;
constexpr int kMailWaitMs = 10000;
constexpr int kMaxEmail = 254;
}  // namespace

void Server::ChangePassword(Connection& connection, const QJsonObject& request, int requestId) {
    const QString oldPassword = request.value(Wire::OldPassword).toString();
    const QString newPassword = request.value(Wire::NewPassword).toString();
    auto player = store->PlayerById(connection.playerId);
    if (!player || newPassword.size() < kMinPassword || newPassword.size() > kMaxPassword) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "bad new password"));
        return;
    }
    const std::string id = player->id;
    const std::string keep = connection.tokenDigest;
    const int iterations = options.hashIterations;
    // The old password is a guess like any sign-in's, charged to the same budget. Once the new
    // one is stored, whoever knew the old one is signed out everywhere but here.
    CheckPassword(
        connection, requestId, Names::Key(QString::fromStdString(player->userName)), oldPassword,
        player->password,
        [this, requestId, id, keep, newPassword, iterations](QPointer<QWebSocket> socket, bool right) {
            if (!right) {
                Refuse(socket, requestId, ErrorOf(Wire::ErrorDetails, "UNRECOGNISED", {}));
                return;
            }
            hashPool.start([this, socket, requestId, id, keep, newPassword, iterations] {
                auto fresh = Secrets::HashPassword(newPassword.toStdString(), iterations);
                QMetaObject::invokeMethod(
                    this, [this, socket, requestId, id, keep, fresh = std::move(fresh)] {
                        // The new password and the end of the other sessions are one change.
                        Store::Transaction transaction(*store);
                        if (!store->SetPassword(id, fresh) || !store->DropOtherSessions(id, keep) ||
                            !transaction.Commit()) {
                            Refuse(socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
                            return;
                        }
                        SignOutSockets(id, keep);
                        Answer(socket, requestId, {});
                    });
            });
        });
}

void Server::RecoverPassword(Connection& connection, const QJsonObject& request, int requestId) {
    // Counted whatever the address, so that the limit tells nothing about it.
    if (++connection.recoveryRequests > options.recoveriesPerConnection) {
        Refuse(connection.socket, requestId,
               ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "too many recovery requests on one connection"));
        return;
    }
    // The same answer, at once, whether or not the address is known: it tells nobody who plays
    // here, not even by its time. The code is made and mailed afterwards.
    Answer(connection.socket, requestId, {});
    const QString email = request.value(Wire::Email).toString();
    // No account has a longer address; such a request is not kept in the counts.
    if (email.size() > kMaxEmail || !MailAllowed(email)) {
        return;
    }
    const auto player = store->PlayerByEmail(email.toStdString());
    if (player) {
        const std::string token = Secrets::NewToken();
        // A code that was not kept would never work: no mail, and the asker hears of the failure.
        if (!store->AddRecovery(Secrets::TokenDigest(token), player->id,
                                clock.NowMs() + options.recoveryMs)) {
            Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
            return;
        }
        DeliverRecovery(*player, token);
    }
}

bool Server::MailAllowed(const QString& email) {
    const std::int64_t now = clock.NowMs();
    const auto stale = [&](std::deque<std::int64_t>& times) {
        while (!times.empty() && times.front() <= now - options.mailWindowMs) {
            times.pop_front();
        }
        return times.empty();
    };
    if (now - lastMailPruneMs >= options.mailWindowMs) {
        lastMailPruneMs = now;
        for (auto entry = mailsByAddress.begin(); entry != mailsByAddress.end();) {
            entry = stale(entry->second) ? mailsByAddress.erase(entry) : std::next(entry);
        }
    }
    auto& times = mailsByAddress[email.toCaseFolded()];
    stale(times);
    if (static_cast<int>(times.size()) >= options.mailsPerAddress) {
        return false;
    }
    times.push_back(now);
    return true;
}

void Server::DeliverRecovery(const PlayerRow& player, const std::string& token) {
    const QString mail = QString("To: %1\nSubject: Tav password\n\nYour code to set a new Tav password: %2\n")
                             .arg(QString::fromStdString(player.email), QString::fromStdString(token));
    if (!options.mailCommand.isEmpty()) {
        mailQueue.emplace_back(QString::fromStdString(player.email), mail.toUtf8());
        SendNextMail();
        return;
    }
    QDir().mkpath(options.outboxPath);
    QFile::setPermissions(options.outboxPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Named in sending order, so the newest sorts last.
    QFile file(
        options.outboxPath +
        QString("/%1-%2.eml").arg(clock.NowMs(), 15, 10, QChar('0')).arg(++mailSerial, 6, 10, QChar('0')));
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        file.write(mail.toUtf8());
    }
}

void Server::SendNextMail() {
    if (mailProcess || mailQueue.empty()) {
        return;
    }
    auto [address, mail] = std::move(mailQueue.front());
    mailQueue.pop_front();
    // Never waited for: the program runs beside the event loop, one at a time, and is stopped
    // when it overruns.
    auto* process = new QProcess(this);
    mailProcess = process;
    connect(process, &QProcess::started, process, [process, mail = std::move(mail)] {
        process->write(mail);
        process->closeWriteChannel();
    });
    const auto done = [this, process] {
        if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0) {
            qCWarning(LogServer) << "the mail program failed for a recovery mail";
        }
        process->deleteLater();
        mailProcess.clear();
        SendNextMail();
    };
    connect(process, &QProcess::finished, this, done);
    connect(process, &QProcess::errorOccurred, this, [process, done](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            done();
        }
    });
    QTimer::singleShot(kMailWaitMs, process, [process] { process->kill(); });
    process->start(options.mailCommand, {address});
}

void Server::ResetPassword(Connection& connection, const QJsonObject& request, int requestId) {
    const QString password = request.value(Wire::Password).toString();
    const std::string digest =
        Secrets::TokenDigest(request.value(Wire::RecoveryToken).toString().toStdString());
    if (password.size() < kMinPassword || password.size() > kMaxPassword) {
        Refuse(connection.socket, requestId,
               QJsonObject{{Wire::ActionResult, "MISSING_TOKEN_OR_NEW_PASSWORD"}});
        return;
    }
    const auto playerId = store->TakeRecovery(digest, clock.NowMs());
    if (!playerId) {
        Refuse(connection.socket, requestId, QJsonObject{{Wire::ActionResult, "TOKEN_NOT_FOUND"}});
        return;
    }
    QPointer<QWebSocket> guard = connection.socket.data();
    const int iterations = options.hashIterations;
    const std::string id = *playerId;
    hashPool.start([this, guard, requestId, password, iterations, id] {
        auto hash = Secrets::HashPassword(password.toStdString(), iterations);
        QMetaObject::invokeMethod(this, [this, guard, requestId, hash = std::move(hash), id] {
            Store::Transaction transaction(*store);
            // Whoever knew the old password is signed out, in the same change.
            if (!store->SetPassword(id, hash) || !store->DropSessionsOf(id) || !transaction.Commit()) {
                Refuse(guard, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
                return;
            }
            SignOutSockets(id, {});  // also on the sockets still open
            Answer(guard, requestId, {});
        });
    });
}

void Server::DeleteAccount(Connection& connection, int requestId) {
    const std::string id = connection.playerId;
    const auto games = store->ChallengesOf(id, {Wire::StateRunning});
    // A provider sign-in after this makes a new account.
    Store::Transaction transaction(*store);
    if (!store->ErasePlayer(id) || !store->DropIdentitiesOf(id) || !transaction.Commit()) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
        return;
    }
    SignOutSockets(id, {});
    socketsOfPlayer.erase(id);
    Answer(connection.socket, requestId, {});
    // The opponents play on: the seat is now the computer's, played by the next live device.
    for (const auto& game : games) {
        if (auto fresh = store->Challenge(game.id)) {
            AnnounceTurn(*fresh);
        }
    }
}

}  // namespace Tav::Server
