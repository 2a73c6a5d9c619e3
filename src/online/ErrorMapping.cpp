/*
 * Sorts the error object of an answer by a fixed chain of tests in which the first match wins. A
 * refused action is looked at first, then the empty-answer marker, then key tables in three groups
 * with special tests between them; success by completion comes last. The order is part of the
 * result: an object that fits several tests is named by the earliest. The tables are built once,
 * on first use. The shared backoff is reset by a success and consulted for a throttle; the other
 * errors leave it alone.
 */
#include "online/ErrorMapping.h"

#include <QJsonDocument>
#include <QLoggingCategory>

#include <map>

#include "online/OnlineLog.h"

namespace Tav::Online {

namespace {

using Table = std::map<QString, ErrorCode>;

// Values of action_result other than complete. Lookup is by exact, case-sensitive text, and a
// value missing here becomes UNKNOWN_BACKEND.
const Table& ActionResults() {
    static const Table table = {
        {"INVALID_ACTION", ErrorCode::INVALID_ACTION},
        {"MISSING_RECOVERY_MAIL", ErrorCode::MISSING_RECOVERY_MAIL},
        {"QUERY_ITEMS_ERROR", ErrorCode::QUERY_ITEMS_ERROR},
        {"EMAIL_NOT_FOUND", ErrorCode::EMAIL_NOT_FOUND},
        {"UNKNOWN_RECOVERY", ErrorCode::UNKNOWN_RECOVERY},
        {"MISSING_TOKEN_OR_NEW_PASSWORD", ErrorCode::MISSING_TOKEN_OR_NEW_PASSWORD},
        {"TOKEN_NOT_FOUND", ErrorCode::TOKEN_NOT_FOUND},
        {"SAVE_ERROR", ErrorCode::SAVE_ERROR},
    };
    return table;
}

// Values of the upper-case ERROR key, which is a different key from the lower-case error in
// EarlyGroups. Some names also stand in ActionResults, so a new value that can come both ways
// needs an entry in both tables.
const Table& ErrorValues() {
    static const Table table = {
        {"OWN_REQUEST", ErrorCode::OWN_REQUEST},
        {"INVALID_ENTRY", ErrorCode::INVALID_ENTRY},
        {"NOT_ENOUGH_PLAYERS", ErrorCode::NOT_ENOUGH_PLAYERS},
        {"QUERY_ITEMS_ERROR", ErrorCode::QUERY_ITEMS_ERROR},
        {"EMAIL_TAKEN", ErrorCode::EMAIL_TAKEN},
        {"MISSING_EMAIL", ErrorCode::MISSING_EMAIL},
        {"GET_ITEM_ERROR", ErrorCode::GET_ITEM_ERROR},
        {"SAVE_ERROR", ErrorCode::SAVE_ERROR},
        {"NO_PENDING_FOUND", ErrorCode::NO_PENDING_FOUND},
        {"MISSING_INFO", ErrorCode::MISSING_INFO},
        {"PLAYER_NOT_FOUND", ErrorCode::PLAYER_NOT_FOUND},
        {"DUPLICATE_REQUEST", ErrorCode::DUPLICATE_REQUEST},
        {"NO_LEADERBOARD", ErrorCode::NO_LEADERBOARD},
        {"GET_ALL_FRIENDS", ErrorCode::GET_ALL_FRIENDS},
        {"REMOVE_FRIEND_ERROR", ErrorCode::REMOVE_FRIEND_ERROR},
        {"END_TURN_DURING_FIXING_FIRST_PLAYER", ErrorCode::END_TURN_DURING_FIXING_FIRST_PLAYER},
        {"GAMEOVER_MISSING_SCORES", ErrorCode::GAMEOVER_MISSING_SCORES},
        {"GAMEOVER_WRONG_SCORES_COUNT", ErrorCode::GAMEOVER_WRONG_SCORES_COUNT},
        {"WRONG_SERIAL_ID", ErrorCode::WRONG_SERIAL_ID},
        {"DUPLICATE_PLAYER", ErrorCode::DUPLICATE_PLAYER},
        {"INVALID_AUTHENTICATION_ACTION", ErrorCode::INVALID_AUTHENTICATION_ACTION},
        {"MALFORMED_EMAIL", ErrorCode::MALFORMED_EMAIL},
    };
    return table;
}

// One test of the chain: a key, and what its values mean.
struct Group {
    // Compared with whole keys of the object, so the entry with a bar in MiddleGroups is one
    // literal key, not a choice of two.
    const char* key;
    Table values;
};

const std::vector<Group>& EarlyGroups() {
    static const std::vector<Group> groups = {
        {"error", {{"timeout", ErrorCode::TIMEOUT}}},
        {"JOIN", {{"NOT_FRIEND", ErrorCode::NOT_FRIEND}}},
        {"[attribute short code]", {{"REQUIRED", ErrorCode::REQUIRED}}},
    };
    return groups;
}

// The position in the vector matters as much as the values: an object holding both
// leaderboardShortCode and currentUser is decided by leaderboardShortCode.
const std::vector<Group>& MiddleGroups() {
    static const std::vector<Group> groups = {
        {"leaderboardShortCode|challengeInstanceId",
         {{"ONLY_ONE", ErrorCode::ONLY_ONE}, {"REQUIRED", ErrorCode::ONLY_ONE}}},
        {"leaderboardShortCode", {{"INVALID", ErrorCode::INVALID}}},
        {"challengeInstanceId",
         {{"NO_LEADERBOARD", ErrorCode::NO_LEADERBOARD}, {"INVALID", ErrorCode::INVALID}}},
        {"challengeInstanceVersion", {{"INVALID", ErrorCode::INVALID}}},
        {"currentUser", {{"NOTSOCIAL", ErrorCode::NOTSOCIAL}}},
    };
    return groups;
}

// Reached after the throttle and ERROR tests, so an object with both ERROR and DETAILS is named by
// its ERROR value.
const std::vector<Group>& LateGroups() {
    static const std::vector<Group> groups = {
        {"DETAILS", {{"UNRECOGNISED", ErrorCode::UNRECOGNISED}, {"LOCKED", ErrorCode::LOCKED}}},
        {"accessToken",
         {{"ACCOUNT_ALREADY_LINKED", ErrorCode::ACCOUNT_ALREADY_LINKED},
          {"NOTAUTHENTICATED", ErrorCode::NOTAUTHENTICATED},
          {"REQUIRED", ErrorCode::REQUIRED}}},
        {"code", {{"NOTAUTHENTICATED", ErrorCode::NOTAUTHENTICATED}}},
        {"authentication", {{"COPPA restricted", ErrorCode::COPPA_RESTRICTED}}},
        {"SOCIAL", {{"NOT_CONFIGURED", ErrorCode::NOT_CONFIGURED}}},
        {"errorOnSwitch", {{"ACCOUNT_SWITCH", ErrorCode::ACCOUNT_SWITCH}}},
        {"USERNAME", {{"TAKEN", ErrorCode::TAKEN}}},
    };
    return groups;
}

MaybeError Success(Backoff& backoff) {
    backoff.Reset();
    return std::nullopt;
}

// The first group whose key is present decides; a value it does not know is a failure of
// unknown kind, reported as such rather than taken for success.
std::optional<MaybeError> Decide(const std::vector<Group>& groups, const QJsonObject& errors) {
    for (const auto& group : groups) {
        if (!errors.contains(group.key)) {
            continue;
        }
        // A value that is not a string reads as empty text, which no table lists, so it too ends
        // as UNKNOWN_BACKEND.
        const auto found = group.values.find(errors.value(group.key).toString());
        return MaybeError(
            OnlineError{found == group.values.end() ? ErrorCode::UNKNOWN_BACKEND : found->second});
    }
    return std::nullopt;
}

}  // namespace

MaybeError CheckErrors(const QJsonObject& errors, Backoff& backoff) {
    // The whole object as one text lets the marker tests below find a word in a key or a value at
    // any depth.
    const QString text = QString::fromUtf8(QJsonDocument(errors).toJson(QJsonDocument::Compact));
    // Not a warning: refusals and throttles are answers the caller handles and may show.
    qCInfo(LogOnline).noquote() << "error answer:" << RedactedJson(errors);

    const QJsonValue action = errors.value("action_result");
    const bool complete = action.toString() == "complete";
    // A missing action_result passes on, and so does complete, since a later test may still find
    // an error beside it. For example, complete together with USERNAME set to TAKEN gives TAKEN.
    if (errors.contains("action_result") && !complete) {
        const auto found = ActionResults().find(action.toString());
        return OnlineError{found == ActionResults().end() ? ErrorCode::UNKNOWN_BACKEND : found->second};
    }
    if (text.contains("NO_ENTRY")) {
        return Success(backoff);  // nothing to find is an empty answer, not a failure
    }
    if (auto decided = Decide(EarlyGroups(), errors)) {
        return *decided;
    }
    if (errors.contains("deviceOS")) {
        return OnlineError{ErrorCode::DEVICEOS};
    }
    if (auto decided = Decide(MiddleGroups(), errors)) {
        return *decided;
    }
    if (text.contains("RUNTIME_API_REQUESTS_PREVIEW_SECOND") ||
        text.contains("RUNTIME_API_REQUESTS_LIVE_SECOND")) {
        return backoff.Throttled();
    }
    if (errors.contains("ERROR")) {
        const auto found = ErrorValues().find(errors.value("ERROR").toString());
        // An unlisted value here is UNKNOWN_INTERNAL, unlike the UNKNOWN_BACKEND of the other
        // tables.
        return OnlineError{found == ErrorValues().end() ? ErrorCode::UNKNOWN_INTERNAL : found->second};
    }
    if (auto decided = Decide(LateGroups(), errors)) {
        return *decided;
    }
    if (complete) {
        return Success(backoff);
    }
    return OnlineError{ErrorCode::UNKNOWN_BACKEND};
}

}  // namespace Tav::Online
