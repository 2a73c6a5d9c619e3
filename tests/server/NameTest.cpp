// Names: one rule for sign-up, change and provider sign-in, lookalikes taken, and provider
// identities that no user name can stand for.
#include <QSqlDatabase>
#include <QSqlQuery>

#include "ServerFixture.h"
#include "server/Names.h"
#include "server/SignInProvider.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

constexpr char kProviderSecret[] = "provider-secret";

class NameTest : public ServerFixture {
  protected:
    void SetUp() override {
        // Goes in before the base set-up runs. ProviderSignIn makes its tokens with the same
        // secret, and the two must agree or no provider sign-in would succeed.
        options.testProviderSecret = kProviderSecret;
        ServerFixture::SetUp();
    }

    // Each sign-up has a connection of its own and the same mail address, so the tests that make
    // several accounts also need that address to be allowed more than once.
    QJsonObject SignUp(const QString& name, const QString& password = "a-password") {
        WireClient client(server->Port());
        return client.Request({{Wire::Operation, Wire::OpRegister},
                               {Wire::UserName, name},
                               {Wire::Password, password},
                               {Wire::Email, "someone@example.org"}});
    }

    // The sign-in answer of the provider's person called `name`.
    QJsonObject ProviderSignIn(const std::string& name) {
        // An error answer has no Data and comes back as an empty object, whose user id reads as an
        // empty string. The tests check for that before they compare ids.
        WireClient client(server->Port());
        return client
            .Request({{Wire::Operation, Wire::OpProviderLogin},
                      {Wire::Provider, Wire::TestProvider},
                      {Wire::AccessToken,
                       QString::fromStdString(Server::LocalTestProvider::MakeToken(kProviderSecret, name))}})
            .value(Wire::Data)
            .toObject();
    }

    // A missing key at either step gives an empty string, so a request that succeeded can never
    // pass for INVALID_ENTRY or TAKEN.
    static QString ErrorOf(const QJsonObject& answer, const char* key) {
        return answer.value(Wire::Error).toObject().value(key).toString();
    }
};

// Code points, so that a failure shows what the terminal would hide.
std::string Spelled(const QString& name) {
    std::string text;
    // toUcs4 joins surrogate pairs, so each entry is a whole code point. It is padded to at least
    // four hex digits: a line feed is spelled U+000a.
    for (const char32_t code : name.toUcs4()) {
        text += QString("U+%1 ").arg(static_cast<uint>(code), 4, 16, QChar('0')).toStdString();
    }
    return text;
}

// Built from QChar: the UTF decoders drop a byte-order mark.
QString Spliced(const char* before, char16_t code, const char* after) {
    return before + QString(QChar(code)) + after;
}

// Each passes for "alice" on screen or differs from it only by what nobody sees.
const QString kHiddenNames[] = {
    Spliced("", 0x202e, "ecila"),  // right-to-left override: shows "alice"
    Spliced("al", 0x200b, "ice"),  // zero-width space
    Spliced("", 0x2066, "alice"),  // isolate
    Spliced("ali", 0x00ad, "ce"),  // soft hyphen
    Spliced("alic", 0xfeff, "e"),  // byte-order mark
    Spliced("ali", 0x2028, "ce"),  // line separator
    Spliced("ali", 0x0007, "ce"),  // bell
    Spliced("ali", 0x000a, "ce"),  // line feed
    Spliced("ali", 0x007f, "ce"),  // delete
    Spliced("ali", 0xe000, "ce"),  // private use
    Spliced("ali", 0x0378, "ce"),  // unassigned
    Spliced("", 0x3000, "alice"),  // ideographic space at the start
    " alice",
    "alice ",
};

}  // namespace

// Every name is tried three ways: at sign-up, as a new user name and as a new display name. Nobody
// signs up as alice in this test, so a refusal rests on the characters of the name and not on a
// clash.
TEST_F(NameTest, HiddenCharactersAndEdgeSpacesAreRefusedAtSignUpAndOnAChange) {
    auto bruno = Player("bruno");
    for (const QString& name : kHiddenNames) {
        SCOPED_TRACE(Spelled(name));
        EXPECT_EQ(ErrorOf(SignUp(name), Wire::ErrorCode), "INVALID_ENTRY");
        for (const char* field : {Wire::UserName, Wire::DisplayName}) {
            const auto answer = bruno->Request({{Wire::Operation, Wire::OpChangeDetails}, {field, name}});
            EXPECT_EQ(ErrorOf(answer, Wire::ErrorCode), "INVALID_ENTRY") << field;
        }
    }
    // The counterpart to the loop: a rule that refused everything beyond plain Latin letters, or
    // spaces inside a name, would pass all the checks above and fail here.
    EXPECT_TRUE(SignUp(QString::fromUtf8("Zoë Ünal")).contains(Wire::Data)) << "letters of any script stay";
}

