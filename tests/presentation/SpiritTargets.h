#pragma once

#include <QQuickItem>

#include "boardview/spirits/SpiritRules.h"
#include "presentation/director/MatchViews.h"
#include "rules/Causes.h"
#include "rules/MatchState.h"

namespace Tav::Testing {

// The view a spirit cause of `seat` names: a castle tile, a ghost on its place or on the place
// above (shrine steps name the tile below), or a tile of the seat's own board.
inline QQuickItem* SpiritTarget(Presentation::MatchViews& views, const Rules::TavMatchState& live, int seat,
                                const Rules::GeneralCause& cause) {
    const Rules::CellIndex cell = cause.cellIndexes[0];
    if (BoardView::Spirits::ActsOnCastle(BoardView::Spirits::MatchSpirit(live))) {
        auto* tile = views.Castle().TileAt(cell);
        return tile ? tile->Item() : nullptr;
    }
    for (const auto& ghost : views.Boards().Ghosts()) {
        if (auto* view = ghost.Get();
            view && (view->index == cell || view->index == Rules::CellIndex{cell.x, cell.y, cell.z + 1})) {
            return view->Item();
        }
    }
    auto* tile = views.Boards().TileAt(seat, cell);
    return tile ? tile->Item() : nullptr;
}

}  // namespace Tav::Testing
