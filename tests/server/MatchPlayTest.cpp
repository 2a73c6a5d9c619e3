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

    const auto rating = [&](WireClient& client) {
        return client.Request({{Wire::Operation, Wire::OpGetPlayerElo}})
            .value(Wire::Data)
            .toObject()
            .value(Wire::EloInfo)
            .toObject()
            .value(Wire::Elo)
            .toInt();
    };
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
