#pragma once

#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "online/Backoff.h"
#include "online/OnlineError.h"

namespace Tav::Online {

// The socket to the backend: numbered requests, each answered exactly once (with data, or
// with an error, a deadline's TIMEOUT included), throttled requests resent after the shared
// back-off, pushed messages handed on, and a dropped socket reopened and its session resumed.
class BackendConnection : public QObject {
    Q_OBJECT

  public:
    using Milliseconds = std::chrono::milliseconds;
    using AnswerHandler = std::function<void(const QJsonObject& data, MaybeError error)>;
    // Runs an action after a wait, never after `context` is gone; the game passes its own
    // clock so waits follow game time.
    using Scheduler = std::function<void(Milliseconds, QObject* context, std::function<void()>)>;

    static constexpr Milliseconds kDefaultDeadline{10000};
    static constexpr Milliseconds kTurnDeadline{3000};
    static constexpr Milliseconds kReconnectWait{1000};

    explicit BackendConnection(QUrl url, QObject* parent = nullptr);
    ~BackendConnection() override;

    void Open();
    // Closes for good: no reconnection, pending requests fail.
    void Close();
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] const QUrl& Url() const { return url; }

    void Send(const QString& op, QJsonObject fields, AnswerHandler handler,
              Milliseconds deadline = kDefaultDeadline);

    // Sent first after every reconnection, so a dropped socket keeps its session.
    void SetResumeToken(std::string token) { resumeToken = std::move(token); }
    void SetScheduler(Scheduler scheduler) { schedule = std::move(scheduler); }
    [[nodiscard]] Backoff& SharedBackoff() { return backoff; }

  signals:
    void MessageReceived(const QString& code, const QJsonObject& data);
    // After every (re)connection, once the session is resumed: the moment to catch up.
    void Ready();
    void Dropped();
    // The server no longer knows the session (signed out elsewhere, account gone).
    void SessionRejected();

  private:
    struct Pending {
        QString op;
        QJsonObject fields;
        AnswerHandler handler;
        Milliseconds deadline;
        std::unique_ptr<QTimer> timer;
        bool sent = false;
    };

    void Transmit(int id, Pending& pending);
    void OnText(const QString& text);
    void OnConnected();
    void OnDisconnected();
    void Finish(int id, const QJsonObject& data, MaybeError error);
    void Resend(const QString& op, const QJsonObject& fields, AnswerHandler handler, Milliseconds deadline);

    QUrl url;
    QWebSocket socket;
    Backoff backoff;
    Scheduler schedule;
    std::string resumeToken;
    std::map<int, Pending> pending;
    int nextId = 1;
    bool closing = false;
    bool ready = false;
};

}  // namespace Tav::Online
