#include "CauseProbe.h"

namespace Tav::Rules::Testing {

GeneralCause WildCause(std::mt19937& random) {
    auto pick = [&](std::initializer_list<int> values) {
        return std::data(values)[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)];
    };
    const auto wild = [&] { return pick({-1000000, -2, -1, 0, 1, 2, 3, 5, 6, 7, 11, 12, 1 << 30}); };
    GeneralCause cause;
    cause.playerId = pick({-1, 0, 1, 2, 3, 4, 100});
    cause.causeId = static_cast<CauseId>(pick({0, 1, 2, 3, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, -1}));
    const int parameters = pick({0, 0, 1, 1, 2, 5});
    for (int i = 0; i < parameters; ++i) {
        cause.parameters.push_back(wild());
    }
    cause.hasIndexes = pick({0, 1}) == 1;
    if (cause.hasIndexes) {
        const int indexes = pick({0, 1, 1, 1, 3});
        for (int i = 0; i < indexes; ++i) {
            cause.cellIndexes.push_back({wild(), wild(), wild()});
        }
    }
    return cause;
}

GeneralCause ProbeCause(const TavMatchState& state, std::mt19937& random) {
    if (std::uniform_int_distribution<int>(0, 9)(random) == 0) {
        return WildCause(random);
    }
    auto candidates = CandidateCauses(state);
    if (candidates.empty()) {
        return WildCause(random);
    }
    return candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
}

std::string ApplyAndCheck(TavRules& rules, GeneralCause& cause) {
    TavMatchState before;
    rules.GetReadonlySnapshot().CopyTo(before);
    ConsequenceList consequences;
    try {
        consequences = rules.CauseManager().CauseValidator(cause);
    } catch (const std::exception& error) {
        return std::string("the rules threw: ") + error.what();
    }
    if (ContainsInvalid(consequences)) {
        if (consequences.size() != 1) {
            return "a refusal came with other consequences";
        }
        if (!rules.GetReadonlySnapshot().SamePosition(before)) {
            return "a refusal (" + consequences[0].ToString() + ") changed the match";
        }
    } else if (consequences.empty() && !rules.GetReadonlySnapshot().IsOver()) {
        return "an accepted cause had no consequence";
    }
    return {};
}

}  // namespace Tav::Rules::Testing
