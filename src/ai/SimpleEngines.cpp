/*
 * Provides players that choose one legal cause at a time by seeded draws instead of planning. Both
 * engines wrap a full engine but ask it only for the legal moves, and SimpleTurn drives the random
 * one through a whole turn. An engine must be prepared with the current match before each choice.
 */
#include "SimpleEngines.h"

namespace Tav::AI {

DumbAIEngine::DumbAIEngine(int seat, const Rules::TavRules& rules, std::int32_t seed)
    : localId(seat), engine(seat, rules, AIPersonality{}), random(seed) {}

// Both the inner engine and the copied state are refreshed, because ChooseCauses combines legal
// moves from one with the board and picked tiles of the other.
void DumbAIEngine::Prepare(const Rules::TavRules& live) {
    engine.Prepare(live);
    live.GetReadonlySnapshot().CopyTo(state);
}

std::vector<GeneralCause> DumbAIEngine::ChooseCauses() {
    const auto legal = engine.LegalMoves();
    if (legal.empty()) {
        return {};
    }
    const auto& possible = state.GetPossibleCauses();
    // The kind is drawn before the move, so a kind with one move is not swamped by another with
    // forty.
    const CauseId id =
        possible[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(possible.size())))];
    std::vector<Move> ofKind;
    for (const auto& move : legal) {
        if (move.id == id) {
            ofKind.push_back(move);
        }
    }
    // A kind with no legal cause (a pair that no tile closes, a power with nothing to
    // do) gives way to any legal cause.
    const auto& pool = ofKind.empty() ? legal : ofKind;
    std::vector<Move> preferred;
    if (id == CauseId::TilePlaced && !state.pickedCells.empty()) {
        const auto& player = state.Player(localId);
        const Cell& tile = state.pickedCells.front();
        for (const auto& move : pool) {
            ForEachSurroundingTop(player, move.target, [&](const Cell& neighbour) {
                if (neighbour.isUpside && !IsShrine(neighbour) && CellTypesMatch(neighbour, tile)) {
                    // A place is added once per matching neighbour, so touching two matching tiles
                    // doubles its chance.
                    preferred.push_back(move);
                }
            });
        }
    }
    const auto& from = preferred.empty() ? pool : preferred;
    const auto index = static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(from.size())));
    return {from[index].ToCause(localId)};
}

RandomAIEngine::RandomAIEngine(int seat, const Rules::TavRules& rules, std::int32_t seed)
    : playerId(seat), engine(seat, rules, AIPersonality{}), random(seed) {}

std::vector<GeneralCause> RandomAIEngine::ChooseCauses() {
    const auto legal = engine.LegalMoves();
    if (legal.empty()) {
        return {};
    }
    const auto index = static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(legal.size())));
    return {legal[index].ToCause(playerId)};
}

// Plays on the match itself and returns the causes that were accepted, which may be none.
std::vector<GeneralCause> SimpleTurn(Rules::TavRules& match, int seat, std::int32_t seed) {
    // More causes than a turn can take: a power's steps included.
    constexpr int MaxCausesPerTurn = 200;
    RandomAIEngine engine(seat, match, seed);
    const auto& state = match.GetReadonlySnapshot();
    std::vector<GeneralCause> turn;
    for (int step = 0; step < MaxCausesPerTurn && !state.IsOver() && state.ActivePlayer() == seat; ++step) {
        // The cause just played has changed the legal moves.
        engine.Prepare(match);
        auto causes = engine.ChooseCauses();
        if (causes.empty()) {
            break;
        }
        // The validator gets a copy, so the returned list holds the cause as drawn.
        GeneralCause sent = causes.front();
        if (Rules::ContainsInvalid(match.CauseManager().CauseValidator(sent))) {
            break;
        }
        turn.push_back(std::move(causes.front()));
    }
    return turn;
}

}  // namespace Tav::AI
