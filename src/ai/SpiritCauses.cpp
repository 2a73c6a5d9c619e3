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
GeneralCause ClosingEffect(int seat) {
    return GeneralCause::Plain(seat, CauseId::SpiritEffect, {0});
}

// A shrine step names the face-down tile under the place the shrine would take.
void AddShrineSteps(const TavMatchState& state, int seat, std::vector<GeneralCause>& out) {
    for (const auto& place : AIHelper::GetPossibleShrinePlacements(state, seat)) {
        out.push_back(StepAt(seat, CellIndex{place.x, place.y, place.z - 1}));
    }
}

template <typename SetList>
void AddFirstPlaceOfEachSet(int seat, const SetList& sets, std::vector<GeneralCause>& out) {
    for (std::size_t set = 0; set < sets.size(); ++set) {
        if (!sets[set].empty()) {
            out.push_back(StepAt(seat, IndexOf(sets[set].front())));
        }
    }
}

template <typename Set>
bool SetHolds(const Set& set, CellIndex place) {
    for (const auto& member : set) {
        if (IndexOf(member) == place) {
            return true;
        }
    }
    return false;
}

void AddWindSteps(const TavMatchState& state, int seat, const SpiritOfWind& wind,
                  std::vector<GeneralCause>& out) {
    auto add = [&](CellIndex place) { out.push_back(StepAt(seat, place)); };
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

void AddStrengthSteps(const TavMatchState& state, int seat, const SpiritOfStrength& strength,
                      std::vector<GeneralCause>& out) {
    const auto& player = state.Player(seat);
    if (strength.isDoneWithMainPhase) {
        AddShrineSteps(state, seat, out);
        out.push_back(GeneralCause::Plain(seat, CauseId::QuitConsolidation, {0}));
        out.push_back(ClosingEffect(seat));
        out.push_back(ClosingEffect(seat));
        return;
    }
    const bool take = strength.possibleTakeStep == 1 || strength.possibleTakeStep == 2 ||
                      !(strength.possiblePlaceStep == 1 || strength.possiblePlaceStep == 2);
    if (take) {
        AIHelper::ForEachPickableCellIndex(state, seat, [&](CellIndex place) {
            auto cell = player.GetTopCellReadOnly(place);
            ForEachSurroundingTop(player, place, [&](const Cell& neighbour) {
                if (!CellTypesMatch(*cell, neighbour)) {
                    out.push_back(StepAt(seat, place));
                }
            });
        });
    } else {
        const auto picked = state.PickedList();
        if (!picked.empty()) {
            const Cell moved = picked.front();
            AIHelper::ForEachPossibleTilePlacement(state, seat, [&](CellIndex place) {
                ForEachSurroundingTop(player, moved.index, [&](const Cell& neighbour) {
                    if (CellTypesMatch(moved, neighbour)) {
                        out.push_back(StepAt(seat, place));
                    }
                });
            });
        }
    }
    out.push_back(ClosingEffect(seat));
}

}  // namespace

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
        if (change->spiritStepsDone == 0) {
            for (const auto& place : change->changeable) {
                out.push_back(StepAt(seat, IndexOf(place)));
            }
        } else if (change->spiritStepsDone == 1) {
            const auto& player = state.Player(seat);
            for (std::size_t set = 0; set < change->consolidable.size(); ++set) {
                const auto members = change->consolidable[set];
                if (!SetHolds(members, change->choosenIndex)) {
                    continue;
                }
                ForEachSurroundingTop(player, change->choosenIndex, [&](const Cell& neighbour) {
                    if (SetHolds(members, neighbour.index)) {
                        out.push_back(StepAt(seat, neighbour.index));
                    }
                });
            }
        }
    }
    return out;
}

std::vector<GeneralCause> AIHelper::GetSpiritStepCauses(const TavMatchState& state, int seat) const {
    std::vector<GeneralCause> out;
    const auto& spiritPower = state.ActiveSpirit();
    switch (spirit) {
        case SpiritType::Beauty:
            if (const auto* beauty = std::get_if<SpiritOfBeauty>(&spiritPower)) {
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
                if (!elegance->activatedPrePick && elegance->spiritStepsDone == 0) {
                    break;
                }
                const bool pair = elegance->activatedPrePick && elegance->spiritStepsDone == 1;
                for (const auto& cell : pair ? GetPossiblePairPicks(state) : GetPossibleFirstPicks(state)) {
                    out.push_back(StepAt(seat, cell.index));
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
        case SpiritType::Deception:
        case SpiritType::Faith:
        case SpiritType::Destruction:
        case SpiritType::Deep:
            break;
        default:
            throw std::logic_error("spirit steps asked of a match without a spirit");
    }
    return out;
}

std::vector<GeneralCause> AIHelper::GetSpiritEffectCauses(const TavMatchState& state, int seat) const {
    std::vector<GeneralCause> out;
    switch (spirit) {
        case SpiritType::Beauty:
        case SpiritType::Change:
        case SpiritType::Cunning:
            out.push_back(ClosingEffect(seat));
            break;
        case SpiritType::Elegance:
        case SpiritType::Wind:
        case SpiritType::Strength:
            break;
        case SpiritType::Deception:
        case SpiritType::Deep:
            for (const auto& cell : GetPossiblePairPicks(state)) {
                out.push_back(EffectAt(seat, cell.index));
            }
            break;
        case SpiritType::Faith:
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
