/*
 * Plays whole matches between computer seats and condenses them into statistics. RunSeries lets
 * PlaySeries spread the match indices over threads and passes the outcomes to Summarise, whose
 * figures ToJson prints. Each match builds its own rules, manager and generator, so the threads
 * share only the options, an atomic counter and an outcome list in which each index has its own
 * slot. The seats rotate from match to match, so results are filed by entry of the seat list and
 * not by seat number in the match.
 */
#include "SeriesRunner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <thread>

#include "AIManager.h"
#include "SimpleEngines.h"
#include "rules/CastleLayout.h"
#include "rules/Powers.h"

namespace Tav::AI {
namespace {

using Rules::GeneralCause;
using Rules::PlayerType;
using Rules::TavRules;

// More causes than any match can take: a match still running then is stuck.
constexpr int MaxCausesPerMatch = 20000;
// Counts stuck rounds in a row: the fourth one abandons the match.
constexpr int MaxRetriesPerTurn = 3;
constexpr double Percentile99 = 0.99;

// A random seat has no player type of its own and goes in as Human. PlaySeriesMatch gives it its
// engine afterwards.
PlayerType TypeOf(SeatKind kind) {
    switch (kind) {
        case SeatKind::Easy:
            return PlayerType::AI_EASY;
        case SeatKind::Medium:
            return PlayerType::AI_MEDIUM;
        case SeatKind::Hard:
            return PlayerType::AI_HARD;
        case SeatKind::Random:
            break;
    }
    return PlayerType::Human;
}

// A per-match generator: the series seed and the match index give every draw. Seeds
// one apart start the rules' generator at nearly the same point, so they are mixed.
Rules::MatchRandom MatchDraws(std::int32_t seed, int index) {
    // The seed fills the upper half and the index the lower, so each pair gives a different
    // number: seed 1 with index 2 is 0x100000002. The unsigned casts stop a negative index from
    // spilling its sign into the seed's half.
    std::uint64_t mixed = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) << 32U) ^
                          static_cast<std::uint64_t>(static_cast<std::uint32_t>(index));
    mixed += 0x9E3779B97F4A7C15ULL;
    // Each round folds high bits into low ones and multiplies by an odd constant, so a change of
    // one in the index reaches bits all over the number.
    mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBULL;
    mixed ^= mixed >> 31U;
    // Keeps 31 bits, so the generator's seed is never negative.
    return Rules::MatchRandom(static_cast<std::int32_t>(mixed & 0x7FFFFFFFU));
}

// Draws among the layouts suggested for this number of players. The suggestion is a set of bits:
// two players test 1, three test 2 and four test 4. At least two players are needed, since the
// shift may not be negative.
int DrawLayout(Rules::MatchRandom& draws, int players) {
    std::vector<int> fitting;
    const auto want = 1 << (players - 2);
    for (int id = 0; id < LayoutCount; ++id) {
        const auto layout = Rules::LayoutRepository::Default().Load(id);
        if ((static_cast<int>(layout->suggestedPlayers) & want) != 0) {
            fitting.push_back(id);
        }
    }
    // If no layout suits the number of players, any of them may come up.
    if (fitting.empty()) {
        return draws.Next(LayoutCount);
    }
    return fitting[static_cast<std::size_t>(draws.Next(static_cast<std::int32_t>(fitting.size())))];
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

}  // namespace

// The match is exact, capitals included. On an unknown name kind keeps its old value.
bool ParseSeatKind(const std::string& text, SeatKind& kind) {
    static const std::map<std::string, SeatKind> Names = {{"random", SeatKind::Random},
                                                          {"easy", SeatKind::Easy},
                                                          {"medium", SeatKind::Medium},
                                                          {"hard", SeatKind::Hard}};
    const auto found = Names.find(text);
    if (found == Names.end()) {
        return false;
    }
    kind = found->second;
    return true;
}

// The names must stay the same as those ParseSeatKind accepts, so that a printed kind can be read
// back.
std::string SeatKindName(SeatKind kind) {
    switch (kind) {
        case SeatKind::Random:
            return "random";
        case SeatKind::Easy:
            return "easy";
        case SeatKind::Medium:
            return "medium";
        case SeatKind::Hard:
            return "hard";
    }
    return "?";
}

