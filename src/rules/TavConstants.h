#pragma once

namespace Tav {

// The game's fixed numbers. The castle grid takes its x and y extent from the layout
// asset; only its height is fixed.
namespace TavConstants {
inline constexpr int CentralBoardSizeZ = 3;
inline constexpr int StartingShrines = 40;
inline constexpr int PlayerBoardSizeX = 6;
inline constexpr int PlayerBoardSizeY = 6;
inline constexpr int TotalTilesNumber = 116;
inline constexpr int TileTypes = 29;
inline constexpr int IdenticalTiles = 4;
inline constexpr int MinPlayerCount = 2;
inline constexpr int MaxPlayerCount = 4;

// Largest castle grid a layout may describe, and the tallest stack a player board
// can hold (tiles on levels 0 to 5, a shrine on level 6).
inline constexpr int MaxCastleSizeX = 12;
inline constexpr int MaxCastleSizeY = 9;
inline constexpr int MaxTileLevel = 5;
inline constexpr int MaxStackHeight = MaxTileLevel + 2;
inline constexpr int PlayerBoardSlots = 24;
}  // namespace TavConstants

enum class LayoutName : int {
    TheFourSeasons = 0,
    AThousandTowers = 1,
    TheBarracks = 2,
    ThePillarsOfCreations = 3,
    TheFortress = 4,
    TheBlockHouse = 5,
    ParadeGround = 6,
    TheKeep = 7,
    TheDragonHead = 8,
    MonasteryOfTheAbyss = 9,
    TheGatesOfDestiny = 10,
    TheForbiddenCity = 11,
    BaseLayout2P = 12,
    BaseLayout3P = 13,
    BaseLayout4P = 14,
};
inline constexpr int LayoutCount = 15;

const char* LayoutNameText(LayoutName name);

}  // namespace Tav
