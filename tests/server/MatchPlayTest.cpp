// Whole matches between real clients: every turn refereed, every player told, ratings moved once.
#include "ServerFixture.h"
#include "rules/TavRules.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

constexpr std::size_t kMaxCauses = 4000;

class MatchPlayTest : public ServerFixture {};

// Plays until the end: each cause goes from the device that owns the seat to move (a
// computer seat from the next human seat's device).
void PlayToEnd(std::vector<WireClient*> devices, const std::string& id, MatchDriver& match, int humans) {
    while (!match.Over() && match.Count() < kMaxCauses) {
        const int seats = match.Rules().GetReadonlySnapshot().PlayerCount();
        int seat = match.Active();
        while (seat >= humans) {
            seat = (seat + 1) % seats;
        }
        const auto answer = ServerFixture::PlayOne(*devices[static_cast<std::size_t>(seat)], id, match);
        ASSERT_TRUE(answer.contains(Wire::Data))
            << "cause " << match.Count() << ": " << QJsonDocument(answer).toJson().toStdString();
    }
    ASSERT_TRUE(match.Over());
}

}  // namespace

TEST_F(MatchPlayTest, TwoPlayersFinishARankedMatchAndAreRatedOnce) {
    auto alice = Player("alice");
    auto bruno = Player("bruno");
    const auto id = Create(*alice, 2, 0, true, 11);
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(Join(*bruno, id));
    EXPECT_FALSE(alice->WaitMessage(Wire::MsgStarted).isEmpty());

    MatchDriver match(ConfigFor(2, 11), 5);
    PlayToEnd({alice.get(), bruno.get()}, id, match, 2);

    // Both hear every turn, and each hears the result.
    EXPECT_FALSE(bruno->WaitMessage(Wire::MsgTurnTaken).isEmpty());
    const bool aliceWon = !alice->WaitMessage(Wire::MsgWon, 200).isEmpty();
    const bool brunoWon = !bruno->WaitMessage(Wire::MsgWon, 200).isEmpty();
    EXPECT_NE(aliceWon, brunoWon);

    const auto rating = [](WireClient& client) { return EloInfo(client).value(Wire::Elo).toInt(); };
    const int aliceElo = rating(*alice);
    const int brunoElo = rating(*bruno);
    EXPECT_EQ(aliceElo + brunoElo, 3000);
    EXPECT_EQ(aliceWon, aliceElo > 1500);

    // A resend of the final list is a success that changes nothing, ratings included.
    EXPECT_TRUE(Send(*alice, id, match.Text(), match.Count(), false).contains(Wire::Data));
    EXPECT_EQ(rating(*alice), aliceElo);
}

TEST_F(MatchPlayTest, ComputerSeatsArePlayedByTheNextHumanDevice) {
    auto alice = Player("alice");
    auto bruno = Player("bruno");
    auto carla = Player("carla");
    const auto id = Create(*alice, 4, 1, false, 23);
    ASSERT_TRUE(Join(*bruno, id));
    ASSERT_TRUE(Join(*carla, id));

    MatchDriver match(ConfigFor(4, 23), 9);
    // Seat 3 is the computer: its turns belong to seat 0's device, and only to it.
    while (match.Active() != 3) {
        auto* device =
            std::array{alice.get(), bruno.get(), carla.get()}[static_cast<std::size_t>(match.Active())];
        ASSERT_TRUE(PlayOne(*device, id, match).contains(Wire::Data));
    }
    EXPECT_FALSE(alice->WaitMessage(Wire::MsgPlayBotTurn).isEmpty());
    MatchDriver probe = MatchDriver(ConfigFor(4, 23), 9);
    for (const auto& cause : match.causes) {
        probe.Apply(cause);
    }
    probe.Next();
    EXPECT_TRUE(Send(*bruno, id, probe.Text(), probe.Count(), false).contains(Wire::Error));
    PlayToEnd({alice.get(), bruno.get(), carla.get()}, id, match, 3);
}

