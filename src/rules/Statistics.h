/*
 * Holds plain counters and two short byte lists per seat, all stored inline and compared member by
 * member, so two records are equal only when the lists also agree in order.
 */
#pragma once

#include <array>
#include <cstdint>

#include "PlayerScore.h"
#include "TavConstants.h"
#include "Tiles.h"
#include "util/InlineVector.h"

namespace Tav::Rules {

// Per-seat counts of what happened in a match. Nothing in the rules reads them back;
// the developer tools show them.
struct TavPlayerStatistics {
    // Tiles are kept as one-byte codes in the order taken; the capacity is the full tile count,
    // enough even if one seat took every tile.
    Brimwick::Utils::InlineVector<std::uint8_t, TavConstants::TotalTilesNumber> takenTileCodes;
    int firstPickCounter = 0;
    int takenShrinesCounter = 0;
    int discardCounter = 0;
    int pairCounter = 0;
    int placedTileCounter = 0;
    int dragonTokenCounter = 0;
    int consolidationCounter = 0;
    int factionconsolidationCounter = 0;
    int specialConsolidationCounter = 0;
    int dragonConsolidationCounter = 0;
    SetSizeList consolidationSizeCounter;

    // The 32-bit tile flag would not fit a byte, but its code does: Army1, bit 6, is stored as 7.
    void AddTakenTileId(TileId id) { takenTileCodes.push_back(static_cast<std::uint8_t>(CodeFromTile(id))); }
    void AddConsolidationSize(int size) {
        consolidationSizeCounter.push_back(static_cast<std::uint8_t>(size));
    }
    [[nodiscard]] int GetConsolidationSize(int size) const;

    friend bool operator==(const TavPlayerStatistics&, const TavPlayerStatistics&) = default;
};

struct TavStatistics {
    std::array<TavPlayerStatistics, TavConstants::MaxPlayerCount> playerStatistics{};

    friend bool operator==(const TavStatistics&, const TavStatistics&) = default;
};

}  // namespace Tav::Rules
