#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Tav::Rules {

// A position: (x, y, floor) on the castle, (x, y, level) on a player board.
// (-1, -1, -1) stands for no place at all, such as a neighbour off the castle.
struct CellIndex {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    friend constexpr bool operator==(const CellIndex&, const CellIndex&) = default;

    // Wrapping arithmetic; positions in sets and lists are hashed with it.
    [[nodiscard]] constexpr std::int32_t GetHashCode() const {
        auto h = static_cast<std::uint32_t>(29 * 37);
        h = (h + static_cast<std::uint32_t>(x)) * 37u;
        h = (h + static_cast<std::uint32_t>(y)) * 37u;
        h = h + static_cast<std::uint32_t>(z);
        return static_cast<std::int32_t>(h);
    }
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] std::string ToCompactString() const;
};

inline constexpr CellIndex NoPlace{-1, -1, -1};

}  // namespace Tav::Rules

template <>
struct std::hash<Tav::Rules::CellIndex> {
    std::size_t operator()(const Tav::Rules::CellIndex& index) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(index.GetHashCode()));
    }
};
