#pragma once

#include "rules/CellIndex.h"

// What the spirits' own sequence files share beside the sequences' class.
namespace Tav::Presentation::SpiritFamilies {

// After a step has shown what it did, in the match's scaled seconds.
inline constexpr double kStepBeat = 1.0;

// The place on top of a board cell, where a crowning shrine goes.
inline Rules::CellIndex Above(Rules::CellIndex cell) {
    return {cell.x, cell.y, cell.z + 1};
}

}  // namespace Tav::Presentation::SpiritFamilies
