/*
 * Derives from a match state which spirit is in play, where its steps can be made, and what the
 * ghosts and the panel show. The functions keep nothing between calls, so an answer depends only
 * on the state passed in. Two sources are combined: the configuration names the match's spirit,
 * while the active spirit variant holds the step fields, read through Get or a visit.
 * GhostTapPlace builds on GhostsFor, which first asks IsUnderway, and the two queries on Change's
 * sets share ChoosingSet as their gate.
 */
#include "boardview/spirits/SpiritRules.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace Tav::BoardView::Spirits {

using Rules::CauseId;
using Rules::SpiritType;
using Rules::TavMatchState;

namespace {

// Null when the variant holds another power, so callers test the result before reading step
// fields. The pointer leads into the variant that the state hands out and must not be kept beyond
// it.
template <typename Power>
const Power* Get(const TavMatchState& state) {
    return std::get_if<Power>(&state.ActiveSpirit());
}

}  // namespace

SpiritType MatchSpirit(const TavMatchState& state) {
    return static_cast<SpiritType>(state.MatchStateConfig().availableSpirit);
}

int SpiritIndex(const TavMatchState& state) {
    return Rules::SpiritEnumExt::GetSpiritIndex(MatchSpirit(state));
}

bool ActsOnCastle(SpiritType spirit) {
    return spirit == SpiritType::Elegance || spirit == SpiritType::Deception ||
           spirit == SpiritType::Destruction || spirit == SpiritType::Deep;
}

bool IsUnderway(const TavMatchState& state) {
    return state.HasSpirit() &&
           (state.IsPossible(CauseId::SpiritStep) || state.IsPossible(CauseId::SpiritEffect));
}

std::vector<Rules::CellIndex> CastlePlacesInPlay(const TavMatchState& state) {
    std::vector<Rules::CellIndex> places;
    std::visit(
        [&places](const auto& power) {
            using Power = std::decay_t<decltype(power)>;
            // The visitor is compiled for every alternative of the variant, so this test at
            // compile time keeps those without the SpiritTemplate base from being asked for
            // graphicIncludedCentral; they add no places.
            if constexpr (std::is_base_of_v<Rules::SpiritTemplate, Power>) {
                for (const auto& place : power.graphicIncludedCentral) {
                    places.push_back(place);
                }
            }
        },
        state.ActiveSpirit());
    // These places are added to the shared ones without a check for repeats, so a place found in
    // more than one list comes back more than once.
    if (const auto* elegance = Get<Rules::SpiritOfElegance>(state);
        elegance && elegance->activatedPrePick && elegance->spiritStepsDone == 0) {
        for (const auto& list : {elegance->pickableCells, elegance->pickableForPairCells}) {
            for (const auto& place : list) {
                places.push_back(place.ToIndex());
            }
        }
    }
    return places;
}

bool OffersShrinePayment(const TavMatchState& state) {
    const int shrines = state.Player(state.ActivePlayer()).ShrinesQuantity();
    // With a quantity of 1, Faith tests 1 > 1 and gets no offer, while any other spirit tests 1 >=
    // 1 and gets one; from 2 on both do.
    return MatchSpirit(state) == SpiritType::Faith ? shrines > 1 : shrines >= 1;
}

Ghosts GhostsFor(const TavMatchState& state) {
    if (!IsUnderway(state)) {
        return Ghosts::None;
    }
    // The configured spirit picks the case and Get then confirms that the variant holds that
    // power; if it doesn't, the result is None. Faith reads no step field: its shrines show as
    // long as the power is underway.
    switch (MatchSpirit(state)) {
        case SpiritType::Beauty:
            if (const auto* beauty = Get<Rules::SpiritOfBeauty>(state);
                beauty && beauty->spiritStepsDone >= 1) {
                return Ghosts::Shrines;
            }
            break;
        case SpiritType::Cunning:
            if (const auto* cunning = Get<Rules::SpiritOfCunning>(state);
                cunning && cunning->spiritStepsDone >= 1) {
                return Ghosts::Shrines;
            }
            break;
        case SpiritType::Change:
            if (const auto* change = Get<Rules::SpiritOfChange>(state);
                change && change->spiritStepsDone >= 2) {
                return Ghosts::Shrines;
            }
            break;
        case SpiritType::Wind:
            // Exactly 1, not "at least 1" as for Beauty and Cunning: the ghosts are gone again
            // once the count reaches 2.
            if (const auto* wind = Get<Rules::SpiritOfWind>(state); wind && wind->spiritStepsDone == 1) {
                return Ghosts::WindShrines;
            }
            break;
        case SpiritType::Strength:
            if (const auto* strength = Get<Rules::SpiritOfStrength>(state)) {
                if (strength->isDoneWithMainPhase) {
                    return Ghosts::Shrines;
                }
                // Tiles need all three: no take step left, a place step open and something picked.
                // With 0 takes, 2 places and one picked tile the result is Tiles; with 1 take
                // still open it is None.
                if (strength->possibleTakeStep < 1 && strength->possiblePlaceStep >= 1 &&
                    !state.PickedList().empty()) {
                    return Ghosts::Tiles;
                }
            }
            break;
        case SpiritType::Faith:
            return Ghosts::Shrines;
        default:
            break;
    }
    return Ghosts::None;
}

