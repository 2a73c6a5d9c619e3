// The new online game against the real server: open seats and invitations never mixed, seats
// told apart by id, the turn timer, and the created challenge as the invited friend sees it.
#include <QSignalSpy>

#include "FriendsFixture.h"
#include "lobby/FriendList.h"
#include "lobby/NewGameOnline.h"
#include "match/DataManager.h"
#include "match/online/OnlineMatch.h"
#include "online/WireNames.h"
#include "rules/MatchText.h"
#include "services/localization/LocalizationManager.h"

using namespace Tav;
using namespace Tav::Testing;
using Lobby::NewGameOnline;

namespace {

// The app has to be started and signed in as annie before Friend() or Page() is called, since both
// work through its client. Tests that need friends make them before the page, so that the list
// loaded there already holds them.
class NewGameOnlineTest : public FriendsFixture {
  protected:
    // A player who is Annie's friend, shown under `shownName`.
    std::unique_ptr<Online::OnlineClient> Friend(const QString& userName, const QString& shownName) {
        auto other = SignedIn(userName);
        // The shown name starts out as the user name, so it is changed only where a test asks for
        // another.
        if (shownName != userName) {
            EXPECT_FALSE(Await([&](auto done) { other->ChangeDetails({}, shownName, done); }));
        }
        // The new player asks annie by user name, and the app's client accepts by the asker's id.
        // Await yields the call's error, so false means that it went through.
        EXPECT_FALSE(Await([&](auto done) { other->SendFriendshipRequestWithUserName("annie", done); }));
        EXPECT_FALSE(
            Await([&](auto done) { Online().Client().AcceptFriendshipRequest(other->PlayerId(), done); }));
        return other;
    }

    // The friends are shown once and their loading awaited, so that Offered() later reads rows
    // that have arrived. They are hidden again, so a test starts from the seats alone.
    std::unique_ptr<NewGameOnline> Page() {
        auto page = std::make_unique<NewGameOnline>(&Menu(), Online().Client(), Online().Friends());
        page->showFriends(true);
        auto* list = qobject_cast<Lobby::FriendList*>(page->FriendListObject());
        Settle([&] { return !list->Loading(); }, "the friends are loaded");
        page->showFriends(false);
        return page;
    }

    static std::vector<std::string> Offered(NewGameOnline& page) {
        std::vector<std::string> names;
        for (const auto& row : qobject_cast<Lobby::FriendList*>(page.FriendListObject())->RowList()) {
            names.push_back(row.entry.displayName);
        }
        std::sort(names.begin(), names.end());  // the server's order is its own
        return names;
    }

