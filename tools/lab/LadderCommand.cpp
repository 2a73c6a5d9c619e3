/*
 * Measures whether each computer strength beats the next weaker one by a set margin. RunLadder
 * reads the options, takes the list of settings, then plays one series per setting and pairing and
 * turns its statistics into a Tally. The tallies feed the printed cells, the totals per pairing
 * and one pass flag that can only go from true to false. Rows are written while the series run;
 * the verdict and exit code come from the flag at the end.
 */
#include "LadderCommand.h"

#include <array>
#include <cstdio>
#include <sstream>

#include "SeriesCommand.h"
#include "ai/SeriesRunner.h"
#include "rules/Powers.h"

namespace Tav::Lab {
namespace {

using AI::SeatKind;

struct Pairing {
    SeatKind stronger;
    SeatKind weaker;
    // Share of decided games the stronger seat must win in each setting and overall.
    double eachShare;
    double overallShare;
};

// The order here sets the table columns. The heading and the closing sentence in RunLadder spell
// out these pairs and percentages as text, so they must change together.
constexpr std::array<Pairing, 3> Pairings = {{{SeatKind::Hard, SeatKind::Medium, 0.6, 0.7},
                                              {SeatKind::Medium, SeatKind::Easy, 0.6, 0.7},
                                              {SeatKind::Easy, SeatKind::Random, 0.6, 0.9}}};

// Settings fills exactly one of the two optionals. Holding 0 differs from being empty: 0 fixes the
// power to none, while empty leaves it to the draw.
struct Setting {
    std::string name;
    std::optional<int> spirit;
    std::optional<int> dragon;
};

struct Tally {
    int wins = 0;
    int losses = 0;
    int draws = 0;
    int unfinished = 0;
    int refused = 0;
    int fallbacks = 0;
    void Add(const Tally& other) {
        wins += other.wins;
        losses += other.losses;
        draws += other.draws;
        unfinished += other.unfinished;
        refused += other.refused;
        fallbacks += other.fallbacks;
    }
    // Draws and unfinished matches do not count: 120 wins, 60 losses and 20 draws give 120 / 180,
    // about 0.667. With nothing decided the share is 0.0, which avoids dividing by zero and misses
    // every threshold in Pairings.
    [[nodiscard]] double Share() const {
        const int decided = wins + losses;
        return decided == 0 ? 0.0 : static_cast<double>(wins) / decided;
    }
};

std::string Percent(double share) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%.1f%%", share * 100.0);
    return text.data();
}

std::string Cell(const Tally& tally) {
    return std::to_string(tally.wins) + "/" + std::to_string(tally.wins + tally.losses) + " " +
           Percent(tally.Share());
}

// 2 marks bad arguments, apart from the 1 RunLadder returns when the games were played but the
// ladder does not hold.
int Fail(std::ostream& errors, const std::string& message) {
    errors << "tav-lab ladder: " << message << "\n";
    return 2;
}

// Each spirit setting fixes the spirit and draws the dragon per match; each dragon setting
// the other way round. "none" is the value 0 of the fixed one.
std::vector<Setting> Settings(const std::string& axis) {
    std::vector<Setting> settings;
    // Held as std::string so that the test against "spirit" below compares text, not pointers.
    for (const std::string kind : {"spirit", "dragon"}) {
        if (axis != "both" && axis != kind) {
            continue;
        }
        const bool spirit = kind == "spirit";
        // Runs to FlagCount inclusive because index 0 is the extra "none" row. The same
        // index-to-flag conversion serves spirits and dragons.
        for (int index = 0; index <= Rules::SpiritEnumExt::FlagCount; ++index) {
            const int flag = Rules::SpiritEnumExt::GetSpiritFromIndex(index);
            std::string name = "none";
            if (index > 0) {
                name = spirit ? Rules::SpiritTypeName(static_cast<Rules::SpiritType>(flag))
                              : Rules::DragonTypeName(static_cast<Rules::DragonType>(flag));
            }
            // The kind prefix tells "spirit none" from "dragon none" and is part of what --only
            // matches. Both optionals are lvalues of one type, so the conditional below can choose
            // which one to assign.
            Setting setting{kind + " " + name, std::nullopt, std::nullopt};
            (spirit ? setting.spirit : setting.dragon) = flag;
            settings.push_back(setting);
        }
    }
    return settings;
}

}  // namespace

