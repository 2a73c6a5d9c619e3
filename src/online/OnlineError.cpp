/*
 * Translates error codes to text names and back through one table, whose index is the numeric
 * value of the code. ErrorName indexes it directly and ErrorFromName searches it from the front,
 * so the two directions agree only while the table keeps the order of the enum.
 */
#include "online/OnlineError.h"

#include <array>

namespace Tav::Online {

namespace {
// Position is meaning: "TIMEOUT" at index 3 names the code of value 3. Too many names fail to
// compile, but too few leave empty entries at the end.
constexpr std::array<std::string_view, kErrorCodeCount> kNames = {
    "NO_ERROR",
    "UNKNOWN_BACKEND",
    "UNKNOWN_INTERNAL",
    "TIMEOUT",
    "JOIN_FAILED",
    "BACKEND_THROTTLE",
    "LOGIN_MISSING_FIELD_USERNAME",
    "LOGIN_MISSING_FIELD_PASSWORD",
    "LOGIN_MISSING_FIELD_TOKEN",
    "LOGIN_MISSING_FIELD_EMAIL",
    "LOGIN_EMAIL_BAD_FORMAT",
    "FIELDTOOLONG",
    "FIELDTOOSHORT",
    "LOGIN_SOCIAL_ERROR",
    "UNRECOGNISED",
    "LOCKED",
    "TOO_MANY_TRIES",
    "ACCOUNT_ALREADY_LINKED",
    "NOTAUTHENTICATED",
    "REQUIRED",
    "COPPA_RESTRICTED",
    "NOT_CONFIGURED",
    "ACCOUNT_SWITCH",
    "TAKEN",
    "ONLY_ONE",
    "INVALID",
    "NO_LEADERBOARD",
    "NOTSOCIAL",
    "DEVICEOS",
    "NOT_FRIEND",
    "OWN_REQUEST",
    "INVALID_ENTRY",
    "INVALID_ACTION",
    "MISSING_RECOVERY_MAIL",
    "QUERY_ITEMS_ERROR",
    "EMAIL_NOT_FOUND",
    "UNKNOWN_RECOVERY",
    "MISSING_TOKEN_OR_NEW_PASSWORD",
    "TOKEN_NOT_FOUND",
    "SAVE_ERROR",
    "NOT_ENOUGH_PLAYERS",
    "EMAIL_TAKEN",
    "MISSING_EMAIL",
    "GET_ITEM_ERROR",
    "NO_PENDING_FOUND",
    "MISSING_INFO",
    "PLAYER_NOT_FOUND",
    "DUPLICATE_REQUEST",
    "GET_ALL_FRIENDS",
    "REMOVE_FRIEND_ERROR",
    "END_TURN_DURING_FIXING_FIRST_PLAYER",
    "GAMEOVER_MISSING_SCORES",
    "GAMEOVER_WRONG_SCORES_COUNT",
    "WRONG_SERIAL_ID",
    "DUPLICATE_PLAYER",
    "INVALID_AUTHENTICATION_ACTION",
    "MALFORMED_EMAIL",
    "EXPIRED",
    "TIME_OVER",
};
}  // namespace

std::string_view ErrorName(ErrorCode code) {
    // A negative value wraps to a huge index, so the upper bound check below covers it too.
    const auto index = static_cast<std::size_t>(code);
    return index < kNames.size() ? kNames[index] : std::string_view("UNKNOWN_INTERNAL");
}

// Matches the exact text, case included; no match gives nullopt, which stays distinct from
// NO_ERROR.
std::optional<ErrorCode> ErrorFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<ErrorCode>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Tav::Online