MatchOutcome PlaySeriesMatch(const SeriesOptions& options, int index) {
    const int players = static_cast<int>(options.seats.size());
    auto draws = MatchDraws(options.seed, index);
    // The order of the draws is part of what a seed means: layout, spirit, dragon, match seed. A
    // fixed option skips its draw, so the later ones shift and the same seed gives another match.
    const int layout = options.layout ? *options.layout : DrawLayout(draws, players);
    const int spirit =
        options.spirit ? *options.spirit : Rules::SpiritEnumExt::GetSpiritFromIndex(draws.Next(11));
    const int dragon =
        options.dragon ? *options.dragon : Rules::SpiritEnumExt::GetDragonFromIndex(draws.Next(11));
    const std::int32_t matchSeed = draws.Next(std::numeric_limits<std::int32_t>::max());
    // Seat s of the match is played by entry (s + index) mod n of the list, so each
    // entry starts as often as the others.
    const int startingSeat = 0;
    // With three seats and index 1, seats 0, 1 and 2 are played by entries 1, 2 and 0.
    auto entryOf = [&](int seat) { return (seat + index) % players; };

    TavRules rules(Rules::TavRulesConfig::Make(matchSeed, players, startingSeat, 0, layout, dragon, spirit));
    rules.Prepare();
    std::vector<PlayerType> types;
    for (int seat = 0; seat < players; ++seat) {
        types.push_back(TypeOf(options.seats[static_cast<std::size_t>(entryOf(seat))]));
    }
    AIManager manager;
    manager.Init(rules, types, options.config);
    for (int seat = 0; seat < players; ++seat) {
        if (options.seats[static_cast<std::size_t>(entryOf(seat))] == SeatKind::Random) {
            // Adding the seat number gives two random players in one match different draws.
            manager.SetEngine(seat, std::make_shared<RandomAIEngine>(seat, rules, matchSeed + seat));
        }
    }

    MatchOutcome outcome;
    outcome.spiritType = spirit;
    outcome.dragonType = dragon;
    outcome.layout = layout;
    outcome.matchSeed = matchSeed;
    outcome.scores.assign(static_cast<std::size_t>(players), 0);
    outcome.dragonPoints.assign(static_cast<std::size_t>(players), 0);
    outcome.spiritUses.assign(static_cast<std::size_t>(players), 0);
    outcome.turnMs.assign(static_cast<std::size_t>(players), {});
    int causesSent = 0;
    int retries = 0;
    // Bound once and read throughout the loop, so it has to be the live state that changes as
    // causes are played.
    const auto& state = rules.GetReadonlySnapshot();
    // The cap is tested between batches, so a batch already begun may run past it.
    while (!state.IsOver() && causesSent < MaxCausesPerMatch) {
        const int seat = state.ActivePlayer();
        const auto entry = static_cast<std::size_t>(entryOf(seat));
        const auto begin = std::chrono::steady_clock::now();
        auto causes = manager.ChooseCauses(seat);
        const auto elapsed =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin);
        // Random seats plan nothing, and their times would only blur the figures.
        if (options.seats[entry] != SeatKind::Random) {
            outcome.turnMs[entry].push_back(elapsed.count());
        }
        bool stuck = causes.empty();
        for (auto& cause : causes) {
            if (cause.playerId != seat) {
                ++outcome.foreign;
            }
            const bool activation = cause.causeId == Rules::CauseId::ActivateSpirit;
            ++causesSent;
            // The validator plays the cause as well as checking it, as no other call in this loop
            // moves the match on. After a refusal the rest of the batch is dropped, because it was
            // planned for a position that never came about.
            if (Rules::ContainsInvalid(rules.CauseManager().CauseValidator(cause))) {
                ++outcome.refused;
                stuck = true;
                break;
            }
            if (activation) {
                ++outcome.spiritUses[entry];
            }
            // The turn has passed on or the match has ended, so any causes left over no longer
            // apply.
            if (state.IsOver() || state.ActivePlayer() != seat) {
                break;
            }
        }
        // Reached when the planner gave nothing or was refused while its seat is still on the
        // move. The turn index in the seed varies the draws from turn to turn.
        if (stuck && !state.IsOver() && state.ActivePlayer() == seat) {
            // As in a match: the seat still moves, by drawn legal causes.
            const auto drawn = SimpleTurn(rules, seat, matchSeed + state.TurnIndex());
            causesSent += static_cast<int>(drawn.size());
            ++outcome.fallbackTurns;
            stuck = drawn.empty();
        }
        // A turn rescued by drawn causes counts as progress and resets the count. Only rounds in
        // which that fails too add up.
        retries = stuck ? retries + 1 : 0;
        if (retries > MaxRetriesPerTurn) {
            break;
        }
    }
    outcome.finished = state.IsOver();
    outcome.turns = state.TurnIndex();
    for (int seat = 0; seat < players; ++seat) {
        const auto entry = static_cast<std::size_t>(entryOf(seat));
        // The scores are filed even for an abandoned match, as they stood when it stopped.
        outcome.scores[entry] = state.Player(seat).PlayerScore();
        outcome.dragonPoints[entry] = state.Player(seat).PlayerScoreRef().DragonScoreRO();
    }
    if (outcome.finished) {
        for (int seat : state.Winners()) {
            outcome.winners.push_back(entryOf(seat));
        }
    }
    return outcome;
}

