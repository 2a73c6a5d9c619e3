// The candidate causes through which a computer seat works an active spirit power.
// Generous rather than exact: the search tries each one and drops those refused.
#include <stdexcept>

#include "AIHelper.h"

namespace Tav::AI {
namespace {

using Rules::SpiritOfBeauty;
using Rules::SpiritOfChange;
using Rules::SpiritOfCunning;
using Rules::SpiritOfElegance;
using Rules::SpiritOfStrength;
using Rules::SpiritOfWind;

GeneralCause StepAt(int seat, CellIndex place) {
    return GeneralCause::WithIndexes(seat, CauseId::SpiritStep, {0}, {place});
}
GeneralCause EffectAt(int seat, CellIndex place) {
    return GeneralCause::WithIndexes(seat, CauseId::SpiritEffect, {0}, {place});
}
// An effect that names no place, in contrast to EffectAt. It is how a seat stops or completes a
// power, so it is added wherever stopping might be accepted.
GeneralCause ClosingEffect(int seat) {
    return GeneralCause::Plain(seat, CauseId::SpiritEffect, {0});
}

// A shrine step names the face-down tile under the place the shrine would take.
void AddShrineSteps(const TavMatchState& state, int seat, std::vector<GeneralCause>& out) {
    // The possible placements give the place of the shrine itself, one floor above the tile to be
    // named: a shrine at (4, 5, 2) becomes a step at (4, 5, 1).
    for (const auto& place : AIHelper::GetPossibleShrinePlacements(state, seat)) {
        out.push_back(StepAt(seat, CellIndex{place.x, place.y, place.z - 1}));
    }
}

// One place is enough to name a set, so a set of four gives one candidate instead of four. Empty
// entries are skipped because they have no front to read.
template <typename SetList>
void AddFirstPlaceOfEachSet(int seat, const SetList& sets, std::vector<GeneralCause>& out) {
    for (std::size_t set = 0; set < sets.size(); ++set) {
        if (!sets[set].empty()) {
            out.push_back(StepAt(seat, IndexOf(sets[set].front())));
        }
    }
}

// Offers one kind of step according to the power's progress: flips, lifting a shrine, or setting
// the lifted shrine down. The closing effect is added in every case, so the list is never empty,
// even when one step is done and no shrine was removed.
void AddWindSteps(const TavMatchState& state, int seat, const SpiritOfWind& wind,
                  std::vector<GeneralCause>& out) {
    auto add = [&](CellIndex place) { out.push_back(StepAt(seat, place)); };
    // Flips come up at two moments: first as the optional opening step, unless it is done or
    // impossible, and again once two steps are done. With no step done and the optional one
    // settled, the shrine branch below is reached instead.
    const bool flipPhase = (!wind.optionalStepDone && !wind.cantFlip) || wind.spiritStepsDone >= 2;
    if (flipPhase) {
        AIHelper::ForEachFlippableCellIndex(state, seat, add);
    } else if (wind.spiritStepsDone == 0) {
        AIHelper::ForEachShrineCellIndex(state, seat, add);
    } else if (wind.removedShrine) {
        for (const auto& place : AIHelper::GetWindShrinePlacements(state, seat)) {
            add(place);
        }
    }
    out.push_back(ClosingEffect(seat));
}

// Strength takes up to two tops (a stop after the first goes on to placing), places
// the tiles in hand, earliest first, then crowns the sets they made.
void AddStrengthSteps(const TavMatchState& state, int seat, const SpiritOfStrength& strength,
                      std::vector<GeneralCause>& out) {
    const auto& player = state.Player(seat);
    // The order of the checks is the order of the power's phases turned around: the finished main
    // phase is tested first, then taking, then placing. Each branch returns, so causes of
    // different phases never mix in one list.
    if (strength.isDoneWithMainPhase) {
        AddShrineSteps(state, seat, out);
        out.push_back(GeneralCause::Plain(seat, CauseId::QuitConsolidation, {0}));
        out.push_back(ClosingEffect(seat));
        return;
    }
    if (strength.possibleTakeStep >= 1) {
        // A top worth lifting has a neighbour of another kind; when none has, any top.
        const auto before = out.size();
        // The caller may hand over a list that already has entries, so the size before the loop,
        // and not emptiness, tells whether the filter found anything.
        AIHelper::ForEachPickableCellIndex(state, seat, [&](CellIndex place) {
            auto cell = player.GetTopCellReadOnly(place);
            bool offered = false;
            ForEachSurroundingTop(player, place, [&](const Cell& neighbour) {
                // A top with three differing neighbours would otherwise be listed three times; the
                // flag keeps it to one step.
                if (!offered && !CellTypesMatch(*cell, neighbour)) {
                    out.push_back(StepAt(seat, place));
                    offered = true;
                }
            });
        });
        if (out.size() == before) {
            AIHelper::ForEachPickableCellIndex(state, seat,
                                               [&](CellIndex place) { out.push_back(StepAt(seat, place)); });
        }
        // Stopping is offered only with one take left and a tile in hand, since without a tile
        // there would be nothing to go on placing.
        if (strength.possibleTakeStep == 1 && !state.pickedCells.empty()) {
            out.push_back(GeneralCause::Plain(seat, CauseId::SpiritStep, {SpiritOfStrength::StopParameter}));
        }
        return;
    }
    if (strength.possiblePlaceStep >= 1 && !state.pickedCells.empty()) {
        // A tile is moved to join its kind: the places beside a face-up top of its kind,
        // or any place when there is none.
        const Cell& moved = state.pickedCells.front();
        const auto before = out.size();
        // The neighbours are scanned completely before the place is added, so a place beside
        // several matching tops is listed once. Shrines and face-down tiles don't count as a match
        // even when their type agrees.
        AIHelper::ForEachPossibleTilePlacement(state, seat, [&](CellIndex place) {
            bool joins = false;
            ForEachSurroundingTop(player, place, [&](const Cell& neighbour) {
                joins =
                    joins || (neighbour.isUpside && !IsShrine(neighbour) && CellTypesMatch(neighbour, moved));
            });
            if (joins) {
                out.push_back(StepAt(seat, place));
            }
        });
        if (out.size() == before) {
            AIHelper::ForEachPossibleTilePlacement(
                state, seat, [&](CellIndex place) { out.push_back(StepAt(seat, place)); });
        }
        return;
    }
    // Nothing is left to take, and nothing is left to place or no tile is in hand, so closing is
    // the only candidate.
    out.push_back(ClosingEffect(seat));
}

}  // namespace

// Lists the steps that choose tiles for Beauty, Cunning and Change, going by the power held in the
// state and for the active seat. It is empty without a spirit, when no spirit step is possible,
// for other powers, and once the choosing steps are done. The spirit check has to come before the
// active power is read.
std::vector<GeneralCause> AIHelper::ExtractSpiritTileSelectionCauses(const TavMatchState& state) {
    std::vector<GeneralCause> out;
    if (!state.HasSpirit() || !state.IsPossible(CauseId::SpiritStep)) {
        return out;
    }
    const int seat = state.ActivePlayer();
    const auto& spiritPower = state.ActiveSpirit();
    if (const auto* beauty = std::get_if<SpiritOfBeauty>(&spiritPower);
        beauty && beauty->spiritStepsDone == 0) {
        AddFirstPlaceOfEachSet(seat, beauty->consolidable, out);
    } else if (const auto* cunning = std::get_if<SpiritOfCunning>(&spiritPower);
               cunning && cunning->spiritStepsDone == 0) {
        AddFirstPlaceOfEachSet(seat, cunning->consolidable, out);
    } else if (const auto* change = std::get_if<SpiritOfChange>(&spiritPower)) {
        // Change chooses twice: first any changeable place, then a second place that goes with the
        // first.
        if (change->spiritStepsDone == 0) {
            for (const auto& place : change->changeable) {
                out.push_back(StepAt(seat, IndexOf(place)));
            }
        } else if (change->spiritStepsDone == 1) {
            const auto& player = state.Player(seat);
            for (std::size_t set = 0; set < change->consolidable.size(); ++set) {
                const auto members = change->consolidable[set];
                // Only sets that contain the first chosen place matter, and within them only
                // members touching it. If the chosen tile ends a row of four, the one beside it is
                // offered and the two farther along are not.
                if (!Rules::SetCandidates::Holds(members, change->choosenIndex)) {
                    continue;
                }
                ForEachSurroundingTop(player, change->choosenIndex, [&](const Cell& neighbour) {
                    if (Rules::SetCandidates::Holds(members, neighbour.index)) {
                        out.push_back(StepAt(seat, neighbour.index));
                    }
                });
            }
        }
    }
    return out;
}

// Chooses by the helper's spirit and then checks that the state's active power is of the same
// kind; when the two disagree, the list stays empty instead of reading the wrong power. The step
// counter selects the phase, and a count past the last handled phase also gives an empty list.
std::vector<GeneralCause> AIHelper::GetSpiritStepCauses(const TavMatchState& state, int seat) const {
    std::vector<GeneralCause> out;
    const auto& spiritPower = state.ActiveSpirit();
    switch (spirit) {
        case SpiritType::Beauty:
            if (const auto* beauty = std::get_if<SpiritOfBeauty>(&spiritPower)) {
                // Beauty runs in two phases: step 0 names a set, and step 1 either places a shrine
                // or closes without one. Cunning below follows the same pattern.
                if (beauty->spiritStepsDone == 0) {
                    out = ExtractSpiritTileSelectionCauses(state);
                } else if (beauty->spiritStepsDone == 1) {
                    AddShrineSteps(state, seat, out);
                    out.push_back(ClosingEffect(seat));
                }
            }
            break;
        case SpiritType::Elegance:
            if (const auto* elegance = std::get_if<SpiritOfElegance>(&spiritPower)) {
                // Activated after the first pick, its one step is the pair.
                const bool pair = elegance->spiritStepsDone == (elegance->activatedPrePick ? 1 : 0);
                if (!pair) {
                    for (const auto& cell : GetPossibleFirstPicks(state)) {
                        out.push_back(StepAt(seat, cell.index));
                    }
                } else if (!state.pickedCells.empty()) {
                    // Any uncovered copy of the picked tile: the power decides which sides count.
                    const TileId value = state.pickedCells.front().value;
                    const auto& castle = state.CentralBoard();
                    // Goes through every place of the castle on all floors and keeps those that
                    // hold the same value, are still occupied and have their top free.
                    for (int x = 0; x < sizeX; ++x) {
                        for (int y = 0; y < sizeY; ++y) {
                            for (int z = 0; z < Rules::TavCentralBoard::Floors; ++z) {
                                const CellIndex place{x, y, z};
                                if (castle.GetCellValue(place) == value && !castle.IsCellNull(place) &&
                                    castle.IsTopSideAvailable(place)) {
                                    out.push_back(StepAt(seat, place));
                                }
                            }
                        }
                    }
                }
            }
            break;
        case SpiritType::Wind:
            if (const auto* wind = std::get_if<SpiritOfWind>(&spiritPower)) {
                AddWindSteps(state, seat, *wind, out);
            }
            break;
        case SpiritType::Strength:
            if (const auto* strength = std::get_if<SpiritOfStrength>(&spiritPower)) {
                AddStrengthSteps(state, seat, *strength, out);
            }
            break;
        case SpiritType::Change:
            if (const auto* change = std::get_if<SpiritOfChange>(&spiritPower)) {
                // Counts 0 and 1 are the two tile choices, 2 is the shrine or closing, and at 3
                // only closing remains.
                if (change->spiritStepsDone <= 1) {
                    out = ExtractSpiritTileSelectionCauses(state);
                } else if (change->spiritStepsDone == 2) {
                    AddShrineSteps(state, seat, out);
                    out.push_back(ClosingEffect(seat));
                } else if (change->spiritStepsDone == 3) {
                    out.push_back(ClosingEffect(seat));
                }
            }
            break;
        case SpiritType::Cunning:
            if (const auto* cunning = std::get_if<SpiritOfCunning>(&spiritPower)) {
                if (cunning->spiritStepsDone == 0) {
                    out = ExtractSpiritTileSelectionCauses(state);
                } else if (cunning->spiritStepsDone == 1) {
                    AddShrineSteps(state, seat, out);
                    out.push_back(ClosingEffect(seat));
                }
            }
            break;
        // These four powers work through effects alone. They are listed so that asking for their
        // steps gives an empty list, while the default case throws.
        case SpiritType::Deception:
        case SpiritType::Faith:
        case SpiritType::Destruction:
        case SpiritType::Deep:
            break;
        default:
            // Reaching this is an error in the caller, which must ask only when the match has a
            // spirit.
            throw std::logic_error("spirit steps asked of a match without a spirit");
    }
    return out;
}

// The counterpart to the step list, for causes sent as a spirit effect. It looks at the spirit
// type and not at the power's progress, so a closing effect may be listed too early and is then
// left to the rules to refuse.
std::vector<GeneralCause> AIHelper::GetSpiritEffectCauses(const TavMatchState& state, int seat) const {
    std::vector<GeneralCause> out;
    switch (spirit) {
        case SpiritType::Beauty:
        case SpiritType::Change:
        case SpiritType::Cunning:
            out.push_back(ClosingEffect(seat));
            break;
        // Wind has its closing effect added among its steps, so nothing is repeated here; Elegance
        // is worked by steps alone.
        case SpiritType::Elegance:
        case SpiritType::Wind:
            break;
        case SpiritType::Strength:
            out.push_back(ClosingEffect(seat));
            break;
        // Both powers aim their effect at a tile that could be taken as the second of a pair, one
        // candidate for each.
        case SpiritType::Deception:
        case SpiritType::Deep:
            for (const auto& cell : GetPossiblePairPicks(state)) {
                out.push_back(EffectAt(seat, cell.index));
            }
            break;
        case SpiritType::Faith:
            // Faith names the place the shrine will take, without the shift to the floor below
            // that the shrine steps of other powers use.
            for (const auto& place : GetPossibleShrinePlacements(state, seat)) {
                out.push_back(EffectAt(seat, place));
            }
            break;
        case SpiritType::Destruction:
            ForEachCentralCellVisibleIndex(state,
                                           [&](CellIndex place) { out.push_back(EffectAt(seat, place)); });
            break;
        default:
            throw std::logic_error("spirit effects asked of a match without a spirit");
    }
    return out;
}

}  // namespace Tav::AI
