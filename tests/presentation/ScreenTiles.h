#pragma once

// Whether the match screen shows the tiles a state holds.
#include "presentation/director/MatchViews.h"
#include "rules/TavRules.h"

namespace Tav::Testing {

// Castle places where the screen shows a tile and `state` holds none, or the other way round.
inline int CastleMismatches(Presentation::MatchViews& views, const Rules::TavMatchState& state) {
    auto& castle = views.Castle();
    int wrong = 0;
    for (int x = 0; x < castle.SizeX(); ++x) {
        for (int y = 0; y < castle.SizeY(); ++y) {
            for (int z = 0; z < Rules::TavCentralBoard::Floors; ++z) {
                wrong += (castle.TileAt({x, y, z}) != nullptr) != !state.CentralBoard().IsCellNull({x, y, z});
            }
        }
    }
    return wrong;
}

// The same for the board of `seat`.
inline int BoardMismatches(Presentation::MatchViews& views, const Rules::TavMatchState& state, int seat) {
    auto& boards = views.Boards();
    int wrong = 0;
    for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
        for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
            for (int z = 0; z < TavConstants::MaxStackHeight; ++z) {
                const bool holds = Rules::TavPlayer::IsCellInPlayerLayout({x, y, 0}) &&
                                   !state.Player(seat).IsCellNull({x, y, z});
                wrong += (boards.TileAt(seat, {x, y, z}) != nullptr) != holds;
            }
        }
    }
    return wrong;
}

// The castle and every board.
inline int TileMismatches(Presentation::MatchViews& views, const Rules::TavMatchState& state) {
    int wrong = CastleMismatches(views, state);
    for (int seat = 0; seat < state.PlayerCount(); ++seat) {
        wrong += BoardMismatches(views, state, seat);
    }
    return wrong;
}

}  // namespace Tav::Testing
