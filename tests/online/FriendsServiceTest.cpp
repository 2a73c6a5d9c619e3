// Friendships through the real server: requests, answers, the three lists and the search.
#include "ClientFixture.h"
#include "online/FriendsService.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

// Signs players in to the server and judges each friend request, answer and search by the error it
// yields and by the lists read back afterwards. Await gives back an error or nothing, so
// EXPECT_FALSE around it means that the call succeeded. A FriendsService shows what its last fetch
// brought, so the tests change the friendships through the clients first and call Fetch before
// they read its lists.
class FriendsServiceTest : public ClientFixture {
  protected:
    // Both callbacks set the same flag, so the wait ends whichever way the fetch ends; the lists
    // checked afterwards tell whether it worked.
    static void Fetch(Online::FriendsService& service) {
        bool done = false;
        service.FetchData([&] { done = true; }, [&] { done = true; });
        EXPECT_TRUE(WaitUntil([&] { return done; }));
    }
};

// Keeps the order and the number of entries, so a comparison with a whole vector also fails on a
// stray or repeated friend.
std::vector<std::string> Ids(const std::vector<Online::Friend>& list) {
    std::vector<std::string> ids;
    for (const auto& entry : list) {
        ids.push_back(entry.id);
    }
    return ids;
}

}  // namespace

TEST_F(FriendsServiceTest, RequestsMoveBetweenTheListsAsTheyAreAnswered) {
    auto ann = SignedIn("annie");
    auto ben = SignedIn("benny");
    auto cid = SignedIn("cidny");
    using Online::ErrorCode;
    // ASSERT_TRUE guards the dereference of the error, but inside a lambda it leaves only the
    // lambda, so the test goes on with its next step.
    const auto expectError = [&](ErrorCode code, auto call) {
        const auto error = Await(call);
        ASSERT_TRUE(error);
        EXPECT_EQ(Online::ErrorName(error->type), Online::ErrorName(code));
    };
    EXPECT_FALSE(Await([&](auto done) { ann->SendFriendshipRequestWithUserName("benny", done); }));
    EXPECT_FALSE(Await([&](auto done) { ann->SendFriendshipRequest(cid->PlayerId(), done); }));
    // Ann's request to Ben is still open, so a request between the same two players in the other
    // direction counts as a duplicate.
    expectError(ErrorCode::DUPLICATE_REQUEST,
                [&](auto done) { ben->SendFriendshipRequest(ann->PlayerId(), done); });
    expectError(ErrorCode::OWN_REQUEST,
                [&](auto done) { ann->SendFriendshipRequest(ann->PlayerId(), done); });
    expectError(ErrorCode::PLAYER_NOT_FOUND,
                [&](auto done) { ann->SendFriendshipRequestWithUserName("nobody", done); });
    // Only the asked player answers a request.
    expectError(ErrorCode::NO_PENDING_FOUND,
                [&](auto done) { ann->AcceptFriendshipRequest(ben->PlayerId(), done); });
    EXPECT_FALSE(Await([&](auto done) { ben->AcceptFriendshipRequest(ann->PlayerId(), done); }));

    Online::FriendsService annFriends(*ann);
    Fetch(annFriends);
    EXPECT_EQ(Ids(annFriends.Friends()), (std::vector<std::string>{ben->PlayerId()}));
    EXPECT_EQ(annFriends.Friends()[0].elo, 1500);
    // Ben's acceptance took him out of the sent requests, while Cid has not answered and stays
    // there.
    EXPECT_EQ(Ids(annFriends.SentRequests()), (std::vector<std::string>{cid->PlayerId()}));
    Online::FriendsService cidFriends(*cid);
    Fetch(cidFriends);
    EXPECT_EQ(Ids(cidFriends.ReceivedRequests()), (std::vector<std::string>{ann->PlayerId()}));

    EXPECT_FALSE(Await([&](auto done) { cid->DeclineFriendshipRequest(ann->PlayerId(), done); }));
    EXPECT_FALSE(Await([&](auto done) { ann->RemoveFriend(ben->PlayerId(), done); }));
    // Removing the same friend twice is an error the second time, not a silent success.
    expectError(ErrorCode::REMOVE_FRIEND_ERROR, [&](auto done) { ann->RemoveFriend(ben->PlayerId(), done); });
    Fetch(annFriends);
    EXPECT_TRUE(annFriends.Friends().empty());
    EXPECT_TRUE(annFriends.SentRequests().empty());
}

TEST_F(FriendsServiceTest, TheSearchMatchesNamesLiterallyAndLeavesTheSearcherOut) {
    auto ann = SignedIn("annie");
    auto anna = SignedIn("anna_b");
    auto annx = SignedIn("annaxb");
    Online::FriendsService service(*ann);
    // All three names begin with "ann" in lower case. The capitals still match, and without Ann
    // herself two results are left.
    EXPECT_FALSE(Await([&](auto done) { service.Search("ANN", done); }));
    EXPECT_EQ(service.SearchResults().size(), 2u);
    // In an SQL LIKE pattern the underscore stands for any one character, so "anna_" would find
    // "annaxb" as well.
    EXPECT_FALSE(Await([&](auto done) { service.Search("anna_", done); }));
    ASSERT_EQ(service.SearchResults().size(), 1u) << "the underscore is no wildcard";
    EXPECT_EQ(service.SearchResults()[0].id, anna->PlayerId());
}
