#pragma once

#include <span>

#include "SpiritTemplate.h"

namespace Tav::Rules {

class TavMatchState;

// What the Spirits of Deception and the Deep share: right after a first pick, either
// closes the pick with a castle tile of its own choosing in place of an identical one.
namespace SecondPick {

// Offered only while a pair could still close the pick, to a seat that can pay.
bool IsOffered(const TavMatchState& state, TavPlayer::BoardStatus boardStatus);

// Takes the castle tile the cause names as the second picked tile when it is one of
// `allowed` (and, with `uncoveredOnly`, nothing lies on it), then goes on as after a
// pair closure. Otherwise adds one refusal and changes nothing.
bool Take(TavRules& rules, const GeneralCause& cause, ConsequenceList& list,
          std::span<const BoardPlace> allowed, bool uncoveredOnly);

}  // namespace SecondPick

// Closes a first pick with any uncovered tile beside it on its floor, whatever its kind.
struct SpiritOfDeception : SpiritTemplate {
    static constexpr SpiritType Type = SpiritType::Deception;
    static constexpr bool HasSteps = false;
    // The picked tile's neighbours on its own floor: x+1, x-1, y+1, y-1.
    static constexpr std::size_t SameFloorSides = 4;

    // The castle places that may be taken, in the order of the picked tile's sides.
    Brimwick::Utils::InlineVector<BoardPlace, SameFloorSides> possiblePickList;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfDeception&, const SpiritOfDeception&) = default;
};

}  // namespace Tav::Rules
