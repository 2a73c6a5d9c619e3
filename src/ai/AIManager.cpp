/*
 * Keeps one planning engine per computer seat and wraps a turn's search in a job that may run on a
 * worker thread. Init fills parallel lists of seat types and engines, where a null engine means a
 * human seat. BeginTurn then prepares the engine and hands it to a TurnJob, whose Run stores the
 * result and raises the done flag before TakeResult moves the result out.
 */
#include "AIManager.h"

#include <stdexcept>

#include "SimulationAIEngine.h"

namespace Tav::AI {

TurnJob::TurnJob(int playerSeat, std::shared_ptr<IAIEngine> planner)
    : seat(playerSeat), engine(std::move(planner)) {
    // The engine receives the address of this job's own flag, so the job must stay alive until Run
    // withdraws it.
    engine->SetCancelFlag(&cancel);
}

void TurnJob::Run() {
    try {
        result = engine->ChooseCauses();
        status = engine->StatusText();
    } catch (const std::exception& error) {
        result.clear();
        status = std::string("search failed: ") + error.what();
    }
    // The manager may keep the engine longer than this job, so the pointer is withdrawn before
    // done lets another thread release the job.
    engine->SetCancelFlag(nullptr);
    // A cancel that arrives after the search has finished its plan still discards that plan.
    if (cancel.load(std::memory_order_relaxed)) {
        result.clear();
    }
    // Pairs with the acquire load in IsDone. Writes to result and status must stay above this
    // line, or a reader could see them half written.
    done.store(true, std::memory_order_release);
}

// Moves the causes out, so a second call returns an empty list.
std::vector<Rules::GeneralCause> TurnJob::TakeResult() {
    if (!IsDone()) {
        throw std::logic_error("turn result taken before the search finished");
    }
    return std::move(result);
}

void AIManager::Init(const Rules::TavRules& liveRules, std::span<const Rules::PlayerType> seatTypes,
                     const AIConfig& aiConfig) {
    // Rules and config are compared by address, so editing a config in place does not rebuild kept
    // engines. Equal sizes also make the types and engines lookups below valid.
    const bool sameMatch = rules == &liveRules && config == &aiConfig && engines.size() == seatTypes.size();
    std::vector<std::shared_ptr<IAIEngine>> built(seatTypes.size());
    for (std::size_t seat = 0; seat < seatTypes.size(); ++seat) {
        const auto type = seatTypes[seat];
        if (!Rules::IsComputer(type)) {
            continue;
        }
        if (sameMatch && types[seat] == type && engines[seat]) {
            built[seat] = engines[seat];
            continue;
        }
        built[seat] = std::make_shared<SimulationAIEngine>(
            static_cast<int>(seat), liveRules, aiConfig.GetPersonalityAsDifficulty(type), verbose);
    }
    rules = &liveRules;
    config = &aiConfig;
    types.assign(seatTypes.begin(), seatTypes.end());
    engines = std::move(built);
}

void AIManager::SetEngine(int seat, std::shared_ptr<IAIEngine> engine) {
    // Throws for a seat outside the list Init sized. The seat's type stays unchanged, so an engine
    // put on a human seat is dropped by the next Init.
    engines.at(static_cast<std::size_t>(seat)) = std::move(engine);
}

void AIManager::ChangePlayerTypeAI(std::span<const bool> isAis) {
    if (rules == nullptr || config == nullptr) {
        throw std::logic_error("computer seats changed before Init");
    }
    for (std::size_t seat = 0; seat < isAis.size() && seat < engines.size(); ++seat) {
        if (isAis[seat]) {
            engines[seat] = std::make_shared<SimulationAIEngine>(
                static_cast<int>(seat), *rules,
                config->GetPersonalityAsDifficulty(Rules::PlayerType::AI_MEDIUM), verbose);
            // Recording the type lets a later Init that also names AI_MEDIUM keep this engine.
            types[seat] = Rules::PlayerType::AI_MEDIUM;
            if (const AILog log(rules->Logger(), verbose); log.On()) {
                log.Line("CHANGING PLAYER " + std::to_string(seat) + " TO AI");
            }
        }
    }
}

bool AIManager::IsAI(int seat) const {
    return seat >= 0 && static_cast<std::size_t>(seat) < engines.size() &&
           engines[static_cast<std::size_t>(seat)];
}

std::shared_ptr<TurnJob> AIManager::BeginTurn(int seat) {
    if (!IsAI(seat) || rules == nullptr) {
        throw std::logic_error("no computer plays seat " + std::to_string(seat));
    }
    if (const AILog log(rules->Logger(), verbose); log.InfoOn()) {
        log.Info("Invoking AI Action for player " + std::to_string(seat));
    }
    auto& engine = engines[static_cast<std::size_t>(seat)];
    engine->Prepare(*rules);
    // The job shares ownership of the engine, so replacing the seat's engine does not destroy one
    // still searching.
    return std::make_shared<TurnJob>(seat, engine);
}

// A search that fails with a standard exception gives an empty list here, since Run catches it; a
// seat without an engine still throws.
std::vector<Rules::GeneralCause> AIManager::ChooseCauses(int seat) {
    auto job = BeginTurn(seat);
    job->Run();
    return job->TakeResult();
}

std::string AIManager::PlayerStatusText(int seat) const {
    if (seat < 0 || static_cast<std::size_t>(seat) >= engines.size()) {
        return "---";
    }
    const auto& engine = engines[static_cast<std::size_t>(seat)];
    return "[" + std::to_string(seat) + "] " +
           (engine ? engine->StatusText() : std::string("--- PUNY HUMAN ---"));
}

}  // namespace Tav::AI
