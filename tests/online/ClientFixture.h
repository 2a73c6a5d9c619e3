#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

#include "ServerFixture.h"
#include "online/OnlineClient.h"

namespace Tav::Testing {

// The real client against the real server on loopback.
class ClientFixture : public ServerFixture {
  public:
    static constexpr int kWaitMs = 15000;

    static bool WaitUntil(const std::function<bool()>& done, int waitMs = kWaitMs) {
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

    QUrl Url() const { return QUrl(QString("ws://127.0.0.1:%1").arg(server->Port())); }

    // Signs up and in; the client is ready to play.
    std::unique_ptr<Online::OnlineClient> SignedIn(const QString& name) {
        auto client = std::make_unique<Online::OnlineClient>(Url());
        bool registered = false;
        client->RegisterPlayer(name, "secret-" + name, name + "@example.org",
                               [&](Online::MaybeError error) { registered = !error; });
        EXPECT_TRUE(WaitUntil([&] { return registered; }));
        Online::MaybeError result = Online::OnlineError{};
        bool done = false;
        client->Login(name, "secret-" + name, [&](Online::MaybeError error) {
            result = error;
            done = true;
        });
        EXPECT_TRUE(WaitUntil([&] { return done; }));
        EXPECT_FALSE(result.has_value());
        return client;
    }

    // Calls a request and waits for its one answer.
    template <typename Call>
    static Online::MaybeError Await(Call call) {
        Online::MaybeError result;
        bool done = false;
        call([&](Online::MaybeError error) {
            result = error;
            done = true;
        });
        EXPECT_TRUE(WaitUntil([&] { return done; }));
        return result;
    }
};

}  // namespace Tav::Testing
