/*
 * Draws the matches of a computer-only series and plays them on several threads. PlayBenchSeries
 * makes the draws for the whole series from one seeded stream, then lets the workers take match
 * numbers from a shared counter and store each outcome at its match's index. BenchSeriesLog turns
 * those outcomes into text and expects the series and config they were played with.
 */
#include "BenchSeries.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include "SeriesData.h"

namespace Tav::DevTools {
namespace {

AI::SeatKind KindOf(Rules::PlayerType type) {
    switch (type) {
        case Rules::PlayerType::AI_EASY:
            return AI::SeatKind::Easy;
        case Rules::PlayerType::AI_MEDIUM:
            return AI::SeatKind::Medium;
        case Rules::PlayerType::AI_HARD:
            return AI::SeatKind::Hard;
        default:
            throw std::invalid_argument("a series seat must be a computer's");
    }
}

// Entries before `first` are skipped, and at least one must remain after them. With seven entries
// and first = 1, Next(6) gives 0 to 5, so entries 1 to 6 can be drawn.
template <typename T>
const T& DrawFrom(const std::vector<T>& list, std::size_t first, Rules::MatchRandom& draws) {
    const auto count = static_cast<std::int32_t>(list.size() - first);
    return list[first + static_cast<std::size_t>(draws.Next(count))];
}

}  // namespace

const std::vector<int>& SeriesLayouts(int players) {
    static const std::vector<int> kTwo{0, 1, 2, 3, 12};
    static const std::vector<int> kThree{3, 4, 5, 6, 7, 13};
    static const std::vector<int> kFour{7, 8, 9, 10, 11, 14};
    static const std::vector<int> kNone;
    switch (players) {
        case 2:
            return kTwo;
        case 3:
            return kThree;
        case 4:
            return kFour;
        default:
            return kNone;
    }
}

// Layout, dragon and spirit come from one stream in this order; changing the order, or adding a
// draw, gives the same seed a different series.
BenchMatch DrawBenchMatch(const BenchSeries& series, Rules::MatchRandom& draws) {
    const auto& layouts = SeriesLayouts(static_cast<int>(series.seats.size()));
    if (layouts.empty()) {
        throw std::invalid_argument("a series has two to four seats");
    }
    BenchMatch match;
    match.layout = DrawFrom(layouts, 0, draws);
    const int first = series.alsoNoDragonAtAll ? 0 : 1;
    // With first = 0 the indices run from 0 to FlagCount, with first = 1 from 1 to FlagCount: the
    // count passed to Next shrinks so that the top stays the same.
    match.dragon = static_cast<Rules::DragonType>(Rules::SpiritEnumExt::GetDragonFromIndex(
        first + draws.Next(Rules::SpiritEnumExt::FlagCount + 1 - first)));
    const std::size_t firstSpirit = series.alsoNoSpiritAtAll ? 0 : 1;
    // With no entry left to draw, the match keeps SpiritType::None.
    if (series.debuggedSpirits.size() > firstSpirit) {
        match.spirit = DrawFrom(series.debuggedSpirits, firstSpirit, draws);
    }
    return match;
}

std::string PlayerTypeName(Rules::PlayerType type) {
    switch (type) {
        case Rules::PlayerType::Human:
            return "Human";
        case Rules::PlayerType::AI_EASY:
            return "AI_EASY";
        case Rules::PlayerType::AI_MEDIUM:
            return "AI_MEDIUM";
        case Rules::PlayerType::AI_HARD:
            return "AI_HARD";
        case Rules::PlayerType::Online:
            return "Online";
    }
    return "?";
}

std::vector<AI::MatchOutcome> PlayBenchSeries(const BenchSeries& series, const AI::AIConfig& config,
                                              int games, std::int32_t seed, int jobs) {
    AI::SeriesOptions base;
    for (auto type : series.seats) {
        base.seats.push_back(KindOf(type));
    }
    base.games = games;
    base.seed = seed;
    base.config = config;
    // Every match's draws are made before any is played, so they do not depend on the workers.
    Rules::MatchRandom draws(seed);
    std::vector<AI::SeriesOptions> matches;
    for (int index = 0; index < games; ++index) {
        const auto drawn = DrawBenchMatch(series, draws);
        auto& options = matches.emplace_back(base);
        options.layout = drawn.layout;
        options.dragon = static_cast<int>(drawn.dragon);
        options.spirit = static_cast<int>(drawn.spirit);
    }
    std::vector<AI::MatchOutcome> outcomes(matches.size());
    std::atomic<int> next{0};
    auto worker = [&] {
        // The atomic counter hands out a number once, so an outcome slot has a single writer and
        // the order of results does not depend on which thread finishes first.
        for (int index = next++; index < games; index = next++) {
            const auto at = static_cast<std::size_t>(index);
            outcomes[at] = AI::PlaySeriesMatch(matches[at], index);
        }
    };
    std::vector<std::jthread> threads;
    // Counts from 1 because the calling thread works too: jobs = 4 starts three threads, and 1 or
    // less starts none.
    for (int i = 1; i < jobs; ++i) {
        threads.emplace_back(worker);
    }
    worker();
    return outcomes;
}

// The names run parallel to the seats; a human or online seat throws here too, through KindOf.
std::vector<std::string> BenchSeriesLog(const BenchSeries& series, const AI::AIConfig& config,
                                        const std::vector<AI::MatchOutcome>& outcomes) {
    AI::SeriesOptions options;
    std::vector<std::string> names;
    for (auto type : series.seats) {
        options.seats.push_back(KindOf(type));
        names.push_back(PlayerTypeName(type));
    }
    options.config = config;
    SeriesData data;
    return SeriesLog(options, outcomes, data, names);
}

}  // namespace Tav::DevTools