// The spellings differ as strings but meet once normalised and folded: full-width letters become
// plain ones, ß folds to ss, and e with U+0308 composes to ë. Ignoring the case of ASCII letters
// alone would catch only ALICE.
TEST_F(NameTest, NamesEqualAfterNormalisingAndFoldingCaseAreTaken) {
    ASSERT_TRUE(SignUp("alice").contains(Wire::Data));
    ASSERT_TRUE(SignUp(QString::fromUtf8("Straße")).contains(Wire::Data));
    ASSERT_TRUE(SignUp(QString::fromUtf8("Chloë")).contains(Wire::Data));  // one code point for ë
    auto bruno = Player("bruno");
    const QString lookalikes[] = {
        "ALICE",
        QString::fromUtf8("ａｌｉｃｅ"),  // full-width
        QString::fromUtf8("STRASSE"),
        QString::fromUtf8("Chloe\u0308"),  // e and a combining diaeresis
    };
    for (const QString& name : lookalikes) {
        SCOPED_TRACE(Spelled(name));
        // TAKEN is looked up under the user name's own key, while a name that breaks the rule is
        // reported under the general code, so the two refusals cannot be mistaken for each other.
        EXPECT_EQ(ErrorOf(SignUp(name), Wire::ErrorUserName), "TAKEN");
        EXPECT_EQ(ErrorOf(bruno->Request({{Wire::Operation, Wire::OpChangeDetails}, {Wire::UserName, name}}),
                          Wire::ErrorUserName),
                  "TAKEN");
    }
    // His own name in other letters is his to take.
    EXPECT_TRUE(bruno->Request({{Wire::Operation, Wire::OpChangeDetails}, {Wire::UserName, "BRUNO"}})
                    .contains(Wire::Data));
}

TEST_F(NameTest, AProviderSignInNeverOpensAnAccountMadeBySignUp) {
    // Squatters: one with the name that provider accounts had, one with the person's name.
    ASSERT_TRUE(SignUp("test:mallory", "known-to-him").contains(Wire::Data));
    // Both sign-ups have to succeed, the one with the colon too. The prefix "test:" in a user name
    // is therefore no proof that the account came from the provider.
    ASSERT_TRUE(SignUp("Mallory", "known-to-him").contains(Wire::Data));
    WireClient squatter(server->Port());
    std::set<QString> squatted;
    for (const QString name : {"test:mallory", "Mallory"}) {
        // One connection signs in as the first squatter and then as the second; the set keeps both
        // ids for the comparison below.
        squatted.insert(squatter
                            .Request({{Wire::Operation, Wire::OpLogin},
                                      {Wire::UserName, name},
                                      {Wire::Password, "known-to-him"}})
                            .value(Wire::Data)
                            .toObject()
                            .value(Wire::UserId)
                            .toString());
    }
    const auto first = ProviderSignIn("mallory");
    const QString id = first.value(Wire::UserId).toString();
    // Checked first, because an empty id from a failed sign-in would differ from any real
    // squatter's id and slip through the next line.
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(squatted.count(id), 0U);
    const QString name = first.value(Wire::UserName).toString();
    // Still to be chosen (the colon says so to the game), and not the name the squatter took.
    EXPECT_TRUE(name.startsWith("test:")) << name.toStdString();
    // That name is already held by a squatter, so the server has to find another one with the same
    // prefix.
    EXPECT_NE(name, "test:mallory");
    // ProviderSignIn opens a new connection each time, so the match between person and account
    // must be kept by the server and not by the connection.
    EXPECT_EQ(ProviderSignIn("mallory").value(Wire::UserId).toString(), id)
        << "the same person, the same account";
}

TEST_F(NameTest, AProviderNameThatBreaksTheRuleIsNotShown) {
    // The token carries the right-to-left override followed by "ecila", the same text as the first
    // entry of kHiddenNames.
    const auto answer = ProviderSignIn(
        "\u202e"
        "ecila");
    // The sign-in itself must still succeed: a bad name costs the person the name, not the
    // account.
    ASSERT_FALSE(answer.value(Wire::UserId).toString().isEmpty());
    for (const char* field : {Wire::UserName, Wire::DisplayName}) {
        const QString shown = answer.value(field).toString();
        EXPECT_TRUE(Server::Names::Acceptable(shown, 1, Server::Names::kMaxUserName)) << Spelled(shown);
        EXPECT_TRUE(shown.startsWith("test:")) << Spelled(shown);
    }
}

