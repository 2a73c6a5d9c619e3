// The server process is killed outright again and again while two players send moves as
// fast as it answers: every move it acknowledged is there after the restart.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include "MatchDriver.h"
#include "WireClient.h"
#include "online/WireNames.h"
#include "rules/MatchText.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

// Plays matches against a real server process and kills it at a random moment in each round. A
// local match driver holds the same deal and the causes sent so far, and a counter holds how many
// of them the server confirmed. After each restart both players resume, the stored causes are
// fetched and compared with the local ones, and the local match is rebuilt from them for the next
// round.
constexpr int kKills = 50;
constexpr int kMaxKillDelayMs = 60;
constexpr int kStartWaitMs = 10000;

// Owns one server process that can be started and killed repeatedly on the same database path,
// which is how stored data outlives each kill.
class ServerProcess {
  public:
    explicit ServerProcess(QString database) : path(std::move(database)) {}
    ~ServerProcess() { Kill(); }

    // Returns the port the server listens on, or 0 on failure. Port 0 in the arguments lets the
    // system pick a free one, so it can differ after each start. The high request limit keeps the
    // fast stream of moves from being refused.
    quint16 Start() {
        process.setProgram(TAV_SERVER_BIN);
        process.setArguments(
            {"--port", "0", "--db", path, "--hash-iterations", "1000", "--requests-per-second", "100000"});
        process.start();
        if (!process.waitForStarted(kStartWaitMs)) {
            return 0;
        }
        // Output may arrive in pieces, so it is gathered until the first line is whole. The port
        // is that line's last word: a line ending in " 40123" gives 40123, and a word that is no
        // number gives 0.
        QByteArray out;
        while (!out.contains('\n') && process.waitForReadyRead(kStartWaitMs)) {
            out += process.readAllStandardOutput();
        }
        const QByteArray line = out.left(out.indexOf('\n'));
        return static_cast<quint16>(line.mid(line.lastIndexOf(' ') + 1).toUInt());
    }
    // Does nothing when the process is not running, so the destructor may call it after an earlier
    // kill. It waits for the end because the same process object is started again.
    void Kill() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();  // SIGKILL: no clean shutdown of anything
            process.waitForFinished(kStartWaitMs);
        }
    }

  private:
    QString path;
    QProcess process;
};

QJsonObject Resume(WireClient& client) {
    return client.Request(
        {{Wire::Operation, Wire::OpResume}, {Wire::AuthToken, QString::fromStdString(client.token)}});
}

}  // namespace

