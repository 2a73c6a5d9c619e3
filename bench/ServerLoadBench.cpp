// tav-server-bench: many players on one server over loopback, turn events at a fixed rate;
// prints how fast they were answered. Bounded: a fixed player count and a fixed duration.
//   tav-server-bench [players=1000] [events-per-second=500] [seconds=10] [worst]
// With `worst`, one more client sends the costliest request it may, at the throttle's rate, the
// whole time: a list of all its games in every state, a hundred games each with the largest
// custom_meta.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MatchDriver.h"
#include "online/WireNames.h"
#include "rules/MatchText.h"

using namespace Tav;

namespace {

// Matches share these scripts by index modulo 16, so the default 500 matches use each one 31 or 32
// times.
constexpr int kDistinctMatches = 16;
constexpr int kTickMs = 2;
// Two minutes for each setup stage by itself (connecting, signing in, starting matches), not for
// the whole setup.
constexpr int kSetupWaitMs = 120000;
// The server's default throttle, which the worst client keeps to.
constexpr int kThrottlePerSecond = 40;
constexpr int kWorstGames = 100;
constexpr int kMaxCustomMeta = 4096;
// {"StringProperties":["..."]} around the filler.
constexpr int kMetaAround = 25;
// How much of an answer's end is searched for its id key. Five characters of key and colon and one
// closing brace leave room for 18 digits.
constexpr int kIdTail = 24;

// One client connection with its unanswered requests. `waiting` maps a request id to the callback
// for its answer; ids count up from 1 for each player, so two players may use the same id without
// a clash. Callbacks keep pointers to players, so the vector that holds them must not grow once
// connecting has begun.
struct Player {
    std::unique_ptr<QWebSocket> socket;
    std::map<int, std::function<void(const QJsonObject&)>> waiting;
    int nextId = 1;
    std::string id;
};

// Numbers the request, stores the callback under that number and sends. It does not wait: the
// callback runs later, from the socket's message handler, while Spin is processing events.
void Send(Player& player, QJsonObject request, std::function<void(const QJsonObject&)> answer) {
    const int id = player.nextId++;
    request.insert(Wire::RequestId, id);
    player.waiting[id] = std::move(answer);
    player.socket->sendTextMessage(QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact)));
}

// Runs the event loop until `done` holds or the time is up, and returns false in the second case.
// Sockets and timers here all live on this thread, so answers arrive and ticks fire only while
// this runs. The condition is tested first, so one that already holds returns at once.
bool Spin(const std::function<bool()>& done, int waitMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > waitMs) {
            return false;
        }
        // Returns early when nothing is pending, so this loop polls and does not sleep; 5 ms is
        // the limit for one batch of events before the condition is tested again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// One running game. `sent` counts the causes of its script already submitted, so it is also the
// index of the next one. `players` holds indices into the player list, by seat. At most one
// request is in flight at a time, which keeps the game's causes in order.
struct Match {
    std::string id;
    int script = 0;
    std::size_t sent = 0;
    bool inFlight = false;
    std::array<int, 2> players{};
};

}  // namespace

