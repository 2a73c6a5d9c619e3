// Sessions: a password change ends the others, every session ends thirty days after its
// sign-in, on an open socket as on a resumed one, and only the ways into an account go without one.
#include "ServerFixture.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

// The product is 2,592,000,000, more than a 32-bit int holds; LL on the first factor makes the
// whole multiplication 64-bit.
constexpr std::int64_t kSessionMs = 30LL * 24 * 60 * 60 * 1000;

class SessionTest : public ServerFixture {
  protected:
    // Gives the whole answer, so that a test can look for data or for the error code.
    static QJsonObject Resume(WireClient& client, const std::string& token) {
        return client.Request(
            {{Wire::Operation, Wire::OpResume}, {Wire::AuthToken, QString::fromStdString(token)}});
    }
    // Asks for something that needs a session. On a socket whose session has run out this is not a
    // neutral question: the first request after the end uses up the "session has ended" answer.
    static bool SignedIn(WireClient& client) {
        return client.Request({{Wire::Operation, Wire::OpGetPlayerElo}}).contains(Wire::Data);
    }
};

}  // namespace

// The phone and the intruder share one token on two sockets, so the test covers open sockets as
// well as a later resume.
TEST_F(SessionTest, APasswordChangeEndsEveryOtherSessionOfTheAccount) {
    auto alice = Player("alice");
    // A second device of hers, and someone who has her old password and an open socket.
    WireClient phone(server->Port());
    const auto phoneLogin = phone.Request(
        {{Wire::Operation, Wire::OpLogin}, {Wire::UserName, "alice"}, {Wire::Password, "secret-alice"}});
    const std::string phoneToken =
        phoneLogin.value(Wire::Data).toObject().value(Wire::AuthToken).toString().toStdString();
    ASSERT_FALSE(phoneToken.empty());
    WireClient intruder(server->Port());
    // Shows that the token works before the change, so that its refusal afterwards can only come
    // from the change.
    ASSERT_TRUE(Resume(intruder, phoneToken).contains(Wire::Data));

    ASSERT_TRUE(alice
                    ->Request({{Wire::Operation, Wire::OpChangePassword},
                               {Wire::OldPassword, "secret-alice"},
                               {Wire::NewPassword, "fresh-one"}})
                    .contains(Wire::Data));
    EXPECT_TRUE(SignedIn(*alice)) << "the session that changed it goes on";
    EXPECT_FALSE(SignedIn(phone));
    EXPECT_FALSE(SignedIn(intruder));
    WireClient later(server->Port());
    EXPECT_FALSE(Resume(later, phoneToken).contains(Wire::Data));
    // Same connection as the refused resume: a refusal does not stop it from resuming with a good
    // token.
    EXPECT_TRUE(Resume(later, alice->token).contains(Wire::Data));
}

TEST_F(SessionTest, ASessionEndsThirtyDaysAfterItsSignIn) {
    auto alice = Player("alice");
    // Alice signed in at kStartMs, so one second of her session is left here.
    clock.Advance(kSessionMs - 1000);
    EXPECT_TRUE(SignedIn(*alice));
    WireClient resumed(server->Port());
    // Resuming this late must not lengthen the session; the check after the next step would fail
    // if it did.
    EXPECT_TRUE(Resume(resumed, alice->token).contains(Wire::Data));
    // The age is now exactly kSessionMs, so the limit itself already counts as ended.
    clock.Advance(1000);
    EXPECT_FALSE(SignedIn(*alice)) << "an open socket ends with its session";
    EXPECT_FALSE(SignedIn(resumed));
    WireClient again(server->Port());
    EXPECT_EQ(Resume(again, alice->token).value(Wire::Error).toObject().value("code"), "NOTAUTHENTICATED");
    // The fixture leaves sessionMs alone, so this ties the constant above to the server's default.
    EXPECT_EQ(options.sessionMs, kSessionMs);
}

TEST_F(SessionTest, OnlyTheWaysIntoAnAccountGoWithoutARunningSession) {
    // Compared as text: QJsonObject keeps its keys sorted and Compact adds no spaces, so these
    // strings must be written the same way.
    const std::string signInFirst = R"({"code":"NOTAUTHENTICATED","reason":"sign in first"})";
    const std::string ended = R"({"code":"NOTAUTHENTICATED","reason":"the session has ended"})";
    const std::string unknownName = R"({"ERROR":"INVALID_ENTRY","reason":"unknown operation"})";
    const QJsonObject unknown{{Wire::Operation, "deleteOtherAccount"}};
    const QJsonObject elo{{Wire::Operation, Wire::OpGetPlayerElo}};
    // An answer without an error gives "{}", which matches none of the expected texts.
    const auto errorOf = [](WireClient& client, const QJsonObject& request) {
        const QJsonObject error = client.Request(request).value(Wire::Error).toObject();
        return QJsonDocument(error).toJson(QJsonDocument::Compact).toStdString();
    };

    WireClient stranger(server->Port());
    auto alice = Player("alice");
    auto bruno = Player("bruno");
    EXPECT_EQ(errorOf(stranger, unknown), signInFirst) << "an unknown name tells a stranger nothing";
    EXPECT_EQ(errorOf(stranger, elo), signInFirst);
    EXPECT_EQ(errorOf(*alice, unknown), unknownName);

    // Ends both sessions at once, since Alice and Bruno signed in at the same clock time.
    clock.Advance(kSessionMs);
    EXPECT_EQ(errorOf(*alice, unknown), ended) << "the session's end comes before the unknown name";
    // The same request again: the first answer told of the end, and from then on the socket is
    // treated like a stranger's. Swapping these two checks would fail both.
    EXPECT_EQ(errorOf(*alice, unknown), signInFirst);
    // Signing in again needs no running session; the new one serves at once.
    const auto login = bruno->Request(
        {{Wire::Operation, Wire::OpLogin}, {Wire::UserName, "bruno"}, {Wire::Password, "secret-bruno"}});
    // Bruno's socket has sent nothing since the clock moved, so this sign-in is its first request
    // after the end and must not be met with the "session has ended" error.
    EXPECT_TRUE(login.contains(Wire::Data)) << QJsonDocument(login).toJson().toStdString();
    EXPECT_TRUE(SignedIn(*bruno));
}
