/*
 * Represents each tile kind as a single bit and each suit or face value as a mask over those bits.
 * The conversions switch between a flag and its small code, which is the bit position plus one,
 * while the queries find a tile's suit or value by testing it against the masks in order. Bit
 * positions therefore tie everything together: moving one tile means changing the masks, the codes
 * and whatever stores them.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Tav::Rules {

// One bit per tile kind, so suit and face-value tests are mask operations.
enum class TileId : std::uint32_t {
    Empty = 0,
    Merchant1 = 1u << 0,
    Merchant2 = 1u << 1,
    Merchant3 = 1u << 2,
    Merchant4 = 1u << 3,
    Merchant5 = 1u << 4,
    Merchant6 = 1u << 5,
    Army1 = 1u << 6,
    Army2 = 1u << 7,
    Army3 = 1u << 8,
    Army4 = 1u << 9,
    Army5 = 1u << 10,
    Army6 = 1u << 11,
    Farmer1 = 1u << 12,
    Farmer2 = 1u << 13,
    Farmer3 = 1u << 14,
    Farmer4 = 1u << 15,
    Farmer5 = 1u << 16,
    Farmer6 = 1u << 17,
    Season1 = 1u << 18,
    Season2 = 1u << 19,
    Season3 = 1u << 20,
    Season4 = 1u << 21,
    Wind1 = 1u << 22,
    Wind2 = 1u << 23,
    Wind3 = 1u << 24,
    Wind4 = 1u << 25,
    Dragon1 = 1u << 26,
    Dragon2 = 1u << 27,
    Dragon3 = 1u << 28,
    Shrine = 1u << 29,
};

// Each mask is the union of its suit's bits: Merchant covers bits 0 to 5 (63), Soldier the next
// six (63 << 6 = 4032), while Season and Wind have four bits and Dragon three.
enum class TileType : std::uint32_t {
    Empty = 0,
    Merchant = 63,
    Soldier = 4032,
    Farmer = 258048,
    Season = 3932160,
    Wind = 62914560,
    Dragon = 469762048,
    Shrine = 536870912,
};

// Each mask gathers one face value across the suits. One joins bits 0, 6, 12, 18, 22 and 26; Four
// has no Dragon, and Five and Six cover only the three six-tile suits.
enum class TileValue : std::uint32_t {
    EmptyOrShrine = 0,
    One = 71569473,
    Two = 143138946,
    Three = 286277892,
    Four = 35684872,
    Five = 66576,
    Six = 133152,
};

constexpr std::uint32_t Bits(TileId id) {
    return static_cast<std::uint32_t>(id);
}
constexpr std::uint32_t Bits(TileType type) {
    return static_cast<std::uint32_t>(type);
}
constexpr std::uint32_t Bits(TileValue value) {
    return static_cast<std::uint32_t>(value);
}

// Tiles are stored compactly as a code: 0 Empty, 1..29 the playing kinds in bit
// order, 30 Shrine.
constexpr TileId TileFromCode(int code) {
    // Code 7 gives 1 << 6, Army1, and code 30 gives Shrine. Zero needs its own branch because it
    // would shift by -1; callers must stay within 0 to 30.
    return code == 0 ? TileId::Empty : static_cast<TileId>(1u << (code - 1));
}
constexpr int CodeFromTile(TileId id) {
    auto bits = Bits(id);
    int code = 0;
    // Counts the shifts needed to reach zero: Merchant3 is 4, then 2, 1, 0, hence code 3. Empty
    // never enters the loop and gives 0.
    while (bits != 0) {
        bits >>= 1;
        ++code;
    }
    return code;
}
// True for the 31 members of TileId and for nothing else (no combinations).
constexpr bool IsTileIdMember(std::uint32_t bits) {
    // Clearing the lowest set bit leaves zero only for a single bit: 4 & 3 is 0, but 6 & 5 is 4,
    // so a combination is rejected.
    return bits == 0 || ((bits & (bits - 1)) == 0 && bits <= Bits(TileId::Shrine));
}

namespace TileEnumExt {
inline constexpr TileType SuitOrder[] = {TileType::Merchant, TileType::Soldier, TileType::Farmer,
                                         TileType::Season,   TileType::Wind,    TileType::Dragon};
inline constexpr TileValue ValueOrder[] = {TileValue::One,  TileValue::Two,  TileValue::Three,
                                           TileValue::Four, TileValue::Five, TileValue::Six};

constexpr TileType GetTileType(TileId id) {
    if (id == TileId::Empty) {
        return TileType::Empty;
    }
    if (id == TileId::Shrine) {
        return TileType::Shrine;
    }
    for (TileType suit : SuitOrder) {
        if ((Bits(id) & Bits(suit)) != 0) {
            return suit;
        }
    }
    return TileType::Empty;
}

constexpr bool IsSpecialType(TileType type) {
    return type == TileType::Season || type == TileType::Wind || type == TileType::Dragon;
}

constexpr bool IsSpecialType(TileId id) {
    auto bits = Bits(id) & ~Bits(TileId::Shrine);
    if (bits == 0) {
        return false;
    }
    return (bits & (Bits(TileType::Season) | Bits(TileType::Wind) | Bits(TileType::Dragon))) != 0;
}

// Wind2 is bit 23, which lies in the mask of Two, so it yields 2. Empty and Shrine yield 0.
constexpr int GetTileValue(TileId id) {
    auto bits = Bits(id) & ~Bits(TileId::Shrine);
    if (bits == 0) {
        return 0;
    }
    for (int value = 1; value <= 6; ++value) {
        if ((bits & Bits(ValueOrder[value - 1])) != 0) {
            return value;
        }
    }
    return 0;
}
}  // namespace TileEnumExt

// Member names, as used in logs and texts ("Merchant3").
std::string_view TileIdName(TileId id);

}  // namespace Tav::Rules