// Pass the same state the ghosts were shown for, since the kind is worked out again here. A ghost
// at (2, 3, 1) gives (2, 3, 2) for Wind's shrine or Strength's tiles and stays (2, 3, 1)
// otherwise.
Rules::CellIndex GhostTapPlace(const TavMatchState& state, Rules::CellIndex ghost) {
    const Rules::CellIndex above{ghost.x, ghost.y, ghost.z + 1};
    switch (GhostsFor(state)) {
        case Ghosts::WindShrines:
        case Ghosts::Tiles:
            return above;
        default:
            return ghost;
    }
}

namespace {
// Null unless Change is active and stands exactly at TileChosen, which is what makes both queries
// below come back empty or false at any other step.
const Rules::SpiritOfChange* ChoosingSet(const TavMatchState& state) {
    const auto* change = Get<Rules::SpiritOfChange>(state);
    return change && change->spiritStepsDone == Rules::SpiritOfChange::TileChosen ? change : nullptr;
}
}  // namespace

std::vector<Rules::CellIndex> ChangeSetsHolding(const TavMatchState& state, Rules::CellIndex place) {
    std::vector<Rules::CellIndex> places;
    const auto* change = ChoosingSet(state);
    if (!change) {
        return places;
    }
    for (std::size_t set = 0; set < change->consolidable.size(); ++set) {
        const auto members = change->consolidable[set];
        if (!Rules::SetCandidates::Holds(members, place)) {
            continue;
        }
        for (const auto& member : members) {
            const auto index = member.ToIndex();
            // Candidate sets may overlap, so a place is added only once. With A chosen and the
            // sets A-B-C and A-B-D, asking for B gives B, C, D: the asked place is part of the
            // answer.
            if (index != change->choosenIndex &&
                std::find(places.begin(), places.end(), index) == places.end()) {
                places.push_back(index);
            }
        }
    }
    return places;
}

bool ChangeSetHoldsBoth(const TavMatchState& state, Rules::CellIndex first, Rules::CellIndex second) {
    const auto* change = ChoosingSet(state);
    if (!change) {
        return false;
    }
    for (std::size_t set = 0; set < change->consolidable.size(); ++set) {
        const auto members = change->consolidable[set];
        // Both places must be in the same set: with A-B-C and A-B-D, the pair B and D matches, but
        // C and D do not, although each is in some set.
        if (Rules::SetCandidates::Holds(members, first) && Rules::SetCandidates::Holds(members, second)) {
            return true;
        }
    }
    return false;
}

// Falls back to 0 for spirits without a case and when the variant holds a different power than the
// configuration names.
int PanelStep(const TavMatchState& state) {
    switch (MatchSpirit(state)) {
        case SpiritType::Beauty:
            if (const auto* beauty = Get<Rules::SpiritOfBeauty>(state)) {
                return beauty->spiritStepsDone >= 1 ? 1 : 0;
            }
            break;
        case SpiritType::Cunning:
            if (const auto* cunning = Get<Rules::SpiritOfCunning>(state)) {
                return cunning->spiritStepsDone >= 1 ? 1 : 0;
            }
            break;
        case SpiritType::Elegance:
            if (const auto* elegance = Get<Rules::SpiritOfElegance>(state)) {
                return elegance->spiritStepsDone >= 1 ? 1 : 0;
            }
            break;
        case SpiritType::Change:
            if (const auto* change = Get<Rules::SpiritOfChange>(state)) {
                // Capped because the panel's last step is 2: a count of 3 still shows 2.
                return std::min(change->spiritStepsDone, 2);
            }
            break;
        case SpiritType::Wind:
            if (const auto* wind = Get<Rules::SpiritOfWind>(state)) {
                // Until the optional step is done the answer is 0, whatever the step count; after
                // it, a count of 0 gives 1 and any other count gives 2.
                return !wind->optionalStepDone ? 0 : wind->spiritStepsDone == 0 ? 1 : 2;
            }
            break;
        case SpiritType::Strength:
            if (const auto* strength = Get<Rules::SpiritOfStrength>(state)) {
                // The finished main phase is tested first and wins over take steps still open.
                // Unlike GhostsFor, step 1 does not ask for a picked tile.
                return strength->isDoneWithMainPhase ? 2 : strength->possibleTakeStep >= 1 ? 0 : 1;
            }
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace Tav::BoardView::Spirits
