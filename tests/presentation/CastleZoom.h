#pragma once

#include <optional>

#include "harness/AppHarness.h"
#include "rules/MatchState.h"

namespace Tav::Testing {

// The castle holder's zoom as drawn: the x scale of its zoom transform, -1 without one.
inline double ZoomOf(AppHarness& app) {
    auto* holder = app.Find("castleHolder");
    auto* transform = holder ? holder->property("zoomScale").value<QObject*>() : nullptr;
    return transform ? transform->property("xScale").toDouble() : -1;
}

// A free tile on the castle's highest floor, the one a zoom is asked for.
inline std::optional<Rules::CellIndex> FreeTop(const Rules::TavMatchState& state) {
    const auto& castle = state.CentralBoard();
    for (const auto& cell : castle.GetAllAvailableCells()) {
        if (cell.Index().z == castle.HighestFloor()) {
            return cell.Index();
        }
    }
    return std::nullopt;
}

}  // namespace Tav::Testing
