#pragma once

#include <string>

namespace Tav::Match {

// What the match screen must tell the player about the match's record.
enum class MatchProblemKind {
    SaveNotWritten,      // the last move is played but not saved; the match goes on
    SaveUnreadable,      // the saved game cannot be rebuilt at all
    StoredCauseRefused,  // the saved game holds a move the rules refuse: it belongs to another match
    OnlineError,         // the server refused or failed; `detail` is the text key "ONLINE_ERROR_<name>"
};

struct MatchProblem {
    MatchProblemKind kind = MatchProblemKind::SaveNotWritten;
    std::string detail;
    // The pop-up's button leaves the match (Quit) instead of only closing.
    bool leavesMatch = false;
};

}  // namespace Tav::Match
