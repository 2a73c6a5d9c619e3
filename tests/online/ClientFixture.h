/*
 * Lets a test drive real online clients against the server its base fixture runs, on one thread
 * and without blocking. Requests answer through callbacks, so everything rests on a wait loop that
 * keeps Qt's event loop turning until a condition holds or time runs out. On top of it sit a
 * wrapper that turns one callback request into a returned error, and ready-made steps for a
 * signed-in client and a joined game. The server must be running before a client is made, because
 * the address is built from its current port.
 */
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <optional>

#include "ServerFixture.h"
#include "online/OnlineClient.h"

namespace Tav::Testing {

// The real client against the real server on loopback.
class ClientFixture : public ServerFixture {
  public:
    static constexpr int kWaitMs = 15000;

    // Sleeping here would stop the socket events that make the condition come true, so the loop
    // processes events instead. The condition is tested first, so one that already holds returns
    // true without handling an event.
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
        // Starts as an error, so a sign-in that never answers is not taken for a success below.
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

    // A running two-seat game that `owner` began with `config` and `joiner` joined, as `owner`
    // fetches it; none when a step failed.
    static std::optional<Online::AsynchGame> StartedGame(Online::OnlineClient& owner,
                                                         Online::OnlineClient& joiner,
                                                         const Online::NewGameConfig& config) {
        std::optional<Online::AsynchGame> game;
        EXPECT_FALSE(Await([&](auto done) {
            owner.CreateGame(config, {}, nullptr, [&, done](auto created, Online::MaybeError error) {
                game = created;
                done(error);
            });
        }));
        // A failed creation leaves an empty id; the later steps still run, and their checks report
        // the failure.
        const std::string id = game ? game->id : std::string();
        EXPECT_FALSE(Await([&](auto done) { joiner.JoinChallenge(id, [done](auto, auto e) { done(e); }); }));
        EXPECT_FALSE(Await([&](auto done) {
            owner.GetChallenge(id, [&, done](auto fetched, Online::MaybeError error) {
                game = fetched;
                done(error);
            });
        }));
        return game;
    }

    // Calls a request and waits for its one answer.
    template <typename Call>
    static Online::MaybeError Await(Call call) {
        // An empty result means success, so a request that never answers is told apart only by the
        // failed expectation on the wait.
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
