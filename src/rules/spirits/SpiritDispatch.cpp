/*
 * Turns a runtime spirit type into a variant holding the matching power, and forwards calls to
 * whichever power the variant holds. Dispatch goes through std::visit with compile-time branches,
 * so these calls need no virtual functions. When the variant holds std::monostate there is no
 * power, and the functions answer with a neutral value (None, false, null or 0) or do nothing. The
 * power's state lives inside the variant, so a caller keeps passing the same SpiritPower from
 * activation through the steps to the close.
 */
#include "SpiritDispatch.h"

#include <type_traits>

namespace Tav::Rules::SpiritDispatch {
namespace {

template <typename Power>
constexpr bool IsPower = !std::is_same_v<Power, std::monostate>;

// Walks the variant's alternatives by index at compile time and compares each one's Type with the
// runtime value; the first match is built in place. It starts at 1 because index 0 is what
// SpiritPower{} yields at the end of the walk, for a type that no alternative claims. Alternatives
// from index 1 on must therefore have a static Type.
template <std::size_t I = 1>
SpiritPower CreateAt(SpiritType type) {
    if constexpr (I < std::variant_size_v<SpiritPower>) {
        using Power = std::variant_alternative_t<I, SpiritPower>;
        if (Power::Type == type) {
            return SpiritPower{std::in_place_index<I>};
        }
        return CreateAt<I + 1>(type);
    } else {
        return SpiritPower{};
    }
}

}  // namespace

SpiritPower Create(SpiritType type) {
    return CreateAt(type);
}

SpiritType TypeOf(const SpiritPower& spirit) {
    return std::visit(
        [](const auto& power) {
            using Power = std::decay_t<decltype(power)>;
            if constexpr (IsPower<Power>) {
                return Power::Type;
            } else {
                return SpiritType::None;
            }
        },
        spirit);
}

bool HasSteps(const SpiritPower& spirit) {
    return std::visit(
        [](const auto& power) {
            using Power = std::decay_t<decltype(power)>;
            if constexpr (IsPower<Power>) {
                return Power::HasSteps;
            } else {
                return false;
            }
        },
        spirit);
}

// The pointer leads into the variant itself, so it is dead once another power is assigned to it.
SpiritTemplate* Frame(SpiritPower& spirit) {
    return std::visit(
        [](auto& power) -> SpiritTemplate* {
            if constexpr (IsPower<std::decay_t<decltype(power)>>) {
                return &power;
            } else {
                return nullptr;
            }
        },
        spirit);
}

const SpiritTemplate* Frame(const SpiritPower& spirit) {
    return Frame(const_cast<SpiritPower&>(spirit));
}

// Takes the power as non-const because the test may store what it finds: SpiritOfChange refills
// its candidate sets and discardable tiles here.
bool IsSpiritActivable(SpiritPower& spirit, TavRules& rules, TavPlayer::BoardStatus status) {
    return std::visit(
        [&](auto& power) {
            if constexpr (IsPower<std::decay_t<decltype(power)>>) {
                return power.IsSpiritActivable(rules, status);
            } else {
                return false;
            }
        },
        spirit);
}

void DoActivate(SpiritPower& spirit, TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    std::visit(
        [&](auto& power) {
            if constexpr (IsPower<std::decay_t<decltype(power)>>) {
                power.DoActivate(rules, cause, list);
            }
        },
        spirit);
}

bool DoResolveSpirit(SpiritPower& spirit, TavRules& rules, const GeneralCause& cause, ConsequenceList& list) {
    return std::visit(
        [&](auto& power) {
            if constexpr (IsPower<std::decay_t<decltype(power)>>) {
                return power.DoResolveSpirit(rules, cause, list);
            } else {
                return false;
            }
        },
        spirit);
}

bool ResolveSpiritStep(SpiritPower& spirit, TavRules& rules, const GeneralCause& cause,
                       ConsequenceList& list) {
    return std::visit(
        [&](auto& power) {
            using Power = std::decay_t<decltype(power)>;
            if constexpr (IsPower<Power>) {
                // Nested so that a power without steps need not declare ResolveSpiritStep at all;
                // such a power and the empty variant share the false below.
                if constexpr (Power::HasSteps) {
                    return power.ResolveSpiritStep(rules, cause, list);
                }
            }
            return false;
        },
        spirit);
}

void SetTileDiscardOnly(SpiritPower& spirit, bool value) {
    if (auto* frame = Frame(spirit)) {
        frame->tileDiscardOnly = value;
    }
}

int StepsDone(const SpiritPower& spirit) {
    return std::visit(
        [](const auto& power) {
            // Looks for the member itself and not at HasSteps, so a power without the count still
            // compiles here.
            if constexpr (requires { power.spiritStepsDone; }) {
                return power.spiritStepsDone;
            } else {
                return 0;
            }
        },
        spirit);
}

void SetPersonalTargets(SpiritPower& spirit, const PlaceList& places) {
    if (auto* frame = Frame(spirit)) {
        frame->graphicIIncludedPersonal = places;
    }
}

bool IsElegancePrePickAwaitingClosure(const SpiritPower& spirit) {
    const auto* elegance = std::get_if<SpiritOfElegance>(&spirit);
    // get_if gives null when another power is held, so the null test must come first.
    return elegance != nullptr && elegance->activatedPrePick && elegance->spiritStepsDone == 1;
}

bool IsStrengthDoneWithMainPhase(const SpiritPower& spirit) {
    const auto* strength = std::get_if<SpiritOfStrength>(&spirit);
    return strength != nullptr && strength->isDoneWithMainPhase;
}

}  // namespace Tav::Rules::SpiritDispatch
