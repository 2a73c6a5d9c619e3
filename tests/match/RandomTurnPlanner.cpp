/*
 * Plays one turn by drawing from the legal causes and applying each to the match it was given, so
 * the next draw sees the new position. The turn ends with a pass, the end of the match, a stop
 * request, no legal cause or the step limit. Shared counters record searches across planners.
 */
#include "RandomTurnPlanner.h"

#include <random>

#include "RulesFixture.h"

namespace Tav::Match::Testing {

namespace {
// A turn longer than this means the planner is going round in circles.
constexpr int kMaxCausesPerTurn = 400;
}  // namespace

void RandomTurnPlanner::Init(const Rules::GameInstance& game) {
    seats.clear();
    for (const auto& seat : game.playerInstanceList) {
        seats.push_back(seat.playerType);
    }
}

bool RandomTurnPlanner::IsAI(int seat) const {
    return seat >= 0 && seat < static_cast<int>(seats.size()) &&
           Rules::IsComputer(seats[static_cast<std::size_t>(seat)]);
}

std::vector<Rules::GeneralCause> RandomTurnPlanner::ChooseCauses(Rules::TavRules& match, int seat,
                                                                 std::stop_token stop) {
    if (counters != nullptr) {
        ++counters->searches;
        const int now = ++counters->running;
        int most = counters->mostAtOnce.load();
        // Raises the maximum without a lock: a failed exchange reloads `most`, so if another
        // search has stored 3 meanwhile, a `now` of 2 leaves it alone.
        while (now > most && !counters->mostAtOnce.compare_exchange_weak(most, now)) {
        }
    }
    const auto& state = match.GetReadonlySnapshot();
    // Seeded from the position alone: turn 2, seat 1 and match seed 11 give 62 + 7 + 11 = 80 on
    // every run.
    std::mt19937 random(static_cast<unsigned>(state.TurnIndex() * 31 + seat * 7 + match.Config().randomSeed));
    std::vector<Rules::GeneralCause> turn;
    for (int step = 0; step < kMaxCausesPerTurn && !state.IsOver(); ++step) {
        if (stepHook) {
            stepHook(stop);
        }
        if (stop.stop_requested()) {
            if (counters != nullptr) {
                ++counters->stopped;
            }
            break;
        }
        const auto legal = Rules::Testing::LegalCauses(match);
        if (legal.empty()) {
            break;
        }
        auto cause = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
        turn.push_back(cause);
        (void)match.CauseManager().CauseValidator(cause);
        if (cause.causeId == Rules::CauseId::TurnPassed) {
            break;
        }
    }
    // The loop leaves by break, not return, so that a stopped search is also counted out here.
    if (counters != nullptr) {
        --counters->running;
    }
    return turn;
}

}  // namespace Tav::Match::Testing
