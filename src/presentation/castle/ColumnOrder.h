#pragma once

#include <vector>

#include "rules/CellIndex.h"

namespace Tav::Presentation {

// The order in which the castle rises: row by row from y = 0, each row from its highest x down.
struct TavTileComparer {
    // Columns are compared by their first place.
    bool operator()(const Rules::CellIndex& a, const Rules::CellIndex& b) const;
};

void SortColumns(std::vector<Rules::CellIndex>& columns);

}  // namespace Tav::Presentation
