/*
 * Builds the causes seats send and turns causes and consequences into one-line log text. The text
 * shows at most the first parameter and the first cell index, so records that differ only later in
 * their lists print alike. Whether a record carries indexes is read from its flag, not from the
 * list being empty, and that flag picks the wording.
 */
#include "Causes.h"

#include <algorithm>

namespace Tav::Rules {
namespace {

std::string Endings(bool hasParameters, int firstParameter, bool hasIndex, const CellIndex& firstIndex) {
    if (hasParameters && hasIndex) {
        return " Parameters[0] = " + std::to_string(firstParameter) +
               " Indexes[0] = " + firstIndex.ToString();
    }
    if (hasParameters) {
        return " Parameters[0] = " + std::to_string(firstParameter) + " No indexes";
    }
    if (hasIndex) {
        return " No parameters  Indexes[0] = " + firstIndex.ToString();
    }
    return " No parameters  No indexes";
}

}  // namespace

GeneralCause GeneralCause::Plain(int player, CauseId id, std::vector<std::int32_t> parameters) {
    return GeneralCause{player, id, std::move(parameters), false, {}};
}

// The flag is set even when the index list is empty, so such a cause still compares unequal to a
// plain one with the same parameters.
GeneralCause GeneralCause::WithIndexes(int player, CauseId id, std::vector<std::int32_t> parameters,
                                       std::vector<CellIndex> cellIndexes) {
    return GeneralCause{player, id, std::move(parameters), true, std::move(cellIndexes)};
}

std::string GeneralCause::ToString() const {
    std::string text = "CauseId = " + CauseIdName(causeId) + " PlayerId = " + std::to_string(playerId);
    if (!hasIndexes) {
        return text +
               (parameters.empty() ? " No Parameters" : " Parameters[0] = " + std::to_string(parameters[0]));
    }
    // Element 0 is read only after the empty test, since indexing an empty vector is undefined.
    return text + Endings(!parameters.empty(), parameters.empty() ? 0 : parameters[0], !cellIndexes.empty(),
                          cellIndexes.empty() ? CellIndex{} : cellIndexes[0]);
}

// Player 2 placing with parameter 7 at (4, 7, 1) gives "[2-TilePlaced-7 -- (4,7,1)]"; without
// parameters the dash after the name stays.
std::string GeneralCause::ToCompactString() const {
    std::string text = "[" + std::to_string(playerId) + "-" + CauseIdName(causeId) + "-" +
                       (parameters.empty() ? std::string() : std::to_string(parameters[0]));
    if (hasIndexes) {
        text += " -- " + (cellIndexes.empty() ? std::string() : cellIndexes[0].ToCompactString());
    }
    return text + "]";
}

std::string GeneralConsequence::ToString() const {
    const std::string head =
        "ConsequenceId = " + ConsequenceIdName(consequenceId) + " PlayerId = " + std::to_string(playerId);
    const bool hasParameters = !parameters.empty();
    const int first = hasParameters ? parameters[0] : 0;
    // A refusal leads with its reason; the refused cause's id is not printed.
    if (IsInvalid()) {
        const std::string prefix = "INVALID " + InvalidTypeName(invalidType) + " " + head;
        if (!hasIndexes) {
            return prefix + (hasParameters ? " Parameters[0] = " + std::to_string(first) : " No Parameters");
        }
        return prefix + Endings(hasParameters, first, !cellIndexes.empty(),
                                cellIndexes.empty() ? CellIndex{} : cellIndexes[0]);
    }
    if (!hasIndexes) {
        return head + (hasParameters ? " Parameters[0] = " + std::to_string(first) : " No parameters");
    }
    return head + Endings(hasParameters, first, !cellIndexes.empty(),
                          cellIndexes.empty() ? CellIndex{} : cellIndexes[0]);
}

// An empty list holds no refusal and gives false.
bool ContainsInvalid(const ConsequenceList& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const auto& consequence) { return consequence.IsInvalid(); });
}

}  // namespace Tav::Rules
