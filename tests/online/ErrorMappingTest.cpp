// The error mapping and the back-off, as every caller sees them.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>

#include <map>

#include "assetfolders/AssetFolders.h"
#include "online/ErrorMapping.h"

using namespace Tav::Online;

namespace {

QJsonObject Json(const char* text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

struct Case {
    const char* errors;
    std::optional<ErrorCode> expected;  // nothing: success
};

}  // namespace

TEST(ErrorMappingTest, MapsEachKindOfErrorObject) {
    // Rows with several fields show which one decides. WRONG_SERIAL_ID is an error alone but
    // nothing to report beside NO_ENTRY; an INVALID challenge id wins over SAVE_ERROR; NOTSOCIAL
    // wins over the rate field that would otherwise mean throttling.
    const std::vector<Case> cases = {
        {R"({"error":"timeout"})", ErrorCode::TIMEOUT},
        {R"({"action_result":"EMAIL_NOT_FOUND"})", ErrorCode::EMAIL_NOT_FOUND},
        {R"({"action_result":"complete","USERNAME":"TAKEN"})", ErrorCode::TAKEN},
        {R"({"ERROR":"WRONG_SERIAL_ID","x":"NO_ENTRY"})", std::nullopt},
        {R"({"deviceOS":"whatever"})", ErrorCode::DEVICEOS},
        {R"({"ERROR":"NOT_A_KNOWN_VALUE"})", ErrorCode::UNKNOWN_INTERNAL},
        {R"({"ERROR":"WRONG_SERIAL_ID"})", ErrorCode::WRONG_SERIAL_ID},
        {R"({"challengeInstanceId":"INVALID","ERROR":"SAVE_ERROR"})", ErrorCode::INVALID},
        {R"({"authentication":"COPPA restricted"})", ErrorCode::COPPA_RESTRICTED},
        {R"({"currentUser":"NOTSOCIAL","rate":"RUNTIME_API_REQUESTS_LIVE_SECOND"})", ErrorCode::NOTSOCIAL},
        {R"({"DETAILS":"LOCKED"})", ErrorCode::LOCKED},
        {R"({"code":"NOTAUTHENTICATED"})", ErrorCode::NOTAUTHENTICATED},
        // An error object is a failure unless it says there was nothing to do.
        {R"({"action_result":"complete"})", std::nullopt},
        {R"({"error":"disk on fire"})", ErrorCode::UNKNOWN_BACKEND},
        {R"({"action_result":"SOMETHING_NEW"})", ErrorCode::UNKNOWN_BACKEND},
        {R"({"DETAILS":"SOMETHING_NEW"})", ErrorCode::UNKNOWN_BACKEND},
        {R"({"anything":"else"})", ErrorCode::UNKNOWN_BACKEND},
        {R"({})", ErrorCode::UNKNOWN_BACKEND},
    };
    for (const auto& c : cases) {
        // A new back-off for each row, so no row depends on what an earlier one counted.
        Backoff backoff;
        const auto error = CheckErrors(Json(c.errors), backoff);
        if (c.expected) {
            ASSERT_TRUE(error.has_value()) << c.errors;
            EXPECT_EQ(ErrorName(error->type), ErrorName(*c.expected)) << c.errors;
        } else {
            EXPECT_FALSE(error.has_value()) << c.errors;
        }
    }
}

TEST(ErrorMappingTest, FiveThrottledAnswersInARowWaitOneTwoFourEightThenGiveUp) {
    Backoff backoff;
    const auto throttled = Json(R"({"rate":"RUNTIME_API_REQUESTS_LIVE_SECOND"})");
    std::vector<long> waits;
    // Goes through the steps a caller takes: check the answer, read the wait, then mark it started
    // and done. The wait is read first, because those marks move the back-off on. It doubles each
    // time: 1000 ms times 1, 2, 4 and 8.
    for (int i = 0; i < 4; ++i) {
        const auto error = CheckErrors(throttled, backoff);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->type, ErrorCode::BACKEND_THROTTLE);
        waits.push_back(static_cast<long>(backoff.NextWait().count()));
        backoff.WaitStarted();
        backoff.WaitDone();
    }
    EXPECT_EQ(waits, (std::vector<long>{1000, 2000, 4000, 8000}));
    // The fifth throttled answer changes the error and clears the back-off, so the next request
    // starts again with the shortest wait.
    EXPECT_EQ(CheckErrors(throttled, backoff)->type, ErrorCode::TOO_MANY_TRIES);
    EXPECT_EQ(backoff.Exponent(), 0);
    EXPECT_FALSE(backoff.Resending());
}

TEST(ErrorMappingTest, NamesRoundTripForEveryCode) {
    // Needs the codes to run from 0 to kErrorCodeCount - 1 without gaps.
    for (int i = 0; i < kErrorCodeCount; ++i) {
        const auto code = static_cast<ErrorCode>(i);
        EXPECT_EQ(ErrorFromName(ErrorName(code)), code);
    }
    // The loop would also pass with names that are wrong but distinct, so two are spelled out.
    EXPECT_EQ(ErrorName(ErrorCode::TIME_OVER), "TIME_OVER");
    EXPECT_EQ(ErrorName(ErrorCode::BACKEND_THROTTLE), "BACKEND_THROTTLE");
}

TEST(ErrorMappingTest, EveryErrorHasATextInFiveLanguages) {
    const auto table = Tav::AssetFolders::FolderHolding("Localization") / "Localization" / "Texts.tsv";
    QFile file(QString::fromStdString(table.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<QString, int> columns;
    // An empty line, such as the one after a final newline, still splits into one empty cell, so
    // front() has something to return.
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        const auto cells = line.split('\t');
        columns[cells.front()] = static_cast<int>(cells.size());
    }
    // Starts at 1, so code 0 needs no text.
    for (int i = 1; i < kErrorCodeCount; ++i) {
        const QString key = "ONLINE_ERROR_" + QString::fromUtf8(ErrorName(static_cast<ErrorCode>(i)).data());
        // Six cells are the key and five languages. A key that is missing from the table is
        // created here with 0, so it fails the comparison under its own name.
        EXPECT_EQ(columns[key], 6) << key.toStdString();
    }
}
