/*
 * Plans whole computer turns from a seat list and an AI configuration. Init copies each seat's
 * player type, TakeOver may change one, and ChooseCauses hands the list with the configuration to
 * PlanTurn, which builds a fresh AIManager for each call. No search state therefore passes from
 * one turn to the next; only the seats and configuration persist.
 */
#include "match/AIPlanner.h"

#include "ai/AIManager.h"
#include "match/ComputerConfig.h"

namespace Tav::Match {

std::vector<Rules::GeneralCause> PlanTurn(Rules::TavRules& match, const std::vector<Rules::PlayerType>& seats,
                                          const AI::AIConfig& config, int seat, std::stop_token stop,
                                          const std::function<void(const std::string&)>& told) {
    AI::AIManager manager;
    manager.Init(match, seats, config);
    const auto job = manager.BeginTurn(seat);
    // If stop was requested already, this constructor calls Cancel at once, before Run. Being
    // declared after job, the callback is destroyed first, so Cancel never reaches a released job.
    const std::stop_callback cancel(stop, [&job] { job->Cancel(); });
    job->Run();
    if (told) {
        told(job->StatusText());
    }
    return job->TakeResult();
}

AIPlanner::AIPlanner() : AIPlanner(ComputerConfig::Current()) {}

AIPlanner::AIPlanner(AI::AIConfig aiConfig) : config(std::move(aiConfig)) {}

const AI::AIPersonality& AIPlanner::PersonalityOf(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(seats.size())) {
        throw AI::AIDataError("no such seat");
    }
    return config.GetPersonalityAsDifficulty(seats[static_cast<std::size_t>(seat)]);
}

// Rebuilds the list from the game record, so an earlier TakeOver lasts only if the record carries
// it too.
void AIPlanner::Init(const Rules::GameInstance& game) {
    seats.clear();
    for (const auto& seat : game.playerInstanceList) {
        seats.push_back(seat.playerType);
    }
}

bool AIPlanner::IsAI(int seat) const {
    return seat >= 0 && seat < static_cast<int>(seats.size()) &&
           Rules::IsComputer(seats[static_cast<std::size_t>(seat)]);
}

void AIPlanner::TakeOver(int seat) {
    if (seat >= 0 && seat < static_cast<int>(seats.size())) {
        seats[static_cast<std::size_t>(seat)] = Rules::PlayerType::AI_MEDIUM;
    }
}

std::vector<Rules::GeneralCause> AIPlanner::ChooseCauses(Rules::TavRules& match, int seat,
                                                         std::stop_token stop) {
    // Called on the worker with the worker's copy: the players never see the live match.
    return PlanTurn(match, seats, config, seat, std::move(stop));
}

}  // namespace Tav::Match
