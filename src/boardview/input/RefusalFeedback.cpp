/*
 * Turns a refusal from the rules into calls on the feedback actions, so that the refused place and
 * the tiles that explain it can be shown. The first cell and the seat are read once, and small
 * lambdas then skip empty actions and correct the floor. A switch on the refusal's kind picks
 * which of them run. Nothing is kept between calls, and kinds outside the switch do nothing.
 */
#include "boardview/input/RefusalFeedback.h"

#include <algorithm>

namespace Tav::BoardView {

using Rules::CellIndex;
using Rules::InvalidType;

void ShowRefusal(const Rules::GeneralConsequence& refusal, const Rules::TavMatchState& live,
                 bool nextTapOnCastle, const RefusalFeedback& feedback) {
    // Guards the read of the first cell below; without a cell there is no place to point at.
    if (refusal.cellIndexes.empty()) {
        return;
    }
    const CellIndex at = refusal.cellIndexes[0];
    const int seat = refusal.playerId;
    // Player(seat) is read only behind this check, so a seat outside the match skips the lookups
    // but still reaches boardError as it came.
    const bool seatKnown = seat >= 0 && seat < live.PlayerCount();
    const auto call = [](const RefusalFeedback::CellAction& action, CellIndex cell) {
        if (action) {
            action(cell);
        }
    };
    const auto board = [&feedback, seat](CellIndex cell) {
        if (feedback.boardError) {
            feedback.boardError(cell, seat);
        }
    };
    // The place the refused tile stands on: the tapped one when a tile is there, else the one below.
    const auto adjusted = [&live, seat, seatKnown, at]() {
        // On the ground floor there is no place below to fall back to. Higher up, an empty {2, 3,
        // 2} becomes {2, 3, 1}, while an occupied one stays.
        if (at.z < 1 || !seatKnown) {
            return at;
        }
        return live.Player(seat).IsCellNull(at) ? CellIndex{at.x, at.y, at.z - 1} : at;
    };
    const auto glowJustConsolidated = [&feedback, &live, seat, seatKnown] {
        if (!feedback.boardGlow || !seatKnown) {
            return;
        }
        const auto& player = live.Player(seat);
        for (const auto& place : player.JustConsolidated()) {
            // A place of the set may have been emptied since, and only tiles still standing can
            // glow.
            if (!player.IsCellNull(place)) {
                feedback.boardGlow(place, seat);
            }
        }
    };
    const auto& castle = live.CentralBoard();
    switch (refusal.invalidType) {
        case InvalidType::NotHighestFloor: {
            call(feedback.castleError, at);
            // The floor whose tiles may be taken now shows itself.
            const int top = castle.HighestFloor();
            for (const auto& cell : castle.GetAllCellReadOnly()) {
                if (cell.Index().z == top) {
                    call(feedback.castleGlow, cell.Index());
                }
            }
            break;
        }
        case InvalidType::NotAvailableTile:
            call(feedback.castleError, at);
            // Only the neighbours along x are looked at: for {4, 2, 0} these are {5, 2, 0} and {3,
            // 2, 0}. IsInside comes first, so IsCellNull is not asked about a place off the
            // castle.
            for (const int dx : {1, -1}) {
                const CellIndex side{at.x + dx, at.y, at.z};
                if (castle.IsInside(side) && !castle.IsCellNull(side)) {
                    call(feedback.castleBlocking, side);
                }
            }
            break;
        case InvalidType::NotIdenticalTile:
            call(feedback.castleError, at);
            if (feedback.pickedError) {
                feedback.pickedError();
            }
            break;
        case InvalidType::UnavailablePlaceIndex:
            board(at.z > 0 ? CellIndex{at.x, at.y, at.z - 1} : at);
            break;
        case InvalidType::NotJustConsolidated:
        case InvalidType::UnavailableShrinePlaceIndex:
            board(adjusted());
            glowJustConsolidated();
            break;
        case InvalidType::NotDiscardable:
            board(adjusted());
            break;
        case InvalidType::NotDiscardableShrine:
            board(at);
            break;
        case InvalidType::WrongSpiritCellIndex:
            if (nextTapOnCastle) {
                call(feedback.castleError, at);
            } else {
                auto cell = adjusted();
                // A cell with z below 1 comes back from adjusted unchanged, so a z of -1 would
                // still be negative here; it is raised to the ground floor.
                cell.z = std::max(cell.z, 0);
                board(cell);
            }
            break;
        default:
            break;
    }
}

}  // namespace Tav::BoardView