// Each outcome adds one to a win, the draws or the unfinished matches, so these add up to the
// number of outcomes. The lists in every outcome must be as long as options.seats.
SeriesStatistics Summarise(const SeriesOptions& options, const std::vector<MatchOutcome>& outcomes) {
    const auto players = options.seats.size();
    SeriesStatistics stats;
    stats.wins.assign(players, 0);
    stats.meanScores.assign(players, 0.0);
    stats.meanDragonPoints.assign(players, 0.0);
    stats.spiritUses.assign(players, 0);
    // The strongest planning kind present: its turns are the ones timed.
    std::optional<SeatKind> timed;
    for (auto kind : options.seats) {
        // Relies on the order of the enum: for easy, hard and random seats, Hard is the kind
        // timed.
        if (kind != SeatKind::Random && (!timed || kind > *timed)) {
            timed = kind;
        }
    }
    std::vector<double> times;
    for (const auto& outcome : outcomes) {
        if (!outcome.finished) {
            ++stats.unfinished;
        } else if (outcome.winners.size() == 1) {
            ++stats.wins[static_cast<std::size_t>(outcome.winners.front())];
        } else {
            ++stats.draws;
        }
        stats.refused += outcome.refused;
        stats.foreign += outcome.foreign;
        stats.fallbackTurns += outcome.fallbackTurns;
        for (std::size_t entry = 0; entry < players; ++entry) {
            // Unfinished matches count in the means too, since the sums are later divided by the
            // number of all outcomes.
            stats.meanScores[entry] += outcome.scores[entry];
            stats.meanDragonPoints[entry] += outcome.dragonPoints[entry];
            stats.spiritUses[entry] += outcome.spiritUses[entry];
            if (timed && options.seats[entry] == *timed) {
                times.insert(times.end(), outcome.turnMs[entry].begin(), outcome.turnMs[entry].end());
            }
        }
    }
    // Without outcomes the means stay at 0 instead of becoming 0 divided by 0.
    if (!outcomes.empty()) {
        for (std::size_t entry = 0; entry < players; ++entry) {
            stats.meanScores[entry] /= static_cast<double>(outcomes.size());
            stats.meanDragonPoints[entry] /= static_cast<double>(outcomes.size());
        }
    }
    stats.medianMs = Percentile(times, 0.5);
    stats.p99Ms = Percentile(times, Percentile99);
    stats.maxMs = times.empty() ? 0.0 : *std::max_element(times.begin(), times.end());
    return stats;
}

// The list gets its full size before any thread starts and never grows, so each worker can write
// its own slot without a lock. The result is in index order whichever match ends first.
std::vector<MatchOutcome> PlaySeries(const SeriesOptions& options) {
    std::vector<MatchOutcome> outcomes(static_cast<std::size_t>(std::max(options.games, 0)));
    std::atomic<int> next{0};
    auto worker = [&] {
        // The atomic increment hands each index to one worker, and a slow match does not hold up
        // the others.
        for (int index = next++; index < options.games; index = next++) {
            outcomes[static_cast<std::size_t>(index)] = PlaySeriesMatch(options, index);
        }
    };
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread works as well: four jobs start three threads, and one
    // job or fewer starts none.
    for (int i = 1; i < std::max(options.jobs, 1); ++i) {
        threads.emplace_back(worker);
    }
    worker();
    // The workers write to local variables of this function, so all must have ended before it
    // returns.
    for (auto& thread : threads) {
        thread.join();
    }
    return outcomes;
}

SeriesStatistics RunSeries(const SeriesOptions& options) {
    return Summarise(options, PlaySeries(options));
}

// The ordered JSON type keeps the keys as written here, so moving a line changes the output.
std::string SeriesStatistics::ToJson() const {
    using json = nlohmann::ordered_json;
    // Rounds to two decimals by cutting after adding a half: 7.128 becomes 713.3, then 713, then
    // 7.13.
    auto rounded = [](double value) {
        return static_cast<double>(static_cast<long long>(value * 100.0 + 0.5)) / 100.0;
    };
    json scores = json::array();
    for (double score : meanScores) {
        scores.push_back(rounded(score));
    }
    json dragons = json::array();
    for (double points : meanDragonPoints) {
        dragons.push_back(rounded(points));
    }
    json result{{"wins", wins},
                {"draws", draws},
                {"unfinished", unfinished},
                {"refused", refused},
                {"meanScores", scores},
                {"spiritUses", spiritUses},
                {"turnMs", {{"median", rounded(medianMs)}, {"p99", rounded(p99Ms)}, {"max", rounded(maxMs)}}},
                {"meanDragonPoints", dragons},
                {"foreignCauses", foreign},
                {"fallbackTurns", fallbackTurns}};
    return result.dump();
}

}  // namespace Tav::AI
