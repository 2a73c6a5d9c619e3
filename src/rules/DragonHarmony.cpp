// The Dragon of Harmony: four mirror tests of a board.
#include "DragonResolver.h"

#include <algorithm>

#include "DragonBoard.h"
#include "TavRules.h"

namespace Tav::Rules {

using namespace DragonBoard;

// Compares the board with its own mirror image along both axes, once for the base tiles and once
// for the shrines. Each base symmetry is worth 4 and each shrine symmetry 2, so the result lies
// between 0 and 12. The score is returned, not stored: CalculateDragons writes it to the seat.
int TavDragonResolver::CalculateDragonOfHarmony(int seat) const {
    const auto& player = Seat(seat);
    // Sandboxes score boards thousands of times a turn with a silent console: the lines are
    // only built when someone reads them.
    IRulebookConsole* console = rules.Logger();
    const bool logging = console != nullptr && console->Enabled();
    // Uses the console without a null test, so each call has to sit behind `logging`.
    auto line = [&](const std::string& text) { console->WL(text); };
    if (logging) {
        console->Return();
        line("Calculating Dragon Of Harmony for player " + std::to_string(seat));
    }

    const auto bases = player.GetPlayerTiles(false, true);
    const auto shrines = player.GetOnlyShrineTiles();
    auto describe = [](const std::optional<Cell>& cell) { return cell ? cell->ToString() : std::string(); };

    // One mirror test: the first mismatch ends it; it scores only when the board holds
    // something of the kind compared.
    auto mirrorTest = [&](const CellGrid& grid, bool horizontal, bool byLevel, const char* brokenPrefix,
                          const char* confirmed) {
        // An empty grid mirrors itself perfectly. Without this flag a board with no shrines would
        // earn both shrine symmetries, 2 + 2 points, for nothing.
        bool any = false;
        for (const auto& column : grid) {
            for (const auto& cell : column) {
                any = any || cell.has_value();
            }
        }
        for (int x = 0; x < TavConstants::PlayerBoardSizeX; ++x) {
            for (int y = 0; y < TavConstants::PlayerBoardSizeY; ++y) {
                const auto& a = At(grid, x, y);
                // `horizontal` flips x and keeps y, otherwise y is flipped. On a board 6 wide, x 1
                // is compared with x 4. The loops cover the whole grid, so each pair is met twice,
                // which cannot change the answer.
                const auto& b = horizontal ? At(grid, TavConstants::PlayerBoardSizeX - 1 - x, y)
                                           : At(grid, x, TavConstants::PlayerBoardSizeY - 1 - y);
                // Two places match when both are empty or when both hold a cell at the same level.
                // Levels 2 and 2 match, 2 and 1 do not, nor does a cell facing an empty place.
                // Suit and value play no part, in the shrine tests either: `byLevel` only selects
                // the wording of the log line.
                const bool match = (!a && !b) || (a && b && a->index.z == b->index.z);
                // The silent path leaves before any text is built; the logging path below returns
                // the same false after its line, so the score does not depend on the console.
                if (!match && !logging) {
                    return false;
                }
                if (!match) {
                    // Levels print as numbers, tiles by their member name.
                    auto side = [&](const std::optional<Cell>& cell) {
                        // When one side is empty, both go through `describe`, which gives an empty
                        // text for a missing cell. Past this test both cells exist and may be
                        // dereferenced.
                        if (!(a && b)) {
                            return describe(cell);
                        }
                        return byLevel ? std::to_string(cell->index.z) : std::string(TileIdName(cell->value));
                    };
                    const std::string left = side(a);
                    const std::string right = side(b);
                    line(std::string(brokenPrefix) + std::to_string(x) + " " + std::to_string(y) +
                         (byLevel ? " as their Z coord are " : " as Type is coord are ") + left + " and " +
                         right);
                    return false;
                }
            }
        }
        if (any && logging) {
            line(confirmed);
        }
        return any;
    };

    // The four tests are independent and simply add up. Base tiles mirrored along x only, on a
    // board without shrines, give 4 + 0 + 0 + 0 = 4.
    int points = 0;
    points += mirrorTest(bases, true, true, "BASE Horizontal Simmetry broken by coords ",
                         "Base Horizontal Simmetry is confirmed")
                  ? 4
                  : 0;
    points += mirrorTest(shrines, true, false, "SHRINE Horizontal Simmetry broken by coords ",
                         "SHRINE Shrine horizontal Simmetry is confirmed")
                  ? 2
                  : 0;
    points += mirrorTest(bases, false, true, "BASE Vertical Simmetry broken by coords ",
                         "Base Vertical Simmetry is confirmed")
                  ? 4
                  : 0;
    points += mirrorTest(shrines, false, false, "SHRINE Vertical Simmetry broken by coords ",
                         "SHRINE Shrine Vertical Simmetry is confirmed")
                  ? 2
                  : 0;

    if (logging) {
        console->Return();
        line("End Dragon Of Harmony for player " + std::to_string(seat) + " calculation");
        console->Return();
    }
    return points;
}

}  // namespace Tav::Rules
