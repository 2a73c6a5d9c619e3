// Pushed messages as desktop notifications, except for the game on screen.
#include "ClientFixture.h"
#include "online/PushNotifications.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

// Keeps each notification as a pair of key and game id in the order raised, so the test can check
// both how many came and what they said.
struct RecordingNotifier : Online::DesktopNotifier {
    std::vector<std::pair<QString, std::string>> shown;
    void Notify(const QString& key, const std::string& id) override { shown.emplace_back(key, id); }
};

class PushNotificationsTest : public ClientFixture {};

}  // namespace

TEST_F(PushNotificationsTest, InvitationsAndTurnsOfOtherGamesAreShown) {
    auto ann = SignedIn("annie");
    auto ben = SignedIn("benny");
    RecordingNotifier desktop;
    Online::PushNotifications push(*ben, desktop);

    Online::NewGameConfig config;
    config.randomSeed = 71;
    std::string id;
    // The reply arrives through a callback, so done is captured by value, while id is written by
    // reference before done ends the wait. A missing game leaves id empty.
    ASSERT_FALSE(Await([&](auto done) {
        ann->CreateGame(config, {ben->PlayerId()}, nullptr, [&, done](auto game, Online::MaybeError error) {
            id = game ? game->id : std::string();
            done(error);
        });
    }));
    ASSERT_TRUE(WaitUntil([&] { return !desktop.shown.empty(); }));
    EXPECT_EQ(desktop.shown[0], (std::pair<QString, std::string>{"CONFIRM_INVITATION", id}));

    ASSERT_FALSE(Await([&](auto done) { ben->JoinChallenge(id, [done](auto, auto e) { done(e); }); }));
    MatchDriver match(ConfigFor(2, 71), 2);
    // Each round sends the whole text so far with its count and awaits the reply before the next
    // cause is made, which keeps the sends in order. The pass goes out as a turn end and finishes
    // the loop.
    do {
        match.Next();
        const bool pass = match.causes.back().causeId == Rules::CauseId::TurnPassed;
        ASSERT_FALSE(Await([&](auto done) {
            if (pass) {
                ann->SendGameTurnEnd(id, match.Count(), match.Text(), {}, false, done);
            } else {
                ann->SendGameEvent(id, match.Count(), match.Text(), {}, done);
            }
        }));
    } while (match.causes.back().causeId != Rules::CauseId::TurnPassed);
    // Entry 0 is the invitation and entry 1 the turn, so the events sent before the pass have
    // raised nothing of their own.
    ASSERT_TRUE(WaitUntil([&] { return desktop.shown.size() == 2; }));
    EXPECT_EQ(desktop.shown[1].first, "YOUR_TURN");

    // With the game on screen, its news is not a notification.
    push.SetOpenGame(id);
    desktop.shown.clear();
    do {
        match.Next();
        ASSERT_FALSE(
            Await([&](auto done) { ben->SendGameEvent(id, match.Count(), match.Text(), {}, done); }));
    } while (match.causes.back().causeId != Rules::CauseId::TurnPassed && match.Active() == 1);
    // The condition never holds, so this runs the event loop for the whole timeout and gives an
    // unwanted notification time to show up.
    WaitUntil([] { return false; }, 200);
    EXPECT_TRUE(desktop.shown.empty());
}
