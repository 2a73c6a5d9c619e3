#pragma once

#include "SpiritOfDeception.h"

namespace Tav::Rules {

// Closes a first pick with any free tile of the same suit, from any floor.
struct SpiritOfDeep : SpiritTemplate {
    static constexpr SpiritType Type = SpiritType::Deep;
    static constexpr bool HasSteps = false;
    // The most tiles of one suit: six values, four copies each.
    static constexpr std::size_t SuitTiles = 6 * TavConstants::IdenticalTiles;

    // The free castle tiles of the picked tile's suit, x then y.
    Brimwick::Utils::InlineVector<BoardPlace, SuitTiles> possiblePickList;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfDeep&, const SpiritOfDeep&) = default;
};

}  // namespace Tav::Rules
