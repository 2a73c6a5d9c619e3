/*
 * Runs a real server inside the test process and gives tests the client calls to drive it: sign
 * up, create and join a challenge, send moves, read the record back. SetUp fills in the options
 * and calls StartServer; a test that needs other options changes them and calls StartServer again,
 * which keeps the same database path. Server time moves when a test advances the shared clock. The
 * reading helpers walk nested JSON without checks, so a missing level comes out as an empty value,
 * not a failure.
 */
#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <memory>

#include "MatchDriver.h"
#include "WireClient.h"
#include "online/WireNames.h"
#include "rules/CauseManager.h"
#include "rules/MatchText.h"
#include "server/Server.h"

namespace Tav::Testing {

// One real server on a free loopback port with its own database and a clock that tests step.
class ServerFixture : public ::testing::Test {
  public:
    static constexpr int kTestHashIterations = 1000;
    static constexpr std::int64_t kStartMs = 1'800'000'000'000;
    static constexpr int kPlayerSeconds = 3600;

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Port 0 lets the system pick a free port, so tests ask server->Port(). Values a derived
        // class gave these four options before this call are replaced here.
        options.port = 0;
        options.databasePath = folder.filePath("server.sqlite");
        options.hashIterations = kTestHashIterations;
        options.requestBurst = 1e6;  // tests of throttling set their own
        StartServer();
    }

    // A second call builds the new server before the old one is destroyed. Clients made earlier
    // belong to the old one, so make them afresh.
    void StartServer() {
        server = std::make_unique<Server::Server>(options, clock);
        QString reason;
        ASSERT_TRUE(server->Listen(&reason)) << reason.toStdString();
    }

    // EXPECT, since ASSERT cannot be used in a function that returns a value. Tests that sign in
    // again rely on the password rule: "alice" gets "secret-alice".
    std::unique_ptr<WireClient> Player(const QString& name) {
        auto client = std::make_unique<WireClient>(server->Port());
        EXPECT_TRUE(client->RegisterAndLogin(name, "secret-" + name));
        return client;
    }

    static QJsonObject CreateRequest(int seats, int bots, bool ranked, int seed) {
        return {{Wire::Operation, Wire::OpCreateChallenge},
                {Wire::PlayerCount, seats},
                {Wire::BotCount, bots},
                {Wire::StartingPlayer, 0},
                {Wire::RandomSeed, seed},
                {Wire::PlayerTime, kPlayerSeconds},
                {Wire::IsRanked, ranked ? 1 : 0}};
    }

    // Gives an empty id when the server answers with an error.
    std::string Create(WireClient& owner, int seats, int bots, bool ranked, int seed) {
        const auto answer = owner.Request(CreateRequest(seats, bots, ranked, seed));
        return answer.value(Wire::Data).toObject().value(Wire::ChallengeId).toString().toStdString();
    }

    static bool Join(WireClient& client, const std::string& id) {
        const auto answer = client.Request({{Wire::Operation, Wire::OpJoinChallenge},
                                            {Wire::ChallengeInstanceId, QString::fromStdString(id)}});
        return answer.value(Wire::Data).toObject().value(Wire::Joined).toBool();
    }

    static QJsonObject Send(WireClient& client, const std::string& id, const std::string& causes,
                            std::size_t count, bool endTurn) {
        QJsonObject request{{Wire::Operation, endTurn ? Wire::OpEndTurn : Wire::OpGameEvent},
                            {Wire::ChallengeInstanceId, QString::fromStdString(id)},
                            {Wire::GameState, QString::fromStdString(causes)},
                            {Wire::Scores, QJsonObject{}}};
        // The count of causes goes under a different key for an end of turn than for a move within
        // one.
        request.insert(endTurn ? Wire::SerialNumber : Wire::CauseSerialNumber, static_cast<qint64>(count));
        if (endTurn) {
            request.insert(Wire::NextPlayer, 0);
            request.insert(Wire::IsGameOver, 0);
        }
        return client.Request(request);
    }

    // Draws the next legal cause and sends the whole list from `client`.
    static QJsonObject PlayOne(WireClient& client, const std::string& id, MatchDriver& match) {
        // Next must come before Text and Count, which have to include the new cause. The match has
        // then moved on even if the server refuses, so a retry calls Send with the same list, not
        // PlayOne.
        const auto cause = match.Next();
        return Send(client, id, match.Text(), match.Count(), cause.causeId == Rules::CauseId::TurnPassed);
    }

    static QJsonObject Fetch(WireClient& client, const std::string& id) {
        return client.Request({{Wire::Operation, Wire::OpGetChallenge},
                               {Wire::ChallengeInstanceId, QString::fromStdString(id)}});
    }

    // The challenge_data of a challenge record.
    static QJsonObject GameDataOf(const QJsonObject& record) {
        return record.value(Wire::ScriptData).toObject().value(Wire::GameData).toObject();
    }

    static QString StoredSnapshot(WireClient& client, const std::string& id) {
        return GameDataOf(Fetch(client, id).value(Wire::Data).toObject().value(Wire::Challenge).toObject())
            .value(Wire::Snapshot)
            .toString();
    }

    // The caller's ELOInfo: elo, remaining_games and rank.
    static QJsonObject EloInfo(WireClient& client) {
        return client.Request({{Wire::Operation, Wire::OpGetPlayerElo}})
            .value(Wire::Data)
            .toObject()
            .value(Wire::EloInfo)
            .toObject();
    }

    // Make takes the seed first, this helper the seats. Use the figures given to Create:
    // Create(*alice, 2, 0, true, 81) goes with ConfigFor(2, 81).
    static Rules::TavRulesConfig ConfigFor(int seats, int seed) {
        return Rules::TavRulesConfig::Make(seed, seats, 0, 0, 0, 0, 0);
    }

    // Members are destroyed in reverse order, so the server goes before the clock it was given and
    // before the folder that holds its database.
    QTemporaryDir folder;
    Server::ServerOptions options;
    Server::ManualClock clock{kStartMs};
    std::unique_ptr<Server::Server> server;
};

}  // namespace Tav::Testing
