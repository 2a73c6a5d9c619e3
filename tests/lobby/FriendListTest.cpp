// The friends list against the real server: its sections, the question each entry opens and
// what its answer does, the request by name, and the invitation panel of a new game.
#include "FriendsFixture.h"
#include "lobby/FriendList.h"
#include "lobby/OnlineLobby.h"
#include "lobby/ProfileAccount.h"
#include "platform/TapArea.h"
#include "services/localization/LocalizationManager.h"

using namespace Tav;
using namespace Tav::Testing;
using Lobby::FriendList;

namespace {

// The app under test is signed in as annie, while other players act through clients of their own
// against the same server. A test sets up requests and friendships through those clients, builds a
// list with Profile(), finds a player's row with RowOf(), taps it and compares Shown() with the
// expected sections.
class FriendListTest : public FriendsFixture {
  protected:
    // Returns with the first fetch ended, so callers can read rows at once. The list shows what
    // the server held at that moment, so requests a test wants in it must be sent before this
    // call.
    std::unique_ptr<FriendList> Profile() {
        auto list = std::unique_ptr<FriendList>(FriendList::MakeProfilePage(Menu(), Online()));
        list->init();
        Settle([&] { return !list->Loading(); }, "the first lists");
        return list;
    }

    // The rows as "header" keys and "status:name" lines, each section's players in name order
    // (the server's order within a section is its own).
    static std::vector<std::string> Shown(const FriendList& list) {
        std::vector<std::string> shown;
        // Kept as an index, not an iterator, because push_back may reallocate the vector.
        auto sectionStart = shown.begin() - shown.begin();
        for (const auto& row : list.RowList()) {
            if (row.headerKey.isEmpty()) {
                shown.push_back(std::to_string(static_cast<int>(row.status)) + ":" + row.entry.displayName);
            } else {
                // A header ends the section before it, so that section is sorted now. With header,
                // carla, bobby, header, the second header sorts positions 1 to 2 and the next
                // section starts at 4. For the first header the range is empty.
                std::sort(shown.begin() + sectionStart, shown.end());
                shown.push_back(row.headerKey.toStdString());
                sectionStart = static_cast<decltype(sectionStart)>(shown.size());
            }
        }
        // No header follows the last section, so it is sorted here.
        std::sort(shown.begin() + sectionStart, shown.end());
        return shown;
    }

    // Position among all rows, headers counted, which is what tapRow takes; -1 if the player is
    // not listed. It holds only until the lists change, so look it up again before each tap.
    static int RowOf(const FriendList& list, const std::string& name) {
        const auto& rows = list.RowList();
        for (std::size_t at = 0; at < rows.size(); ++at) {
            if (rows[at].headerKey.isEmpty() && rows[at].entry.displayName == name) {
                return static_cast<int>(at);
            }
        }
        return -1;
    }