namespace {

// A database as servers wrote it before names had keys and providers had identities.
class StoredAccountsTest : public NameTest {
  protected:
    // The old file has to be complete before NameTest::SetUp runs, so that the server meets these
    // rows when it first opens the database. The table has no column for a name key or a provider
    // identity; both must be worked out from what is stored here.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        {
            auto db = QSqlDatabase::addDatabase("QSQLITE", "before");
            db.setDatabaseName(folder.filePath("server.sqlite"));
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(
                "CREATE TABLE players (id TEXT PRIMARY KEY, user_name TEXT NOT NULL UNIQUE COLLATE NOCASE, "
                "display_name TEXT NOT NULL, email TEXT NOT NULL, pw_salt TEXT NOT NULL, pw_hash TEXT NOT "
                "NULL, "
                "pw_iterations INTEGER NOT NULL, elo INTEGER NOT NULL, ranked_games INTEGER NOT NULL DEFAULT "
                "0, "
                "avatar TEXT NOT NULL DEFAULT '', failed_logins INTEGER NOT NULL DEFAULT 0, "
                "locked_until INTEGER NOT NULL DEFAULT 0)"));
            // Salt, hash and iteration count go into the row together, since a later login needs
            // all three to check the password.
            const auto hash = Server::Secrets::HashPassword("annies-secret", kTestHashIterations);
            // Three kinds of account: an ordinary one, a provider account, which has no password,
            // and one made by sign-up whose name merely looks like a provider's.
            const struct {
                const char* id;
                const char* name;
                bool password;
            } rows[] = {
                {"p-annie", "Annie", true}, {"p-zed", "test:zed", false}, {"p-mal", "test:mal", true}};
            for (const auto& row : rows) {
                QSqlQuery insert(db);
                insert.prepare(
                    "INSERT INTO players (id, user_name, display_name, email, pw_salt, pw_hash, "
                    "pw_iterations, elo) VALUES (?, ?, ?, '', ?, ?, ?, 1500)");
                // The order is that of the question marks above. For zed the values are p-zed,
                // test:zed, zed, an empty salt, an empty hash, 0; the seventh column is the fixed
                // 1500.
                for (const QVariant& value :
                     {QVariant(row.id), QVariant(row.name), QVariant(QString(row.name).remove("test:")),
                      QVariant(QString::fromStdString(row.password ? hash.salt : "")),
                      QVariant(QString::fromStdString(row.password ? hash.hash : "")),
                      QVariant(row.password ? hash.iterations : 0)}) {
                    insert.addBindValue(value);
                }
                ASSERT_TRUE(insert.exec());
            }
            db.close();
        }
        // Must come after the block has destroyed db and its queries: Qt warns about a connection
        // that is still in use when it is removed.
        QSqlDatabase::removeDatabase("before");
        NameTest::SetUp();
    }
};

}  // namespace

TEST_F(StoredAccountsTest, AccountsStoredBeforeKeepWorkingAndTheirNamesTaken) {
    WireClient annie(server->Port());
    // The name is stored as Annie and typed as annie, so the login also has to find old rows
    // without regard to case.
    EXPECT_EQ(annie
                  .Request({{Wire::Operation, Wire::OpLogin},
                            {Wire::UserName, "annie"},
                            {Wire::Password, "annies-secret"}})
                  .value(Wire::Data)
                  .toObject()
                  .value(Wire::UserId),
              "p-annie");
    // The old column's NOCASE folds ASCII letters only and would let the full-width form through.
    // TAKEN here shows that the stored row has been given a key like any new one.
    EXPECT_EQ(ErrorOf(SignUp(QString::fromUtf8("ＡＮＮＩＥ")), Wire::ErrorUserName), "TAKEN");
    // The rows of zed and mal are alike but for the password, and that decides: zed has none and
    // is taken over as the provider's zed, while mal has one and the provider's mal gets another
    // account.
    EXPECT_EQ(ProviderSignIn("zed").value(Wire::UserId), "p-zed") << "a provider account made before";
    EXPECT_NE(ProviderSignIn("mal").value(Wire::UserId), "p-mal")
        << "a password account is nobody's identity";
}
