/*
 * Checks a received cause list against the stored one by replaying it through the rules, and
 * reports the resulting position. Judge and Position parse the text into causes and get a live
 * match from Prepared, which reuses a cached one or builds it from the stored list; ReadPosition
 * then copies the state into the verdict. The cache is only a shortcut: an entry counts only while
 * its config and causes equal what the caller passes in, so the caller's stored list stays the
 * authority.
 */
#include "server/Referee.h"

#include <algorithm>

#include "rules/CastleLayout.h"
#include "rules/MatchText.h"
#include "rules/TavRules.h"

namespace Tav::Server {

namespace {
// Enough live matches for a busy server; an evicted one is replayed from its stored list.
constexpr std::size_t kMaxLiveMatches = 4096;
}  // namespace

// Invariant: rules stands exactly where playing applied in order, from a prepared game of config,
// leaves it. Code that plays a cause must append it too, or drop the entry.
struct Referee::LiveMatch {
    Rules::TavRulesConfig config;
    std::unique_ptr<Rules::TavRules> rules;
    std::vector<Rules::GeneralCause> applied;
};

Referee::Referee() = default;
Referee::~Referee() = default;

void Referee::Forget(const std::string& matchKey) {
    live.erase(matchKey);
}

Referee::LiveMatch* Referee::Prepared(const std::string& matchKey, const Rules::TavRulesConfig& config,
                                      const std::vector<Rules::GeneralCause>& stored) {
    auto found = live.find(matchKey);
    // An entry with the same key but another list, say because an accepted turn was never stored,
    // fails this test and is rebuilt.
    if (found != live.end() && found->second->config == config && found->second->applied == stored) {
        return found->second.get();
    }
    if (live.size() >= kMaxLiveMatches) {
        // The map is ordered by key, so this drops the smallest key, not the oldest match.
        live.erase(live.begin());
    }
    auto match = std::make_unique<LiveMatch>();
    match->config = config;
    match->rules = std::make_unique<Rules::TavRules>(config);
    match->rules->Prepare();
    for (auto cause : stored) {
        // CauseValidator plays the cause as well as checking it, so the next one is judged from
        // the new position.
        auto list = match->rules->CauseManager().CauseValidator(cause);
        if (Rules::ContainsInvalid(list)) {
            return nullptr;  // the stored list itself no longer replays: never extend it
        }
        match->applied.push_back(cause);
    }
    auto* raw = match.get();
    live[matchKey] = std::move(match);
    return raw;
}

void Referee::ReadPosition(const Rules::TavRules& rules, Verdict& verdict) {
    const auto& state = rules.GetReadonlySnapshot();
    verdict.currentSeat = state.ActivePlayer();
    verdict.over = state.IsOver();
    verdict.scores.clear();
    for (const auto& player : state.Players()) {
        verdict.scores.push_back(player.PlayerScore());
    }
    verdict.winners.assign(state.Winners().begin(), state.Winners().end());
}

Verdict Referee::Position(const std::string& matchKey, const Rules::TavRulesConfig& config,
                          std::string_view stored) {
    Verdict verdict;
    try {
        const auto causes = Rules::MatchText::StringToCauses(stored);
        auto* match = Prepared(matchKey, config, causes);
        if (match == nullptr) {
            // The kind stays Malformed, its default, here and on a parse error.
            verdict.detail = "stored list does not replay";
            return verdict;
        }
        verdict.kind = Verdict::Kind::Repeat;
        verdict.causeCount = causes.size();
        ReadPosition(*match->rules, verdict);
    } catch (const Rules::RulesDataError& error) {
        verdict.detail = error.what();
    }
    return verdict;
}

Verdict Referee::Judge(const std::string& matchKey, const Rules::TavRulesConfig& config,
                       std::string_view stored, std::string_view received, const SeatCheck& senderMayPlay) {
    Verdict verdict;
    std::vector<Rules::GeneralCause> old;
    std::vector<Rules::GeneralCause> incoming;
    try {
        old = Rules::MatchText::StringToCauses(stored);
        incoming = Rules::MatchText::StringToCauses(received);
    } catch (const Rules::RulesDataError& error) {
        verdict.detail = error.what();
        return verdict;
    }
    // With 5 stored and 7 received the first 5 are compared; with 5 and 3, the first 3, which if
    // equal make a repeat.
    const std::size_t common = std::min(old.size(), incoming.size());
    if (!std::equal(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(common), incoming.begin())) {
        verdict.kind = Verdict::Kind::Diverged;
        verdict.detail = "the list rewrites stored causes";
        return verdict;
    }
    LiveMatch* match = nullptr;
    try {
        match = Prepared(matchKey, config, old);
    } catch (const Rules::RulesDataError& error) {
        verdict.detail = error.what();
        return verdict;
    }
    if (match == nullptr) {
        verdict.detail = "stored list does not replay";
        return verdict;
    }
    if (incoming.size() <= old.size()) {
        // A resend of what is stored, or of less: already done.
        verdict.kind = Verdict::Kind::Repeat;
        verdict.causeCount = old.size();
        ReadPosition(*match->rules, verdict);
        return verdict;
    }
    for (std::size_t i = old.size(); i < incoming.size(); ++i) {
        auto cause = incoming[i];
        // Read anew for each cause, since the one before may have passed the turn.
        const int active = match->rules->GetReadonlySnapshot().ActivePlayer();
        if (cause.playerId != active || !senderMayPlay(active)) {
            live.erase(matchKey);  // the earlier new causes moved the live rules on
            verdict.kind = Verdict::Kind::WrongSeat;
            verdict.detail = "cause " + std::to_string(i + 1) + " is not the sender's to play";
            return verdict;
        }
        auto list = match->rules->CauseManager().CauseValidator(cause);
        if (Rules::ContainsInvalid(list)) {
            // The entry holds causes that will not be stored, so it goes, and match dangles from
            // here on. With 5 stored and 7 received, a refusal at i = 6 reports cause 7.
            live.erase(matchKey);
            verdict.kind = Verdict::Kind::Illegal;
            verdict.detail = "cause " + std::to_string(i + 1) + " is refused by the rules";
            return verdict;
        }
        match->applied.push_back(cause);
        verdict.newCauseSeats.push_back(active);
    }
    verdict.kind = Verdict::Kind::Accepted;
    // applied now equals the received list, so once the caller stores that list the next turn can
    // reuse this match.
    verdict.causeCount = match->applied.size();
    ReadPosition(*match->rules, verdict);
    return verdict;
}

}  // namespace Tav::Server
