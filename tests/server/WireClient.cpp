#include "WireClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSslConfiguration>

#include "online/WireNames.h"

namespace Tav::Testing {

WireClient::WireClient(quint16 port) {
    Open(QUrl(QString("ws://127.0.0.1:%1").arg(port)));
}

WireClient::WireClient(const QUrl& url, const QList<QSslCertificate>& authorities) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(authorities);
    socket.setSslConfiguration(tls);
    Open(url);
}

void WireClient::Open(const QUrl& url) {
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
        receivedBytes += text.toUtf8().size();
        const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
        (frame.contains(Wire::Message) ? messages : answers).push_back(frame);
    });
    socket.open(url);
    WaitFor([this] { return IsConnected(); }, kWaitMs);
}

bool WireClient::WaitFor(const std::function<bool()>& done, int waitMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > waitMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

QJsonObject WireClient::Request(QJsonObject request) {
    return Await(Post(std::move(request)));
}

int WireClient::Post(QJsonObject request) {
    const int id = nextId++;
    request.insert(Wire::RequestId, id);
    socket.sendTextMessage(QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact)));
    return id;
}

QJsonObject WireClient::Await(int id, int waitMs) {
    QJsonObject found;
    WaitFor(
        [&] {
            for (auto it = answers.begin(); it != answers.end(); ++it) {
                if (it->value(Wire::RequestId).toInt() == id) {
                    found = *it;
                    answers.erase(it);
                    return true;
                }
            }
            return !IsConnected();  // a closed socket answers nothing more
        },
        waitMs);
    return found;
}

QJsonObject WireClient::RawRequest(const QString& text, int waitMs) {
    answers.clear();
    socket.sendTextMessage(text);
    QJsonObject found;
    WaitFor(
        [&] {
            if (answers.empty()) {
                return false;
            }
            found = answers.front();
            answers.pop_front();
            return true;
        },
        waitMs);
    return found;
}

QJsonObject WireClient::WaitMessage(const QString& code, int waitMs) {
    QJsonObject found;
    WaitFor(
        [&] {
            for (auto it = messages.begin(); it != messages.end(); ++it) {
                if (it->value(Wire::Message).toString() == code) {
                    found = it->value(Wire::Data).toObject();
                    messages.erase(it);
                    return true;
                }
            }
            return false;
        },
        waitMs);
    return found;
}

void WireClient::Close() {
    socket.close();
    WaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; }, kWaitMs);
}

bool WireClient::RegisterAndLogin(const QString& name, const QString& password) {
    const auto registered = Request({{Wire::Operation, Wire::OpRegister},
                                     {Wire::UserName, name},
                                     {Wire::Password, password},
                                     {Wire::Email, name + "@example.org"}});
    if (!registered.contains(Wire::Data)) {
        return false;
    }
    const auto login =
        Request({{Wire::Operation, Wire::OpLogin}, {Wire::UserName, name}, {Wire::Password, password}});
    const QJsonObject data = login.value(Wire::Data).toObject();
    playerId = data.value(Wire::UserId).toString().toStdString();
    token = data.value(Wire::AuthToken).toString().toStdString();
    return !playerId.empty() && !token.empty();
}

}  // namespace Tav::Testing
