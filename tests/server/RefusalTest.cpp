// Requests that must change nothing: each gets an error and leaves the stored game as it was.
#include <QJsonDocument>

#include "ServerFixture.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

class RefusalTest : public ServerFixture {
  protected:
    void SetUp() override {
        ServerFixture::SetUp();
        alice = Player("alice");
        bruno = Player("bruno");
        outsider = Player("oscar");
        id = Create(*alice, 2, 0, false, 31);
        ASSERT_TRUE(Join(*bruno, id));
        // A few turns in, so a rewrite has something to rewrite.
        while (match.Count() < 6) {
            // Alice created the game and has seat 0, Bruno joined and has seat 1. Each cause must
            // come from the device of the seat to move, or the server refuses it.
            auto& device = match.Active() == 0 ? *alice : *bruno;
            ASSERT_TRUE(PlayOne(device, id, match).contains(Wire::Data));
        }
    }

    std::unique_ptr<WireClient> alice;
    std::unique_ptr<WireClient> bruno;
    std::unique_ptr<WireClient> outsider;
    std::string id;
    // The 31 has to equal the seed given to Create, or the local game would differ from the
    // server's and its turns would be refused. The test below builds a second driver from the same
    // numbers.
    MatchDriver match{ConfigFor(2, 31), 3};
};

}  // namespace

TEST_F(RefusalTest, BadTurnEventsAreRefusedAndChangeNothing) {
    const QString before = StoredSnapshot(*alice, id);
    auto& mover = match.Active() == 0 ? *alice : *bruno;
    auto& waiter = match.Active() == 0 ? *bruno : *alice;

    // A second driver replays the stored causes and draws one more, while match itself stays level
    // with the server.
    MatchDriver ahead(ConfigFor(2, 31), 3);
    for (const auto& cause : match.causes) {
        ahead.Apply(cause);
    }
    const auto next = ahead.Next();
    auto illegal = match.causes;
    illegal.push_back(Rules::GeneralCause::Plain(match.Active(), Rules::CauseId::SummonTheDragon, {99}));
    // Drops the first cause and repeats the last: c1 to c7 become c2 to c7 and c7 again. Length
    // and serial still fit, so only a comparison with the stored list shows the change.
    auto rewritten = ahead.causes;
    rewritten.erase(rewritten.begin());
    rewritten.push_back(next);
    struct Case {
        const char* name;
        WireClient* client;
        std::string text;
        std::size_t serial;
    };
    // The text of ahead is a legal next turn, so those rows are each wrong in one respect: the
    // sender or the serial. With six causes stored it holds seven, and the wrong serial says 10.
    const std::vector<Case> cases = {
        {"illegal cause", &mover, Rules::MatchText::CausesToString(illegal), illegal.size()},
        {"wrong seat", &waiter, ahead.Text(), ahead.Count()},
        {"outsider", outsider.get(), ahead.Text(), ahead.Count()},
        {"rewritten list", &mover, Rules::MatchText::CausesToString(rewritten), rewritten.size()},
        {"wrong serial", &mover, ahead.Text(), ahead.Count() + 3},
        {"unreadable", &mover, "1,x,2/", 1},
    };
    for (const auto& c : cases) {
        const auto answer = Send(*c.client, id, c.text, c.serial, false);
        EXPECT_TRUE(answer.value(Wire::Error).isObject()) << c.name;
        // Compared after each case, so a change is reported under the name of the request that
        // caused it.
        EXPECT_EQ(StoredSnapshot(*alice, id), before) << c.name;
    }
}

TEST_F(RefusalTest, MalformedOversizedAndForbiddenRequestsGetClearErrors) {
    const QString before = StoredSnapshot(*alice, id);
    const QString huge = QString(R"({"op":"game_event","game_state":"%1"})").arg(QString(300 * 1024, 'x'));
    const std::vector<std::pair<const char*, QString>> cases = {
        {"not JSON", "{nope"},
        {"not an object", "[1,2]"},
        {"administrative event", R"({"id":4,"op":"sys_reset_leaderboard"})"},
        {"unknown operation", R"({"id":5,"op":"deleteOtherAccount","userId":"x"})"},
        {"missing fields", R"({"id":6,"op":"game_event"})"},
    };
    for (const auto& [name, text] : cases) {
        // All five go over the same connection, so an error must leave it open for the next
        // request.
        const auto answer = alice->RawRequest(text);
        EXPECT_TRUE(answer.value(Wire::Error).isObject()) << name;
    }
    // An oversized frame closes the connection with the protocol's too-big code: it never counts.
    constexpr int kShortWaitMs = 1000;
    // Empty means that no answer came within the second allowed.
    EXPECT_TRUE(alice->RawRequest(huge, kShortWaitMs).isEmpty());
    EXPECT_FALSE(alice->IsConnected());
    // Asked through Bruno, because Alice's connection is closed by now.
    EXPECT_EQ(StoredSnapshot(*bruno, id), before);

    // Somebody not signed in gets nothing.
    WireClient stranger(server->Port());
    const auto answer = Fetch(stranger, id);
    EXPECT_EQ(answer.value(Wire::Error).toObject().value("code").toString(), "NOTAUTHENTICATED");
    // An outsider may not read a running game.
    EXPECT_TRUE(Fetch(*outsider, id).contains(Wire::Error));
}

TEST_F(RefusalTest, RepeatsAndPrefixesOfTheStoredListSucceed) {
    auto& mover = match.Active() == 0 ? *alice : *bruno;
    // The stored list without its last cause, as a device that has fallen behind would send it.
    auto shorter = match.causes;
    shorter.pop_back();
    EXPECT_TRUE(Send(mover, id, match.Text(), match.Count(), false).contains(Wire::Data));
    EXPECT_TRUE(Send(mover, id, Rules::MatchText::CausesToString(shorter), shorter.size(), false)
                    .contains(Wire::Data));
    // The success must not cut the game back: the stored list is still the full one, not the
    // shorter one sent last.
    EXPECT_EQ(StoredSnapshot(*alice, id).toStdString(), match.Text());
}
