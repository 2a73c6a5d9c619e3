/*
 * Deals a flat list in row order into a grid indexed by column first.
 */
#include "presentation/overlays/EditMatrix.h"

#include <algorithm>

namespace Tav::Presentation {

SlotGrid EditMatrix::Init() const {
    // A negative size counts as 0 and gives an empty grid or empty columns.
    const int width = std::max(columns, 0);
    const int height = std::max(rows, 0);
    SlotGrid grid(static_cast<std::size_t>(width),
                  std::vector<QPointer<QQuickItem>>(static_cast<std::size_t>(height)));
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            // With 3 columns, cell [1][2] takes entry 2 * 3 + 1 = 7.
            const auto entry = static_cast<std::size_t>(r * width + c);
            if (entry < trs.size()) {
                grid[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = trs[entry];
            }
        }
    }
    return grid;
}

}  // namespace Tav::Presentation