// Runs in fixed stages: draw scripts, start the server, connect, sign in, start matches, send for
// the set time, wait for late answers, report. A setup stage that times out prints how far it got
// and returns 1.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int playerCount = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int rate = argc > 2 ? std::atoi(argv[2]) : 500;
    const int seconds = argc > 3 ? std::atoi(argv[3]) : 10;
    const bool worst = argc > 4 && std::string(argv[4]) == "worst";

    // Whole matches drawn ahead, so the timed part only sends.
    std::vector<std::vector<Rules::GeneralCause>> scripts;
    for (int i = 0; i < kDistinctMatches; ++i) {
        // The seed must equal the one sent when the challenge is created, or the script would not
        // fit the server's game: script 3 uses 1003 in both places.
        Testing::MatchDriver driver(Rules::TavRulesConfig::Make(1000 + i, 2, 0, 0, 0, 0, 0), i);
        while (!driver.Over()) {
            driver.Next();
        }
        scripts.push_back(driver.causes);
    }

    // Declared before the process, so it is destroyed after it: the database folder is removed
    // only when the server has gone, on the early returns too, where QProcess's destructor kills
    // the server.
    QTemporaryDir folder;
    QProcess server;
    server.setProgram(TAV_SERVER_BIN);
    // Port 0 lets the system pick a free port; the real one is read from the server's first line
    // of output.
    server.setArguments(
        {"--port", "0", "--db", folder.filePath("bench.sqlite"), "--hash-iterations", "1000"});
    // Keeps anything written to standard error out of the line that is parsed for the port.
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.start();
    QByteArray out;
    // Output can arrive in pieces, so chunks are joined until a whole line is there.
    while (!out.contains('\n') && server.waitForReadyRead(kSetupWaitMs)) {
        out += server.readAllStandardOutput();
    }
    const QByteArray line = out.left(out.indexOf('\n'));
    // The port is the last word of the line: one ending in " 8123" gives port 8123.
    const QString url = QString("ws://127.0.0.1:%1").arg(line.mid(line.lastIndexOf(' ') + 1).toUInt());

    // The worst client is the last player; it plays in no match.
    std::vector<Player> players(static_cast<std::size_t>(playerCount + (worst ? 1 : 0)));
    int connected = 0;
    for (auto& player : players) {
        player.socket = std::make_unique<QWebSocket>();
        auto* target = &player;
        QObject::connect(player.socket.get(), &QWebSocket::connected, [&connected] { ++connected; });
        QObject::connect(player.socket.get(), &QWebSocket::textMessageReceived,
                         [target](const QString& text) {
                             const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
                             // A frame without an id looks up -1, which no request uses, so it
                             // finds no callback.
                             auto found = target->waiting.find(frame.value(Wire::RequestId).toInt(-1));
                             if (found != target->waiting.end() && !frame.contains(Wire::Message)) {
                                 // Moved out and erased before the call, so a callback runs once
                                 // and is free to send again on the same player, as the register
                                 // answer does with its login.
                                 auto answer = std::move(found->second);
                                 target->waiting.erase(found);
                                 answer(frame);
                             }
                         });
        player.socket->open(QUrl(url));
    }
    const int everyone = static_cast<int>(players.size());
    if (!Spin([&] { return connected == everyone; }, kSetupWaitMs)) {
        std::fprintf(stderr, "only %d of %d players connected\n", connected, playerCount);
        return 1;
    }
    int signedIn = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const QString name = QString("p%1").arg(i);
        auto* player = &players[i];
        // The login is sent from the register answer, because the account has to exist first. Both
        // requests must carry the same name and password. Players do not wait for each other; all
        // these chains run side by side in the Spin below.
        Send(*player,
             {{Wire::Operation, Wire::OpRegister},
              {Wire::UserName, name + "xxx"},
              {Wire::Password, "password"},
              {Wire::Email, name + "@example.org"}},
             [player, name, &signedIn](const QJsonObject&) {
                 Send(*player,
                      {{Wire::Operation, Wire::OpLogin},
                       {Wire::UserName, name + "xxx"},
                       {Wire::Password, "password"}},
                      [player, &signedIn](const QJsonObject& frame) {
                          player->id =
                              frame.value(Wire::Data).toObject().value(Wire::UserId).toString().toStdString();
                          ++signedIn;
                      });
             });
    }
    if (!Spin([&] { return signedIn == everyone; }, kSetupWaitMs)) {
        std::fprintf(stderr, "only %d of %d players signed in\n", signedIn, playerCount);
        return 1;
    }
    // Players are paired off, so with an odd count the last one signs in but plays in no match.
    std::vector<Match> matches(static_cast<std::size_t>(playerCount / 2));
    int ready = 0;
    for (std::size_t m = 0; m < matches.size(); ++m) {
        auto& match = matches[m];
        match.script = static_cast<int>(m % kDistinctMatches);
        // Match 3 is played by players 6 and 7, the first of them in seat 0.
        match.players = {static_cast<int>(2 * m), static_cast<int>(2 * m + 1)};
        auto* owner = &players[2 * m];
        auto* guest = &players[2 * m + 1];
        // The guest can join only with the id from the owner's answer, hence the nesting. The
        // callbacks refer to elements of `matches`, which is at its final size before the first
        // request goes out.
        Send(*owner,
             {{Wire::Operation, Wire::OpCreateChallenge},
              {Wire::PlayerCount, 2},
              {Wire::BotCount, 0},
              {Wire::StartingPlayer, 0},
              {Wire::RandomSeed, 1000 + match.script},
              {Wire::PlayerTime, 36000}},
             [&match, guest, &ready](const QJsonObject& frame) {
                 match.id =
                     frame.value(Wire::Data).toObject().value(Wire::ChallengeId).toString().toStdString();
                 Send(*guest,
                      {{Wire::Operation, Wire::OpJoinChallenge},
                       {Wire::ChallengeInstanceId, QString::fromStdString(match.id)}},
                      [&ready](const QJsonObject&) { ++ready; });
             });
    }
    if (!Spin([&] { return ready == static_cast<int>(matches.size()); }, kSetupWaitMs)) {
        std::fprintf(stderr, "only %d matches started\n", ready);
        return 1;
    }
    Player* attacker = worst ? &players.back() : nullptr;
    if (attacker != nullptr) {
        // Games against the computer start at once and are not capped like waiting ones.
        int made = 0;
        // The filler is 4096 - 25 = 4071 characters, so the serialized object comes to exactly the
        // limit.
        const QJsonObject meta{{"StringProperties", QJsonArray{QString(kMaxCustomMeta - kMetaAround, 'm')}}};
        for (int g = 0; g < kWorstGames; ++g) {
            // Spaced 25 ms apart to stay at the throttle's rate: game 0 is asked for at once, game
            // 99 after 2475 ms.
            QTimer::singleShot(g * 1000 / kThrottlePerSecond, [attacker, g, meta, &made] {
                Send(*attacker,
                     {{Wire::Operation, Wire::OpCreateChallenge},
                      {Wire::PlayerCount, 2},
                      {Wire::BotCount, 1},
                      {Wire::StartingPlayer, 0},
                      {Wire::RandomSeed, 5000 + g},
                      {Wire::PlayerTime, 36000},
                      {Wire::CustomMeta, meta}},
                     [&made](const QJsonObject& frame) { made += frame.contains(Wire::Data) ? 1 : 0; });
            });
        }
        // Only answers that carry data count as made, so a refused game ends in this timeout.
        if (!Spin([&] { return made == kWorstGames; }, kSetupWaitMs)) {
            std::fprintf(stderr, "the worst client made only %d games\n", made);
            return 1;
        }
    }

    // The timed part: `rate` events a second, each from the device whose seat moves.
    std::vector<double> latencies;
    int errors = 0;
    std::size_t cursor = 0;
    // At the default 500 a second this is 500 * 2 / 1000 = 1 event a tick; 2000 a second gives 4.
    const int perTick = std::max(1, rate * kTickMs / 1000);
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // `sent` caps the tick's events and `looked` stops the search after one pass, so a tick
        // ends even when no match can send. The cursor is kept between ticks, so matches take
        // turns and those at the front are not favoured.
        for (int sent = 0, looked = 0; sent < perTick && looked < static_cast<int>(matches.size());
             ++looked) {
            auto& match = matches[cursor];
            cursor = (cursor + 1) % matches.size();
            const auto& script = scripts[static_cast<std::size_t>(match.script)];
            // A match waits for its last answer before it sends again, and drops out when its
            // script is used up.
            if (match.inFlight || match.sent >= script.size()) {
                continue;
            }
            const auto& cause = script[match.sent];
            // Raised before the prefix is cut, so the prefix includes the new cause and the serial
            // number starts at 1: the third event carries three causes and serial number 3.
            ++match.sent;
            match.inFlight = true;
            const std::vector<Rules::GeneralCause> prefix(
                script.begin(), script.begin() + static_cast<std::ptrdiff_t>(match.sent));
            // The cause's player is a seat, 0 or 1, and `match.players` turns it into a client:
            // seat 1 of match 3 is player 7.
            auto& device =
                players[static_cast<std::size_t>(match.players[static_cast<std::size_t>(cause.playerId)])];
            // Taken before the request is built, so the latency covers writing the causes and the
            // JSON here, the server's work, and parsing the answer. It is captured by value
            // because this variable is gone when the answer arrives.
            const qint64 start = clock.nsecsElapsed();
            Send(device,
                 {{Wire::Operation, Wire::OpGameEvent},
                  {Wire::ChallengeInstanceId, QString::fromStdString(match.id)},
                  {Wire::GameState, QString::fromStdString(Rules::MatchText::CausesToString(prefix))},
                  {Wire::CauseSerialNumber, static_cast<qint64>(match.sent)}},
                 [&, start, m = &match](const QJsonObject& frame) {
                     latencies.push_back(static_cast<double>(clock.nsecsElapsed() - start) / 1e6);
                     // An error answer is still timed, and the match goes on with its next cause.
                     errors += frame.contains(Wire::Error) ? 1 : 0;
                     m->inFlight = false;
                 });
            ++sent;
        }
    });
    tick.start(kTickMs);
    // The worst client's lists, at the throttle's rate; throttled answers are counted apart.
    int worstSent = 0;
    int worstAnswered = 0;
    int worstThrottled = 0;
    qint64 worstBytes = 0;
    QTimer worstTick;
    if (attacker != nullptr) {
        // Its answers are only counted, not parsed: the bench's own thread stays on the players.
        QObject::disconnect(attacker->socket.get(), &QWebSocket::textMessageReceived, nullptr, nullptr);
        // Takes the place of the handler that matches answers to callbacks, so from here on a
        // callback given to Send for this client would not run.
        QObject::connect(attacker->socket.get(), &QWebSocket::textMessageReceived, [&](const QString& text) {
            // An answer's keys end with its id; a pushed message's with its code.
            if (!text.right(kIdTail).contains(QLatin1String("\"id\":"))) {
                return;
            }
            ++worstAnswered;
            worstThrottled += text.contains(QLatin1String(Wire::ThrottleMarker)) ? 1 : 0;
            worstBytes += text.size();
        });
        const QByteArray list =
            QJsonDocument(QJsonObject{{Wire::Operation, Wire::OpListChallenges},
                                      {Wire::States,
                                       QJsonArray{Wire::StateIssued, Wire::StateRunning, Wire::StateComplete,
                                                  Wire::StateExpired, Wire::StateReceived}}})
                .toJson(QJsonDocument::Compact);
        // The list request is captured by copy, since the original goes out of scope before the
        // first tick fires. Each tick sends without waiting for earlier answers.
        QObject::connect(&worstTick, &QTimer::timeout, [&, list] {
            ++worstSent;
            attacker->socket->sendTextMessage(QString::fromUtf8(list));
        });
        worstTick.start(1000 / kThrottlePerSecond);
    }
    // The timed part happens inside this call. The clock condition ends it; the extra second only
    // keeps the time limit from cutting in first.
    Spin([&] { return clock.elapsed() >= seconds * 1000; }, seconds * 1000 + 1000);
    tick.stop();
    worstTick.stop();
    // With both timers stopped nothing new is sent, and late answers get up to five seconds to be
    // recorded. A request still open after that is in neither the latencies nor the errors.
    Spin(
        [&] {
            return std::none_of(matches.begin(), matches.end(), [](const Match& m) { return m.inFlight; });
        },
        5000);

    std::sort(latencies.begin(), latencies.end());
    // Needs the sorted list. It takes the element at q times the size, rounded down: for 250
    // latencies, 0.99 gives 247.5 and so index 247. The cap keeps a q of 1 on the last element.
    const auto at = [&](double q) {
        return latencies.empty()
                   ? 0.0
                   : latencies[std::min(latencies.size() - 1,
                                        static_cast<std::size_t>(q * static_cast<double>(latencies.size())))];
    };
    const std::size_t within = static_cast<std::size_t>(
        std::count_if(latencies.begin(), latencies.end(), [](double ms) { return ms <= 50.0; }));
    // Events are those answered, late ones included, and the rate divides them by the seconds
    // asked for, not by the time that really passed.
    std::printf("players %d, matches %zu, events %zu in %d s (%.0f/s), errors %d\n", playerCount,
                matches.size(), latencies.size(), seconds, static_cast<double>(latencies.size()) / seconds,
                errors);
    std::printf("latency ms: p50 %.2f  p90 %.2f  p99 %.2f  max %.2f; within 50 ms: %.2f%%\n", at(0.5),
                at(0.9), at(0.99), latencies.empty() ? 0.0 : latencies.back(),
                latencies.empty()
                    ? 0.0
                    : 100.0 * static_cast<double>(within) / static_cast<double>(latencies.size()));
    if (attacker != nullptr) {
        std::printf("worst client: %d lists sent, %d answered (%d throttled), %.1f MB of answers\n",
                    worstSent, worstAnswered, worstThrottled, static_cast<double>(worstBytes) / 1e6);
    }
    for (auto& player : players) {
        player.socket->close();
    }
    server.kill();
    // Waits until the killed process has really ended, so it no longer uses the database when the
    // folder is removed.
    server.waitForFinished();
    // Only error answers to game events make the run fail here; slow answers show in the printed
    // figures alone.
    return errors == 0 ? 0 : 1;
}