int RunLadder(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors) {
    AI::AIConfig config = AI::AIConfig::Default();
    int games = 200;
    std::int32_t seed = 1;
    int jobs = 6;
    std::string axis = "both";
    std::string only;
    // Every option takes a value. An odd count also means the list is not empty, so back() is
    // valid.
    if (arguments.size() % 2 != 0) {
        return Fail(errors, "option " + arguments.back() + " needs a value");
    }
    try {
        for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
            const auto& flag = arguments[i];
            const auto& value = arguments[i + 1];
            if (flag == "--games") {
                games = std::stoi(value);
            } else if (flag == "--seed") {
                seed = std::stoi(value);
            } else if (flag == "--jobs") {
                jobs = std::stoi(value);
            } else if (flag == "--axis" && (value == "spirit" || value == "dragon" || value == "both")) {
                axis = value;
            } else if (flag == "--only") {
                only = value;
            } else if (flag == "--as") {
                if (!SetPersonality(config, value)) {
                    return Fail(errors, "--as takes easy|medium|hard=PERSONALITY");
                }
            } else {
                return Fail(errors, "unknown option " + flag + " " + value);
            }
        }
    } catch (const std::exception& error) {
        return Fail(errors, error.what());
    }
    if (games <= 0 || jobs <= 0) {
        return Fail(errors, "--games and --jobs must be positive");
    }

    output << "Games per pairing and setting: " << games << ", seed " << seed
           << "; each cell: the stronger seat's wins / decided games.\n\n"
           << "| setting | hard vs medium | medium vs easy | easy vs random | unfinished | refused | "
              "fallback turns |\n"
           << "|---|---|---|---|---|---|---|\n";
    std::array<Tally, Pairings.size()> overall{};
    Tally problems;
    bool holds = true;
    for (const auto& setting : Settings(axis)) {
        // With both axes, --only none keeps the two "none" rows. If the text matches no setting,
        // nothing is played, the overall shares stay 0.0 and the ladder does not hold.
        if (!only.empty() && setting.name.find(only) == std::string::npos) {
            continue;
        }
        output << "| " << setting.name;
        Tally rowProblems;
        for (std::size_t p = 0; p < Pairings.size(); ++p) {
            const auto& pairing = Pairings[p];
            AI::SeriesOptions options;
            options.config = config;
            // The stronger seat goes first, so wins[0] below is its count and wins[1] becomes its
            // losses.
            options.seats = {pairing.stronger, pairing.weaker};
            options.games = games;
            options.seed = seed;
            options.spirit = setting.spirit;
            options.dragon = setting.dragon;
            options.jobs = jobs;
            const auto stats = AI::RunSeries(options);
            Tally tally;
            tally.wins = stats.wins[0];
            tally.losses = stats.wins[1];
            tally.draws = stats.draws;
            tally.unfinished = stats.unfinished;
            tally.refused = stats.refused;
            tally.fallbacks = stats.fallbackTurns;
            overall[p].Add(tally);
            // The values follow the order of Tally's fields. Wins, losses and draws stay 0 because
            // their sum over different pairings would mean nothing.
            rowProblems.Add({0, 0, 0, tally.unfinished, tally.refused, tally.fallbacks});
            holds = holds && tally.Share() >= pairing.eachShare;
            output << " | " << Cell(tally) << std::flush;
        }
        problems.Add(rowProblems);
        output << " | " << rowProblems.unfinished << " | " << rowProblems.refused << " | "
               << rowProblems.fallbacks << " |\n"
               << std::flush;
    }
    output << "| overall";
    for (std::size_t p = 0; p < Pairings.size(); ++p) {
        // Totals pool the games instead of averaging the rows: 60/100 and 30/40 make 90/140, about
        // 64.3%, not 67.5%.
        holds = holds && overall[p].Share() >= Pairings[p].overallShare;
        output << " | " << Cell(overall[p]);
    }
    output << " | " << problems.unfinished << " | " << problems.refused << " | " << problems.fallbacks
           << " |\n";
    // Fallback turns are printed but do not affect the verdict.
    holds = holds && problems.unfinished == 0 && problems.refused == 0;
    output << "\n"
           << (holds ? "The ladder holds" : "The ladder does not hold")
           << ": every setting needs 60% of decided games for each stronger seat, overall 70%, 70% and 90%, "
              "and no match unfinished or cause refused.\n";
    return holds ? 0 : 1;
}

}  // namespace Tav::Lab
