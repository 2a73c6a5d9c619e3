/*
 * Plays one series of computer games with seats and settings taken from the command line, and
 * prints a JSON summary. RunSeries separates the lone --data switch from the options that carry
 * values, fills a SeriesOptions and checks it before any game starts. SetPersonality, which the
 * ladder command shares, swaps the personality behind one strength in the configuration.
 */
#include "SeriesCommand.h"

#include <sstream>

#include "ai/SeriesRunner.h"
#include "assetfolders/AssetFolders.h"
#include "devtools/SeriesData.h"

namespace Tav::Lab {
namespace {

constexpr int MinSeats = 2;
constexpr int MaxSeats = 4;

// An empty part in the middle is kept but one at the end is not: "hard,,easy" gives three parts,
// "hard," gives one and empty text gives none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

int Fail(std::ostream& errors, const std::string& message) {
    errors << "tav-lab series: " << message << "\n";
    return 2;
}

}  // namespace

// "hard=NAME" splits into two parts; "hard=" yields one and "hard=A=B" three, so both are refused.
// On false the configuration is unchanged.
bool SetPersonality(AI::AIConfig& config, const std::string& value) {
    const auto parts = Split(value, '=');
    AI::SeatKind kind{};
    if (parts.size() != 2 || !AI::ParseSeatKind(parts[0], kind) || kind == AI::SeatKind::Random) {
        return false;
    }
    const auto folder = AssetFolders::FolderHolding("AI/Personalities") / "AI" / "Personalities";
    // Kinds are shifted down by one to index the array, which has no slot for random; that is why
    // random is refused above.
    config.playerPersonalities[static_cast<std::size_t>(kind) - 1] = AI::LoadPersonality(folder, parts[1]);
    return true;
}

int RunSeries(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors) {
    AI::SeriesOptions options;
    options.config = AI::AIConfig::Default();
    bool data = false;
    std::vector<std::string> rest;
    // --data has no value, so it is taken out first wherever it stands. What remains can then be
    // read in steps of two.
    for (const auto& argument : arguments) {
        if (argument == "--data") {
            data = true;
        } else {
            rest.push_back(argument);
        }
    }
    try {
        for (std::size_t i = 0; i + 1 < rest.size(); i += 2) {
            const auto& flag = rest[i];
            const auto& value = rest[i + 1];
            if (flag == "--seats") {
                for (const auto& name : Split(value, ',')) {
                    AI::SeatKind kind{};
                    if (!AI::ParseSeatKind(name, kind)) {
                        return Fail(errors, "unknown seat " + name + " (random, easy, medium, hard)");
                    }
                    // Seats keep the order in which they were named.
                    options.seats.push_back(kind);
                }
            } else if (flag == "--games") {
                options.games = std::stoi(value);
            } else if (flag == "--seed") {
                options.seed = std::stoi(value);
            } else if (flag == "--spirit") {
                options.spirit = std::stoi(value);
            } else if (flag == "--dragon") {
                options.dragon = std::stoi(value);
            } else if (flag == "--layout") {
                options.layout = std::stoi(value);
            } else if (flag == "--jobs") {
                options.jobs = std::stoi(value);
            } else if (flag == "--as") {
                if (!SetPersonality(options.config, value)) {
                    return Fail(errors, "--as takes easy|medium|hard=PERSONALITY");
                }
            } else {
                return Fail(errors, "unknown option " + flag);
            }
        }
        // The loop stops before an option left without a value, so it is reported here, after any
        // error in the earlier pairs.
        if (rest.size() % 2 != 0) {
            return Fail(errors, "option " + rest.back() + " needs a value");
        }
    } catch (const std::exception& error) {
        return Fail(errors, error.what());
    }
    // Also catches a command line that leaves the seat list empty.
    if (options.seats.size() < MinSeats || options.seats.size() > MaxSeats) {
        return Fail(errors, "--seats takes two to four seats");
    }
    if (options.games <= 0) {
        return Fail(errors, "--games must be positive");
    }
    // The outcomes are kept whole because both the log and the summary are built from them.
    const auto outcomes = AI::PlaySeries(options);
    if (data) {
        DevTools::SeriesData figures;
        for (const auto& line : DevTools::SeriesLog(options, outcomes, figures)) {
            output << line << "\n";
        }
    }
    // Printed last with or without --data, so the summary is always the end of the output.
    output << AI::Summarise(options, outcomes).ToJson() << "\n";
    return 0;
}

}  // namespace Tav::Lab