    // Id and shown name come from the player's own session, not from the page's list, so the
    // player must be signed in. It lets a test invite someone without looking for their row.
    static Online::Friend Entry(const Online::OnlineClient& player) {
        const auto& session = player.CurrentSession();
        return {session->playerId, session->displayName, -1, ""};
    }
};

// One page is taken through both situations: an open seat that shuts out invitations, then an
// invitation that shuts out open seats. One friend is shown under the open seat's own name, so a
// page that told seats apart by name would confuse the two.
TEST_F(NewGameOnlineTest, OpenSeatsAndInvitationsNeverMixAndFriendsAreKnownByIdNotByName) {
    StartApp();
    SignInApp("annie");
    auto impostor = Friend("impostor", NewGameOnline::kOpenSeatName);
    auto bob = Friend("bobby", "bobby");
    auto page = Page();
    // A new page has one seat, annie's, at index 0. Seats added later therefore start at index 1,
    // which is the one removed below.
    EXPECT_EQ(page->OnlineSeats().size(), 1);
    EXPECT_EQ(page->OnlineSeats().at(0).toMap().value("name").toString(), "annie");

    page->addOpenSeat();
    EXPECT_FALSE(page->CanInvite());
    page->showFriends(true);
    EXPECT_FALSE(page->FriendsShown()) << "no invitations beside an open seat";
    page->removeOnlineSeat(1);
    EXPECT_TRUE(page->CanInvite());

    // A friend whose shown name is the open seat's stays a friend.
    page->showFriends(true);
    // std::sort compares character codes, in which capitals come before small letters, so "OPEN
    // SLOT" precedes "bobby".
    EXPECT_EQ(Offered(*page), (std::vector<std::string>{"OPEN SLOT", "bobby"}));
    // Inviting someone also closes the list, which is why the test shows it again before reading
    // the offers.
    page->AddFriendToGame(Entry(*impostor));
    EXPECT_FALSE(page->FriendsShown());
    EXPECT_FALSE(page->CanAddOpen());
    EXPECT_EQ(page->Kinds()[1], NewGameOnline::SeatKind::Invited);
    EXPECT_EQ(page->OnlineSeats().at(1).toMap().value("kind").toString(), "invited");
    page->addOpenSeat();
    EXPECT_EQ(page->PlayerCount(), 2) << "no open seat beside an invitation";
    page->showFriends(true);
    EXPECT_EQ(Offered(*page), (std::vector<std::string>{"bobby"}))
        << "the seated friend is not offered again";

    // Removed and invited again, a friend is invited once.
    page->AddFriendToGame(Entry(*bob));
    // Annie, the impostor and bob make three, so the second call with the same friend must add
    // nothing.
    page->AddFriendToGame(Entry(*bob));
    EXPECT_EQ(page->PlayerCount(), 3);
    // Seat 2 is bob's, after annie's at 0 and the impostor's at 1. The invitations hold no entry
    // for annie, so there are two of them for three players.
    page->removeOnlineSeat(2);
    page->AddFriendToGame(Entry(*bob));
    ASSERT_EQ(page->Invites().size(), 2u);
    EXPECT_EQ(page->Invites()[0].id, impostor->PlayerId());
    EXPECT_EQ(page->Invites()[1].id, bob->PlayerId());
    EXPECT_EQ(page->LayoutId(), NewGameOnline::kBaseLayout3p);
}

TEST_F(NewGameOnlineTest, TheTimerCyclesThroughItsValuesAndReadsInWords) {
    struct Case {
        int minutes;
        int next;
        QStringList words;  // key and number of its text
    };
    StartApp();
    // The values form a ring that leads from 20160 back to 30. The text turns from minutes to
    // hours at 120 (120 / 60 = 2) and from hours to days at 4320 (4320 / 1440 = 3), while 1440
    // still reads as 24 hours. 45 is not on the ring: it is shown as it is, and the next step
    // leads to 30.
    for (const Case& c :
         {Case{30, 60, {"TURN_TIMER_MINUTES", "30"}}, Case{60, 120, {"TURN_TIMER_MINUTES", "60"}},
          Case{120, 240, {"TURN_TIMER_HOURS", "2"}}, Case{1440, 4320, {"TURN_TIMER_HOURS", "24"}},
          Case{4320, 10080, {"TURN_TIMER_DAYS", "3"}}, Case{10080, 20160, {"TURN_TIMER_DAYS", "7"}},
          Case{20160, 30, {"TURN_TIMER_DAYS", "14"}}, Case{45, 30, {"TURN_TIMER_MINUTES", "45"}}}) {
        EXPECT_EQ(NewGameOnline::NextTimer(c.minutes), c.next) << c.minutes;
        EXPECT_EQ(NewGameOnline::TimerTextOf(c.minutes),
                  Services::LocalizationManager::Instance()->Format(c.words[0], {c.words[1]}));
    }
    // A stored value from elsewhere opens as the default week, and each step is remembered.
    Match::DataManager::Instance()->GameSetup().SetLastTimerSetting(45);
    SignInApp("annie");
    auto page = Page();
    // The stored 45 gives way to 10080 minutes, 7 days of 1440. One step further is 20160, which
    // must be in the stored setup at once, not only on the page.
    EXPECT_EQ(page->TimerMinutes(), 10080);
    page->nextTimer();
    EXPECT_EQ(Match::DataManager::Instance()->GameSetup().LastTimerSetting(), 20160);
}

TEST_F(NewGameOnlineTest, TheCreatedGameReachesTheInvitedFriendWithAConfigurationThatReadsBack) {
    StartApp();
    SignInApp("annie");
    // The shown name contains the slash, the comma and the dollar sign, which the configuration
    // text itself uses between fields, between seats and at its end. Copied in unchanged, it would
    // shift the fields and the text would not read back.
    auto odd = Friend("oddname", "a/b,c$d");
    auto page = Page();
    page->SetRanked(true);
    page->AddFriendToGame(Entry(*odd));
    // The spy has to be listening before create() is called, or the signal could be missed.
    QSignalSpy created(page.get(), &NewGameOnline::created);
    page->create();
    // Checked before any event is processed, while the request must still be under way.
    EXPECT_FALSE(page->CanCreate()) << "one request at a time";
    ASSERT_TRUE(Settle([&] { return created.count() == 1; }, "the game is created"));
    const std::string id = created.at(0).at(0).toString().toStdString();
    EXPECT_EQ(Match::DataManager::Instance()->CurrentGame().savePath, id);

    std::vector<Online::AsynchGame> invites;
    ASSERT_FALSE(Await([&](auto done) {
        // The lambda writes to a local of the test. That works because Await returns only after
        // `done`, which is called last, when `invites` is already filled.
        odd->GetInvitesList([&, done](std::vector<Online::AsynchGame> games, Online::MaybeError error) {
            invites = std::move(games);
            done(error);
        });
    }));
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(invites[0].id, id);
    EXPECT_TRUE(invites[0].data.isRanked);
    const std::string config = invites[0].data.customMeta.namedStringProperties.at(Wire::ConfigEntry);
    // The first field has one number per seat, so the creator's 0 stands before the friend's 4.
    EXPECT_EQ(config.rfind("0,4/", 0), 0u) << config;
    EXPECT_EQ(config.substr(config.size() - 3), "-1$") << config;
    Rules::GameInstance header;
    ASSERT_NO_THROW(Rules::MatchText::StringToConfig(config, header));
    EXPECT_EQ(header.config.playerCount, 2);
    ASSERT_EQ(header.playerInstanceList.size(), 2u);
    // The text must name the seat that starts, not the marker for a random one. With the marker,
    // two devices reading the same text could each draw a different seat.
    EXPECT_EQ(header.config.startingPlayer, page->RequestConfig().startingPlayer);
    EXPECT_NE(header.config.startingPlayer, Rules::TavRulesConfig::RandomStartingPlayer);

    // The friend joins and both can deal the same match from it.
    std::optional<Online::AsynchGame> joined;
    ASSERT_FALSE(Await([&](auto done) {
        odd->AcceptInvite(id, [&, done](std::optional<Online::AsynchGame> game, Online::MaybeError error) {
            joined = std::move(game);
            done(error);
        });
    }));
    std::optional<Online::AsynchGame> fetched;
    ASSERT_FALSE(Await([&](auto done) {
        odd->GetChallenge(id, [&, done](std::optional<Online::AsynchGame> game, Online::MaybeError error) {
            fetched = std::move(game);
            done(error);
        });
    }));
    ASSERT_TRUE(fetched.has_value());
    // The match is built from what the friend's client fetched and compared with the creator's own
    // configuration: the same seed on both sides lets them deal alike.
    const auto game = Match::GameFromChallenge(*fetched);
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->config.randomSeed, page->RequestConfig().randomSeed);
}

TEST_F(NewGameOnlineTest, AFailedCreationSaysWhyAndLeavesThePageReadyToTryAgain) {
    StartApp();
    SignInApp("annie");
    auto page = Page();
    page->addOpenSeat();
    // The server goes only after the sign-in and the page's loading, so that the creation is the
    // one request that fails.
    server.reset();
    page->create();
    ASSERT_TRUE(Settle([&] { return Menu().CurrentPopup() != nullptr; }, "the error is shown"));
    EXPECT_EQ(PopupText("title"), Services::LocalizationManager::Instance()->Text("POPUP_ERROR_TITLE"));
    EXPECT_TRUE(page->CanCreate());
    // Annie and the open seat are still there, so the player can try again without setting up the
    // game anew.
    EXPECT_EQ(page->PlayerCount(), 2);
    TapPopup("confirmButton");
    app->StepFrames(2);
    EXPECT_EQ(Menu().CurrentPopup(), nullptr);
}

}  // namespace
