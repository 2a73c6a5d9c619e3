#pragma once

// Hand-laid positions for the power tests: a castle of chosen tiles, a filled board.
#include <utility>
#include <vector>

#include "RulesFixture.h"

namespace Tav::Rules::Testing {

using CastleTiles = std::vector<std::pair<CellIndex, TileId>>;

// Empties the castle, lays the given tiles and starts the turn again on it.
inline void LayCastle(TavRules& rules, const CastleTiles& tiles) {
    auto& castle = rules.State().centralBoard;
    castle.Reset(castle.SizeX(), castle.SizeY());
    for (const auto& [place, value] : tiles) {
        castle.Deal(place, value);
    }
    rules.CauseManager().SetStartTurnPossibleCauses();
}

// Covers the slots of a seat's board, in x then y order, with face-up tiles of changing
// kinds, leaving the last `freePlaces` slots empty; the last slot is (5, 3).
inline void FillBoard(TavRules& rules, int seat, int freePlaces) {
    int left = TavConstants::PlayerBoardSlots - freePlaces;
    for (int x = 0; x < 6 && left > 0; ++x) {
        for (int y = 0; y < 6 && left > 0; ++y) {
            if (TavPlayer::IsSlot(x, y)) {
                Put(rules, seat, x, y, TileFromCode(1 + (x + 2 * y) % TavConstants::TileTypes));
                --left;
            }
        }
    }
}

}  // namespace Tav::Rules::Testing
