/*
 * Sorts castle columns for the reveal: (0,1), (0,0), (2,0) become (2,0), (0,0), (0,1); z plays no
 * part.
 */
#include "presentation/castle/ColumnOrder.h"

#include <algorithm>

namespace Tav::Presentation {

bool TavTileComparer::operator()(const Rules::CellIndex& a, const Rules::CellIndex& b) const {
    if (a.y != b.y) {
        return a.y < b.y;
    }
    return a.x > b.x;
}

void SortColumns(std::vector<Rules::CellIndex>& columns) {
    std::stable_sort(columns.begin(), columns.end(), TavTileComparer{});
}

}  // namespace Tav::Presentation
