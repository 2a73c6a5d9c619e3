/*
 * Plans a computer seat's turn through Match::PlanTurn and keeps, per seat, the text its search
 * last reported. ComputerStatus guards the texts and their version with one mutex, so a planning
 * thread can write while another reads, and a reader can compare versions before it fetches texts.
 * Init has to run before IsAI and ChooseCauses, which both use the seat types it gathers.
 */
#include "DebugPlanner.h"

#include "match/AIPlanner.h"

namespace Tav::DevTools {

void ComputerStatus::Clear() {
    const std::lock_guard lock(mutex);
    texts = {};
    // Counts on instead of going back to zero, so a reader that remembers an earlier version still
    // notices the clearing.
    ++version;
}

void ComputerStatus::Thinking(int seat) {
    if (seat >= 0 && seat < kSeats) {
        const std::lock_guard lock(mutex);
        texts[static_cast<std::size_t>(seat)] = "thinking...";
        ++version;
    }
}

void ComputerStatus::Planned(int seat, std::string text) {
    if (seat >= 0 && seat < kSeats) {
        const std::lock_guard lock(mutex);
        texts[static_cast<std::size_t>(seat)] = std::move(text);
        ++version;
    }
}

std::string ComputerStatus::Text(int seat) const {
    const std::lock_guard lock(mutex);
    return seat >= 0 && seat < kSeats ? texts[static_cast<std::size_t>(seat)] : std::string();
}

unsigned ComputerStatus::Version() const {
    const std::lock_guard lock(mutex);
    return version;
}

DebugPlanner::DebugPlanner(AI::AIConfig aiConfig, std::shared_ptr<ComputerStatus> seatStatus)
    : config(std::move(aiConfig)), status(std::move(seatStatus)) {}

void DebugPlanner::Init(const Rules::GameInstance& game) {
    seats.clear();
    for (const auto& seat : game.playerInstanceList) {
        seats.push_back(seat.playerType);
    }
}

bool DebugPlanner::IsAI(int seat) const {
    return seat >= 0 && seat < static_cast<int>(seats.size()) &&
           Rules::IsComputer(seats[static_cast<std::size_t>(seat)]);
}

std::vector<Rules::GeneralCause> DebugPlanner::ChooseCauses(Rules::TavRules& match, int seat,
                                                            std::stop_token stop) {
    // Planned as the match screen's turns are, and the search's account kept for the board.
    status->Thinking(seat);
    // The callback below captures a bare this, so the planner must outlive every call to it.
    return Match::PlanTurn(match, seats, config, seat, std::move(stop),
                           [this, seat](const std::string& text) { status->Planned(seat, text); });
}

}  // namespace Tav::DevTools