    // The other player asks and the app's client accepts, in that order, since there must be a
    // request to accept. The name is fixed, so the app has to be signed in as annie first. A
    // failed ASSERT leaves only this helper, not the calling test.
    void Befriend(Online::OnlineClient& other) {
        ASSERT_FALSE(Await([&](auto done) { other.SendFriendshipRequestWithUserName("annie", done); }));
        ASSERT_FALSE(
            Await([&](auto done) { Online().Client().AcceptFriendshipRequest(other.PlayerId(), done); }));
    }
};

TEST_F(FriendListTest, SectionsShowOnlyWhatThereIsAndAnEmptyListSaysSo) {
    StartApp();
    SignInApp("annie");
    {
        auto list = Profile();
        EXPECT_TRUE(list->RowList().empty());
        EXPECT_TRUE(list->Empty());
        EXPECT_TRUE(list->ErrorText().isEmpty());
    }
    auto bob = SignedIn("bobby");
    auto cara = SignedIn("carla");
    auto dave = SignedIn("david");
    ASSERT_FALSE(Await([&](auto done) { bob->SendFriendshipRequestWithUserName("annie", done); }));
    ASSERT_FALSE(Await([&](auto done) { cara->SendFriendshipRequestWithUserName("annie", done); }));
    ASSERT_FALSE(
        Await([&](auto done) { Online().Client().SendFriendshipRequestWithUserName("david", done); }));
    // A second list, built after the requests, so its first fetch already contains them. Nobody is
    // a friend yet, hence no friends header in the expected rows.
    auto list = Profile();
    EXPECT_FALSE(list->Empty());
    const std::vector<std::string> expected{"FRIENDSLIST_HEADER_RECEIVED", "1:bobby", "1:carla",
                                            "FRIENDSLIST_HEADER_SENT", "3:david"};
    EXPECT_EQ(Shown(*list), expected);
    // A received request says so instead of a rating.
    const QVariantMap first = list->Rows().at(1).toMap();
    // Row 0 is the header, so row 1 is bobby or carla. Both are received requests, so the server's
    // order does not matter.
    EXPECT_EQ(first.value("note").toString(),
              Services::LocalizationManager::Instance()->Text("FRIENDSLIST_LABEL_RECEIVED"));
}

TEST_F(FriendListTest, EachQuestionActsOnItsOwnEntryAndTheListsFollowTheServer) {
    StartApp();
    SignInApp("annie");
    auto bob = SignedIn("bobby");
    auto cara = SignedIn("carla");
    auto dave = SignedIn("david");
    auto eve = SignedIn("evelyn");
    ASSERT_FALSE(Await([&](auto done) { bob->SendFriendshipRequestWithUserName("annie", done); }));
    ASSERT_FALSE(Await([&](auto done) { cara->SendFriendshipRequestWithUserName("annie", done); }));
    ASSERT_FALSE(
        Await([&](auto done) { Online().Client().SendFriendshipRequestWithUserName("david", done); }));
    Befriend(*eve);
    auto list = Profile();

    // One tap on the question of the named player, and the whole list expected once it has taken
    // effect.
    struct Step {
        const char* name;
        const char* button;  // tapped on the question
        std::vector<std::string> after;
    };
    // The steps build on each other, so their order matters. Cancel on evelyn changes nothing;
    // confirm on bobby accepts him, turning 1:bobby into 2:bobby; the background on carla drops
    // her request; confirm on evelyn ends the friendship and on david withdraws annie's own
    // request.
    const std::vector<Step> steps{
        {"evelyn",
         "cancelButton",
         {"FRIENDSLIST_HEADER_RECEIVED", "1:bobby", "1:carla", "FRIENDSLIST_HEADER_FRIENDS", "2:evelyn",
          "FRIENDSLIST_HEADER_SENT", "3:david"}},
        {"bobby",
         "confirmButton",
         {"FRIENDSLIST_HEADER_RECEIVED", "1:carla", "FRIENDSLIST_HEADER_FRIENDS", "2:bobby", "2:evelyn",
          "FRIENDSLIST_HEADER_SENT", "3:david"}},
        {"carla",
         "backgroundButton",
         {"FRIENDSLIST_HEADER_FRIENDS", "2:bobby", "2:evelyn", "FRIENDSLIST_HEADER_SENT", "3:david"}},
        {"evelyn",
         "confirmButton",
         {"FRIENDSLIST_HEADER_FRIENDS", "2:bobby", "FRIENDSLIST_HEADER_SENT", "3:david"}},
        {"david", "confirmButton", {"FRIENDSLIST_HEADER_FRIENDS", "2:bobby"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.name) + " " + step.button);
        // Looked up anew at each step because earlier answers move the rows: evelyn starts at row
        // 4 and is at 1 or 2 by her second turn.
        list->tapRow(RowOf(*list, step.name));
        ASSERT_NE(Menu().CurrentPopup(), nullptr);
        EXPECT_EQ(PopupText("playerName").toStdString(), step.name);
        QQuickItem* target = PopupItem(step.button);
        ASSERT_NE(target, nullptr);
        if (QLatin1String(step.button) == QLatin1String("backgroundButton")) {
            app->TapAt(target->mapToScene(QPointF(20, 20)));  // the veil, clear of the panel
        } else {
            app->Tap(target);
        }
        Settle([&] { return Menu().CurrentPopup() == nullptr && Shown(*list) == step.after; },
               "the lists follow");
    }
    // What the others see agrees.
    Online::FriendLists bobs;
    // GetFriendsList reports lists and an error, while Await takes only the error, so the lists
    // are moved out first. The callback copies done because it may run after this lambda has
    // returned.
    ASSERT_FALSE(Await([&](auto done) {
        bob->GetFriendsList([&, done](Online::FriendLists lists, Online::MaybeError error) {
            bobs = std::move(lists);
            done(error);
        });
    }));
    ASSERT_EQ(bobs.friends.size(), 1u);
    EXPECT_EQ(bobs.friends[0].displayName, "annie");
}

// The lobby's badge of received requests follows the lists wherever they were fetched: answering
// the last request on the profile takes it away.
TEST_F(FriendListTest, TheLobbysRequestBadgeGoesWithTheLastAnsweredRequest) {
    StartApp();
    SignInApp("annie");
    auto bob = SignedIn("bobby");
    ASSERT_FALSE(Await([&](auto done) { bob->SendFriendshipRequestWithUserName("annie", done); }));
    Menu().GoTo("Online");
    // The instance is tested first because the condition may be polled before the lobby exists.
    ASSERT_TRUE(Settle(
        [] { return Lobby::OnlineLobby::Instance() && Lobby::OnlineLobby::Instance()->PendingRequests(); },
        "the badge"));
    // A list separate from the lobby; the badge can only go if the answer given here reaches the
    // lobby too.
    auto list = Profile();
    list->tapRow(RowOf(*list, "bobby"));
    QQuickItem* accept = PopupItem("confirmButton");
    ASSERT_NE(accept, nullptr);
    app->Tap(accept);
    EXPECT_TRUE(Settle([] { return !Lobby::OnlineLobby::Instance()->PendingRequests(); },
                       "the badge goes with the last request"));
}

TEST_F(FriendListTest, ARefusedAnswerIsShownOverTheQuestionWhichStaysForAnotherTry) {
    StartApp();
    SignInApp("annie");
    auto bob = SignedIn("bobby");
    ASSERT_FALSE(Await([&](auto done) { bob->SendFriendshipRequestWithUserName("annie", done); }));
    // Loaded before bobby cancels, so annie's page still offers a request the server no longer
    // has, and accepting it is refused.
    auto list = Profile();
    // Bob thinks better of it before Annie answers.
    ASSERT_FALSE(Await([&](auto done) { bob->CancelFriendshipRequest(Online().Client().PlayerId(), done); }));
    list->tapRow(RowOf(*list, "bobby"));
    // Kept to tell the error from the question, and to check later that the very same pop-up is
    // back on top.
    QQuickItem* question = Menu().CurrentPopup();
    ASSERT_NE(question, nullptr);
    TapPopup("confirmButton");
    ASSERT_TRUE(Settle([&] { return Menu().CurrentPopup() != question; }, "the error shows"));
    EXPECT_EQ(PopupText("title"), Services::LocalizationManager::Instance()->Text("POPUP_ERROR_TITLE"));
    EXPECT_FALSE(PopupText("description").isEmpty());
    TapPopup("confirmButton");  // OK on the error
    app->StepFrames(2);
    EXPECT_EQ(Menu().CurrentPopup(), question) << "the question is still there";
    TapPopup("cancelButton");
}

TEST_F(FriendListTest, ARequestByNameSaysWhyItFailedAndWaitsForAnEditBeforeTryingAgain) {
    StartApp();
    SignInApp("annie");
    auto bob = SignedIn("bobby");
    auto list = Profile();
    list->openAddFriend();
    ASSERT_NE(PopupItem("inputField"), nullptr);
    auto* send = qobject_cast<Platform::TapArea*>(PopupItem("confirmButton"));
    EXPECT_FALSE(send->IsInteractable()) << "nothing typed yet";

    Type("inputField", "nobody-here");
    EXPECT_TRUE(send->IsInteractable());
    TapPopup("confirmButton");
    ASSERT_TRUE(Settle([&] { return PopupItem("feedback")->isVisible(); }, "the refusal is told"));
    EXPECT_EQ(PopupText("feedback"),
              Services::LocalizationManager::Instance()->Text("ONLINE_ERROR_PLAYER_NOT_FOUND"));
    // The same name would be refused again, so sending stays off until the text is edited.
    EXPECT_FALSE(send->IsInteractable());

    // The blanks around the name must not count: the request still finds bobby.
    Type("inputField", " bobby ");
    EXPECT_TRUE(send->IsInteractable());
    TapPopup("confirmButton");
    ASSERT_TRUE(Settle([&] { return Menu().CurrentPopup() == nullptr; }, "the pop-up closes"));
    ASSERT_TRUE(Settle([&] { return RowOf(*list, "bobby") >= 0; }, "the request is listed"));
    EXPECT_EQ(list->RowList()[static_cast<std::size_t>(RowOf(*list, "bobby"))].status,
              FriendList::Status::Sent);
}

TEST_F(FriendListTest, WithTheServerDownThePageSaysSoAndCanTryAgain) {
    StartApp();
    SignInApp("annie");
    // Read before the reset, which destroys the server object.
    const quint16 port = server->Port();
    server.reset();
    auto list = std::unique_ptr<FriendList>(FriendList::MakeProfilePage(Menu(), Online()));
    list->init();
    ASSERT_TRUE(Settle([&] { return !list->ErrorText().isEmpty(); }, "an error is shown"));
    EXPECT_FALSE(list->Loading());
    EXPECT_FALSE(list->Empty()) << "an error is not an empty list";

    // The same port as before, because the client reconnects to the address it already has.
    options.port = port;
    StartServer();
    // Trying again before the connection is open would only bring the error back.
    ASSERT_TRUE(Settle([&] { return Online().Client().Connection().IsOpen(); }, "the client reconnects"));
    list->init();
    // An empty error text alone could just mean the retry has begun, so loading must have ended as
    // well.
    ASSERT_TRUE(Settle([&] { return list->ErrorText().isEmpty() && !list->Loading(); }, "the retry loads"));
}

// Pictures run up to 29, and 0 also stands for none. So 30, a negative number, text with a letter
// and a number too large for an int all give 0 rather than an index out of range.
TEST(FriendListAvatar, ACodeFromOutsideIsADecimalPictureNumberOrNone) {
    struct Case {
        const char* code;
        int index;
    };
    for (const Case& c : {Case{"", 0}, Case{"7", 7}, Case{"29", 29}, Case{"30", 0}, Case{"x7", 0},
                          Case{"-2", 0}, Case{"99999999999", 0}}) {
        EXPECT_EQ(FriendList::AvatarIndexOf(c.code), c.index) << c.code;
    }
}

}  // namespace
