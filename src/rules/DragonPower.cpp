// The Dragon of Power: the strongest group of each faction, compared between neighbouring seats.
#include "DragonResolver.h"

#include <algorithm>

#include "DragonBoard.h"
#include "TavRules.h"

namespace Tav::Rules {

using namespace DragonBoard;

// Flood-fills each connected group of the suit and keeps the largest sum of tile values. Groups
// touch through sides, not corners. Farmer groups of 3 + 4 and of a single 6 give 7; a board
// without the suit gives 0, which CalculateScoreGain treats as earning nothing in a draw.
int TavDragonResolver::FindHighestValueTileGroup(TileType type, const TavPlayer& player) {
    const auto faceUp = player.GetPlayerTiles(true, false);
    BoardGrid<bool> visited{};
    // Serves both as the test for a starting place and as the joining rule of FloodRegion, whose
    // start must itself be joinable. An empty place fails before its value is read.
    auto ofSuit = [&](int x, int y) {
        const auto& cell = At(faceUp, x, y);
        return cell && TileEnumExt::GetTileType(cell->value) == type;
    };
    int best = 0;
    for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
        for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
            if (!ofSuit(x, y) || visited[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                continue;
            }
            int sum = 0;
            FloodRegion(x, y, visited, ofSuit,
                        [&](int px, int py) { sum += TileEnumExt::GetTileValue(At(faceUp, px, py)->value); });
            best = std::max(best, sum);
        }
    }
    return best;
}

// Adds to the dragon scores instead of setting them, so the scores must be zeroed first, as
// CalculateDragons does. The three suits are compared separately and their points add up.
void TavDragonResolver::CalculateDragonOfPower() {
    const auto& state = rules.GetReadonlySnapshot();
    const std::pair<TileType, const char*> suits[] = {
        {TileType::Merchant, "merchant"}, {TileType::Soldier, "soldier"}, {TileType::Farmer, "farmer"}};
    for (const auto& [suit, name] : suits) {
        // Seats that are not playing keep 0; the array has room for four seats.
        std::array<int, 4> values{};
        for (int seat = 0; seat < state.PlayerCount(); ++seat) {
            values[static_cast<std::size_t>(seat)] = FindHighestValueTileGroup(suit, state.Player(seat));
        }
        CalculateScoreGain(values, name);
    }
}

void TavDragonResolver::CalculateScoreGain(const std::array<int, 4>& values, const std::string& debug) {
    auto& state = rules.State();
    const int count = state.PlayerCount();
    auto add = [&](int seat, int points) { state.MutablePlayer(seat).playerScore.AddDragonScore(points); };
    IRulebookConsole* console = rules.Logger();
    // Two seats need their own branch: in the ring below, both neighbours of seat 0 would be seat
    // 1, and the same comparison would pay twice.
    if (count == 2) {
        const std::string tail =
            " score[0] = " + std::to_string(values[0]) + " score[1] = " + std::to_string(values[1]);
        if (values[0] > values[1]) {
            add(0, 2);
            if (console != nullptr)
                console->WL("player 0 won " + debug + tail);
        } else if (values[1] > values[0]) {
            add(1, 2);
            if (console != nullptr)
                console->WL("player 1 won " + debug + tail);
        } else if (values[0] != 0) {
            add(0, 1);
            add(1, 1);
            if (console != nullptr)
                console->WL(debug + " drawed" + tail);
        }
        return;
    }
    // Each seat is paid only for its own comparisons with the seats before and after it. With
    // values 5, 3, 5, seat 0 gets 2 for beating seat 1 and 1 for the draw with seat 2, so 3; seat
    // 1 gets 0 and seat 2 gets 3.
    for (int seat = 0; seat < count; ++seat) {
        const int own = values[static_cast<std::size_t>(seat)];
        // Adding `count` before subtracting 1 keeps the left operand of the remainder from going
        // negative: seat 0 of 4 gives 3, not -1.
        for (int other : {(seat + 1) % count, (seat + count - 1) % count}) {
            const int theirs = values[static_cast<std::size_t>(other)];
            if (theirs < own) {
                add(seat, 2);
            } else if (theirs == own && own != 0) {
                add(seat, 1);
            }
        }
    }
}

}  // namespace Tav::Rules
