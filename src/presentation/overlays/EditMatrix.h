#pragma once

#include <QPointer>
#include <QQuickItem>
#include <vector>

namespace Tav::Presentation {

// A castle layout's slot anchors as a grid, [column][row], as its editor lays them out from one
// list in row order (all of row 0, then all of row 1, ...).
using SlotGrid = std::vector<std::vector<QPointer<QQuickItem>>>;

struct EditMatrix {
    int columns = 0;
    int rows = 0;
    std::vector<QQuickItem*> trs;

    // Cell [c][r] holds entry r * columns + c; cells the list does not reach stay empty.
    [[nodiscard]] SlotGrid Init() const;
};

}  // namespace Tav::Presentation
