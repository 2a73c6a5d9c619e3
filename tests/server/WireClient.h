#pragma once

#include <QJsonObject>
#include <QSslCertificate>
#include <QUrl>
#include <QWebSocket>

#include <deque>
#include <string>

namespace Tav::Testing {

// A blocking test client over a real socket: each request waits, with a deadline, for the
// answer that carries its id, while pushed messages pile up for later checks.
class WireClient {
  public:
    static constexpr int kWaitMs = 10000;

    explicit WireClient(quint16 port);
    // Over TLS (a wss:// address), trusting only `authorities`.
    WireClient(const QUrl& url, const QList<QSslCertificate>& authorities);
    [[nodiscard]] bool IsConnected() const { return socket.state() == QAbstractSocket::ConnectedState; }

    // The whole answer frame; an empty object when no answer came in time.
    QJsonObject Request(QJsonObject request);
    // Sends without waiting, so that many connections can have requests out at once; `Await`
    // then waits for the answer of the id that `Post` gave.
    int Post(QJsonObject request);
    QJsonObject Await(int id, int waitMs = kWaitMs);
    // How many bytes of frames have come in so far.
    [[nodiscard]] qint64 ReceivedBytes() const { return receivedBytes; }
    // Sends raw text and returns the next frame that is not a pushed message.
    QJsonObject RawRequest(const QString& text, int waitMs = kWaitMs);
    // The next pushed message with this code, waiting for it when none is queued.
    QJsonObject WaitMessage(const QString& code, int waitMs = kWaitMs);
    void DropMessages() { messages.clear(); }
    void Close();

    // Shortcuts.
    bool RegisterAndLogin(const QString& name, const QString& password);
    std::string playerId;
    std::string token;

    static bool WaitFor(const std::function<bool()>& done, int waitMs);

  private:
    void Open(const QUrl& url);

    QWebSocket socket;
    int nextId = 1;
    std::deque<QJsonObject> answers;
    std::deque<QJsonObject> messages;
    qint64 receivedBytes = 0;
};

}  // namespace Tav::Testing