TEST(CrashTest, NoAcknowledgedMoveIsLostToKillNine) {
    QTemporaryDir folder;
    ServerProcess server(folder.filePath("server.sqlite"));
    quint16 port = server.Start();
    ASSERT_NE(port, 0);
    auto alice = std::make_unique<WireClient>(port);
    auto bruno = std::make_unique<WireClient>(port);
    ASSERT_TRUE(alice->RegisterAndLogin("alice", "secret-alice"));
    ASSERT_TRUE(bruno->RegisterAndLogin("bruno", "secret-bruno"));

    std::string id;
    std::unique_ptr<MatchDriver> match;
    std::size_t acknowledged = 0;
    int seed = 100;
    // Creates a match on the server and its local twin from the same seed, so both have the same
    // deal. The count of confirmed moves restarts with it, since it refers to the current match
    // only.
    const auto newMatch = [&] {
        ++seed;
        const auto created = alice->Request({{Wire::Operation, Wire::OpCreateChallenge},
                                             {Wire::PlayerCount, 2},
                                             {Wire::BotCount, 0},
                                             {Wire::StartingPlayer, 0},
                                             {Wire::RandomSeed, seed},
                                             {Wire::PlayerTime, 3600}});
        id = created.value(Wire::Data).toObject().value(Wire::ChallengeId).toString().toStdString();
        bruno->Request({{Wire::Operation, Wire::OpJoinChallenge},
                        {Wire::ChallengeInstanceId, QString::fromStdString(id)}});
        match = std::make_unique<MatchDriver>(Rules::TavRulesConfig::Make(seed, 2, 0, 0, 0, 0, 0), seed);
        acknowledged = 0;
        return !id.empty();
    };
    ASSERT_TRUE(newMatch());

    int checkedMoves = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        bool killed = false;
        // The delay is 0 to 59 ms. The timer fires from this thread's event loop, so the kill can
        // land while a request is waiting for its answer.
        QTimer::singleShot(static_cast<int>(QRandomGenerator::global()->bounded(kMaxKillDelayMs)), [&] {
            server.Kill();
            killed = true;
        });
        while (!killed) {
            if (match->Over()) {
                ASSERT_TRUE(newMatch());
            }
            auto& device = match->Active() == 0 ? *alice : *bruno;
            const auto cause = match->Next();
            QJsonObject request{{Wire::Operation, Wire::OpGameEvent},
                                {Wire::ChallengeInstanceId, QString::fromStdString(id)},
                                {Wire::GameState, QString::fromStdString(match->Text())},
                                {Wire::CauseSerialNumber, static_cast<qint64>(match->Count())}};
            // Only an answer with data counts as a confirmation; the text sent holds the whole
            // cause list, so the count covers all of it.
            if (device.Request(request).contains(Wire::Data)) {
                acknowledged = match->Count();
            } else {
                match->causes.pop_back();  // unknown fate: replayed from what the server kept
                break;
            }
        }
        // A request can fail before the timer has fired. Going on early would let the pending kill
        // hit the restarted server.
        while (!killed) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        port = server.Start();
        ASSERT_NE(port, 0);
        // Sessions live in the database: the same tokens resume on new connections.
        const std::string aliceToken = alice->token;
        // The tokens are copied out first because replacing the clients destroys the objects that
        // hold them.
        const std::string brunoToken = bruno->token;
        alice = std::make_unique<WireClient>(port);
        bruno = std::make_unique<WireClient>(port);
        alice->token = aliceToken;
        bruno->token = brunoToken;
        ASSERT_TRUE(Resume(*alice).contains(Wire::Data));
        ASSERT_TRUE(Resume(*bruno).contains(Wire::Data));

        const auto fetched = alice->Request({{Wire::Operation, Wire::OpGetChallenge},
                                             {Wire::ChallengeInstanceId, QString::fromStdString(id)}});
        const std::string stored = fetched.value(Wire::Data)
                                       .toObject()
                                       .value(Wire::Challenge)
                                       .toObject()
                                       .value(Wire::ScriptData)
                                       .toObject()
                                       .value(Wire::GameData)
                                       .toObject()
                                       .value(Wire::Snapshot)
                                       .toString()
                                       .toStdString();
        const auto kept = Rules::MatchText::StringToCauses(stored);
        // The server may hold more than it confirmed, never less: with 7 moves confirmed and the
        // 8th cut off by the kill, 7 or 8 stored causes pass and 6 fail. The size is checked first
        // so that the comparison below stays inside the stored list.
        ASSERT_GE(kept.size(), acknowledged) << "after kill " << kill;
        ASSERT_TRUE(std::equal(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(acknowledged),
                               match->causes.begin()));
        checkedMoves += static_cast<int>(acknowledged);
        // Play on from exactly what the server kept.
        match = std::make_unique<MatchDriver>(Rules::TavRulesConfig::Make(seed, 2, 0, 0, 0, 0, 0), seed);
        // Applying the stored causes brings back a move whose answer was lost, so both sides agree
        // on whose turn is next.
        for (const auto& cause : kept) {
            match->Apply(cause);
        }
        // Whatever survived this restart must survive the next one too, confirmed or not.
        acknowledged = kept.size();
    }
    // Guards against a run in which kills came before any moves: on average more than one
    // confirmed move must be checked per kill. Moves of a match that spans several kills count
    // once in each round.
    EXPECT_GT(checkedMoves, kKills);
}
