#include "SimpleEngines.h"

namespace Tav::AI {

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

}  // namespace Tav::AI
