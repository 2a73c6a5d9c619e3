// Password change and recovery, and account deletion. Recovery tokens are single-use, expire,
// are kept only as digests and leave the server only by mail, never in an answer.
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>

#include "online/WireNames.h"
#include "server/Server.h"

Q_DECLARE_LOGGING_CATEGORY(LogServer)

namespace Tav::Server {

namespace {
constexpr int kMinPassword = 4;
constexpr int kMaxPassword = 128;
constexpr int kMailWaitMs = 10000;
}  // namespace

void Server::ChangePassword(Connection& connection, const QJsonObject& request, int requestId) {
    const QString oldPassword = request.value(Wire::OldPassword).toString();
    const QString newPassword = request.value(Wire::NewPassword).toString();
    auto player = store->PlayerById(connection.playerId);
    if (!player || newPassword.size() < kMinPassword || newPassword.size() > kMaxPassword) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "INVALID_ENTRY", "bad new password"));
        return;
    }
    QPointer<QWebSocket> guard = connection.socket.data();
    const auto stored = player->password;
    const std::string id = player->id;
    const int iterations = options.hashIterations;
    hashPool.start([this, guard, requestId, oldPassword, newPassword, stored, id, iterations] {
        const bool good = Secrets::VerifyPassword(oldPassword.toStdString(), stored);
        auto fresh =
            good ? Secrets::HashPassword(newPassword.toStdString(), iterations) : Secrets::PasswordHash{};
        QMetaObject::invokeMethod(this, [this, guard, requestId, good, fresh = std::move(fresh), id] {
            if (!good) {
                Refuse(guard, requestId, ErrorOf(Wire::ErrorDetails, "UNRECOGNISED", {}));
                return;
            }
            if (!store->SetPassword(id, fresh)) {
                Refuse(guard, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
                return;
            }
            Answer(guard, requestId, {});
        });
    });
}

void Server::RecoverPassword(Connection& connection, const QJsonObject& request, int requestId) {
    const auto player = store->PlayerByEmail(request.value(Wire::Email).toString().toStdString());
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
    // The same answer whether or not the address is known: it tells nobody who plays here.
    Answer(connection.socket, requestId, {});
}

void Server::DeliverRecovery(const PlayerRow& player, const std::string& token) {
    const QString mail = QString("To: %1\nSubject: Tav password\n\nYour code to set a new Tav password: %2\n")
                             .arg(QString::fromStdString(player.email), QString::fromStdString(token));
    if (!options.mailCommand.isEmpty()) {
        QProcess process;
        process.start(options.mailCommand, {QString::fromStdString(player.email)});
        if (process.waitForStarted(kMailWaitMs)) {
            process.write(mail.toUtf8());
            process.closeWriteChannel();
            process.waitForFinished(kMailWaitMs);
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            qCWarning(LogServer) << "the mail program failed for a recovery mail";
        }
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
            Answer(guard, requestId, {});
        });
    });
}

void Server::DeleteAccount(Connection& connection, int requestId) {
    const std::string id = connection.playerId;
    const auto games = store->ChallengesOf(id, {Wire::StateRunning});
    if (!store->ErasePlayer(id)) {
        Refuse(connection.socket, requestId, ErrorOf(Wire::ErrorCode, "SAVE_ERROR", {}));
        return;
    }
    for (auto& [socket, other] : connections) {
        if (other.playerId == id) {
            other.playerId.clear();
            other.tokenDigest.clear();
        }
    }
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
