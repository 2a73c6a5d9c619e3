/*
 * Carries numbered JSON requests over one web socket and matches each answer to its request by
 * that number. Send files a request in the pending map with its own deadline timer, then transmits
 * it or leaves it queued for OnConnected. Answers, deadlines and lost connections end a request
 * through Finish, while a throttled one goes through Resend and comes back as a new request. With
 * a resume token set, a new connection counts as ready only once the resume request is answered.
 */
#include "online/BackendConnection.h"

#include <QJsonDocument>

#include "online/ErrorMapping.h"
#include "online/OnlineLog.h"
#include "online/WireNames.h"

namespace Tav::Online {

BackendConnection::BackendConnection(QUrl backendUrl, QObject* parent)
    : QObject(parent), url(std::move(backendUrl)) {
    // The context object ties the timer to its receiver: Qt drops the action if that object is
    // destroyed first.
    schedule = [](Milliseconds wait, QObject* context, std::function<void()> action) {
        QTimer::singleShot(wait, context, std::move(action));
    };
    connect(&socket, &QWebSocket::textMessageReceived, this, &BackendConnection::OnText);
    connect(&socket, &QWebSocket::connected, this, &BackendConnection::OnConnected);
    connect(&socket, &QWebSocket::disconnected, this, &BackendConnection::OnDisconnected);
}

// The signals are cut first so that tearing down the socket member cannot call back into a
// half-destroyed object. Handlers still pending are dropped without being run.
BackendConnection::~BackendConnection() {
    closing = true;
    socket.disconnect(this);
}

void BackendConnection::Open() {
    closing = false;
    // A socket that is connecting or connected is left alone, so Send can call this while the
    // resume request is still unanswered.
    if (socket.state() == QAbstractSocket::UnconnectedState) {
        socket.open(url);
    }
}

void BackendConnection::Close() {
    closing = true;
    socket.close();
    // With the map moved out first, a handler may call Send, which inserts into pending, without
    // disturbing this loop.
    auto open = std::move(pending);
    pending.clear();
    for (auto& [id, request] : open) {
        if (request.handler) {
            request.handler({}, OnlineError{ErrorCode::TIMEOUT});
        }
    }
}

bool BackendConnection::IsOpen() const {
    return ready && socket.state() == QAbstractSocket::ConnectedState;
}

void BackendConnection::Send(const QString& op, QJsonObject fields, AnswerHandler handler,
                             Milliseconds deadline) {
    const int id = nextId++;
    Pending request{op, std::move(fields), std::move(handler), deadline, std::make_unique<QTimer>(), false};
    request.timer->setSingleShot(true);
    // Every request ends: an answer that does not come in time is a TIMEOUT.
    connect(request.timer.get(), &QTimer::timeout, this, [this, id] {
        Finish(id, {}, CheckErrors(QJsonObject{{Wire::ErrorTimeout, "timeout"}}, backoff));
    });
    // The deadline runs from here, not from transmission, so time spent queued for a connection
    // counts against it.
    request.timer->start(deadline);
    auto& stored = pending.emplace(id, std::move(request)).first->second;
    // The resume request has to bypass the ready flag, because with a token set that flag waits
    // for its answer. Other requests queue behind it.
    if (IsOpen() || (op == Wire::OpResume && socket.state() == QAbstractSocket::ConnectedState)) {
        Transmit(id, stored);
    } else {
        Open();  // queued until the socket is ready
    }
}

void BackendConnection::Transmit(int id, Pending& request) {
    QJsonObject frame = request.fields;
    frame.insert(Wire::RequestId, id);
    frame.insert(Wire::Operation, request.op);
    request.sent = true;
    socket.sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

void BackendConnection::OnConnected() {
    if (resumeToken.empty()) {
        ready = true;
    } else {
        Send(Wire::OpResume, QJsonObject{{Wire::AuthToken, QString::fromStdString(resumeToken)}},
             [this](const QJsonObject&, MaybeError error) {
                 if (error && error->type != ErrorCode::NOTAUTHENTICATED) {
                     // Neither resumed nor refused: the server would take what follows as unsigned,
                     // so the socket starts over and asks again, the queued requests waiting.
                     socket.abort();
                     return;
                 }
                 if (error) {
                     resumeToken.clear();
                     emit SessionRejected();
                 }
                 ready = true;
                 for (auto& [id, request] : pending) {
                     if (!request.sent) {
                         Transmit(id, request);
                     }
                 }
                 emit Ready();
             });
        return;
    }
    for (auto& [id, request] : pending) {
        if (!request.sent) {
            Transmit(id, request);
        }
    }
    emit Ready();
}

void BackendConnection::OnDisconnected() {
    ready = false;
    // Requests already on the wire may or may not have been done: their callers resend, and
    // the server takes a repeat as success.
    std::vector<int> lost;
    // The numbers are collected first because Finish erases from the map and the handlers it runs
    // may add to it. Unsent requests stay queued for the next connection.
    for (const auto& [id, request] : pending) {
        if (request.sent) {
            lost.push_back(id);
        }
    }
    for (int id : lost) {
        Finish(id, {}, OnlineError{ErrorCode::TIMEOUT});
    }
    emit Dropped();
    if (!closing) {
        schedule(kReconnectWait, this, [this] {
            if (!closing) {
                Open();
            }
        });
    }
}

void BackendConnection::OnText(const QString& text) {
    const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
    if (frame.contains(Wire::Message)) {
        emit MessageReceived(frame.value(Wire::Message).toString(), frame.value(Wire::Data).toObject());
        return;
    }
    // Text that is not a JSON object arrives here as number 0, which matches no request because
    // ids count from 1.
    const int id = frame.value(Wire::RequestId).toInt(0);
    auto found = pending.find(id);
    if (found == pending.end()) {
        return;  // late, after its deadline
    }
    if (!frame.contains(Wire::Error)) {
        backoff.Reset();  // any answer that is not throttled ends the run
        Finish(id, frame.value(Wire::Data).toObject(), std::nullopt);
        return;
    }
    const MaybeError error = CheckErrors(frame.value(Wire::Error).toObject(), backoff);
    if (error && error->type == ErrorCode::BACKEND_THROTTLE) {
        // Taking the request out of the map destroys its timer with it, so the old deadline cannot
        // fire during the wait. The resend gets a new number and the full deadline again.
        Pending request = std::move(found->second);
        pending.erase(found);
        Resend(request.op, request.fields, std::move(request.handler), request.deadline);
        return;
    }
    if (!error || error->type != ErrorCode::TOO_MANY_TRIES) {
        backoff.Reset();  // any answer that is not throttled ends the run
    }
    Finish(id, {}, error);
}

void BackendConnection::Resend(const QString& op, const QJsonObject& fields, AnswerHandler handler,
                               Milliseconds deadline) {
    backoff.WaitStarted();
    // The wait is read before WaitDone raises the exponent: at exponent 0 it is 1000 ms, and a
    // throttled answer after that resend finds exponent 1 and waits 2000 ms.
    schedule(backoff.NextWait(), this, [this, op, fields, handler = std::move(handler), deadline]() mutable {
        backoff.WaitDone();
        qCInfo(LogOnline) << "resending after throttling:" << op;
        Send(op, fields, std::move(handler), deadline);
    });
}

void BackendConnection::Finish(int id, const QJsonObject& data, MaybeError error) {
    auto found = pending.find(id);
    // A request may already have ended by another route; the second call then finds no entry, so
    // the handler is not run twice.
    if (found == pending.end()) {
        return;
    }
    AnswerHandler handler = std::move(found->second.handler);
    pending.erase(found);
    if (handler) {
        handler(data, error);
    }
}

}  // namespace Tav::Online