TEST_F(MatchPlayTest, ExpiredAndWithdrawnSeatsArePlayedByTheNextLiveDeviceAndRankLast) {
    auto alice = Player("alice");
    auto bruno = Player("bruno");
    auto carla = Player("carla");
    const auto id = Create(*alice, 3, 0, true, 47);
    ASSERT_TRUE(Join(*bruno, id));
    ASSERT_TRUE(Join(*carla, id));
    std::array<WireClient*, 3> devices{alice.get(), bruno.get(), carla.get()};
    std::array<bool, 3> dropped{false, false, false};
    const auto deviceFor = [&](int seat) {
        while (dropped[static_cast<std::size_t>(seat)]) {
            seat = (seat + 1) % 3;
        }
        return devices[static_cast<std::size_t>(seat)];
    };

    MatchDriver match(ConfigFor(3, 47), 13);
    // Into seat 0's second turn, one cause deep: its clock runs out mid-turn.
    int turnsOfSeatZero = 0;
    while (turnsOfSeatZero < 2) {
        const int before = match.Active();
        ASSERT_TRUE(PlayOne(*deviceFor(before), id, match).contains(Wire::Data));
        turnsOfSeatZero += (before == 0) ? 0 : (match.Active() == 0 ? 1 : 0);
    }
    ASSERT_TRUE(PlayOne(*alice, id, match).contains(Wire::Data));
    ASSERT_EQ(match.Active(), 0);
    clock.Advance(static_cast<std::int64_t>(kPlayerSeconds) * 1000 + 1);
    server->Sweep();
    dropped[0] = true;
    EXPECT_FALSE(carla->WaitMessage(Wire::MsgTimerExpired).isEmpty());
    const auto botTurn = bruno->WaitMessage(Wire::MsgPlayBotTurn);
    EXPECT_EQ(botTurn.value(Wire::CurrentPlayerLocalIdMessage).toInt(-1), 0);

    // The expired seat's own device may no longer move it.
    {
        MatchDriver probe(ConfigFor(3, 47), 13);
        for (const auto& cause : match.causes) {
            probe.Apply(cause);
        }
        probe.Next();
        EXPECT_TRUE(Send(*alice, id, probe.Text(), probe.Count(), false).contains(Wire::Error));
    }
    // Bruno leaves too: the two dropped seats next to each other are Carla's to play.
    ASSERT_TRUE(bruno
                    ->Request({{Wire::Operation, Wire::OpLeaveChallenge},
                               {Wire::ChallengeInstanceId, QString::fromStdString(id)}})
                    .contains(Wire::Data));
    dropped[1] = true;
    while (!match.Over() && match.Count() < kMaxCauses) {
        const auto answer = PlayOne(*deviceFor(match.Active()), id, match);
        ASSERT_TRUE(answer.contains(Wire::Data)) << QJsonDocument(answer).toJson().toStdString();
    }
    ASSERT_TRUE(match.Over());
    const auto rating = [](WireClient& client) { return EloInfo(client).value(Wire::Elo).toInt(); };
    // Carla beats both dropped seats whatever their points; they are ranked among themselves.
    const int carlaElo = rating(*carla);
    EXPECT_GT(carlaElo, 1500);
    EXPECT_LT(rating(*alice), carlaElo);
    EXPECT_LT(rating(*bruno), carlaElo);
    EXPECT_EQ(rating(*alice) + rating(*bruno) + carlaElo, 4500);
}

// When the last live player leaves, nobody is left to move the game: it ends as expired and
// every player hears so, instead of staying a running game for ever.
TEST_F(MatchPlayTest, AGameThatEveryPlayerLeavesExpires) {
    auto alice = Player("alice");
    auto bruno = Player("bruno");
    const auto id = Create(*alice, 2, 0, false, 53);
    ASSERT_TRUE(Join(*bruno, id));
    const auto leave = [&](WireClient& client) {
        return client.Request({{Wire::Operation, Wire::OpLeaveChallenge},
                               {Wire::ChallengeInstanceId, QString::fromStdString(id)}});
    };
    ASSERT_TRUE(leave(*alice).contains(Wire::Data));
    const auto state = [&] {
        return Fetch(*bruno, id)
            .value(Wire::Data)
            .toObject()
            .value(Wire::Challenge)
            .toObject()
            .value(Wire::ChallengeState);
    };
    EXPECT_EQ(state(), Wire::StateRunning) << "a live seat is left";
    ASSERT_TRUE(leave(*bruno).contains(Wire::Data));
    for (auto* client : {alice.get(), bruno.get()}) {
        const auto over = client->WaitMessage(Wire::MsgExpired);
        EXPECT_EQ(over.value(Wire::Challenge).toObject().value(Wire::ChallengeState), Wire::StateExpired);
    }
    EXPECT_EQ(state(), Wire::StateExpired);
}

TEST_F(MatchPlayTest, ThreeAndFourPlayersFinishRankedMatchesAndRatingsKeepTheirSum) {
    for (const int seats : {3, 4}) {
        std::vector<std::unique_ptr<WireClient>> players;
        std::vector<WireClient*> devices;
        for (int i = 0; i < seats; ++i) {
            players.push_back(Player(QString("p%1of%2").arg(i).arg(seats)));
            devices.push_back(players.back().get());
        }
        const int seed = 90 + seats;
        const auto id = Create(*players[0], seats, 0, true, seed);
        for (int i = 1; i < seats; ++i) {
            ASSERT_TRUE(Join(*players[static_cast<std::size_t>(i)], id));
        }
        MatchDriver match(ConfigFor(seats, seed), seats);
        PlayToEnd(devices, id, match, seats);
        int sum = 0;
        for (auto* device : devices) {
            sum += EloInfo(*device).value(Wire::Elo).toInt();
        }
        EXPECT_NEAR(sum, 1500 * seats, seats) << seats << " seats";  // rounding of each change
    }
}
