/*
 * Maps the next cause and the side of the next tap to a pair of marks, without keeping any state.
 */
#include "boardview/boards/LitSide.h"

namespace Tav::BoardView {

LitSides LitSidesFor(Rules::CauseId next, bool nextTapOnCastle) {
    using Rules::CauseId;
    // A cause the switch does not list leaves the side that takes the tap as it was.
    Mark taking = Mark::Unchanged;
    switch (next) {
        case CauseId::ActivateSpirit:
        case CauseId::SpiritEffect:
        case CauseId::SpiritStep:
            taking = Mark::Unlit;
            break;
        case CauseId::FirstTilePick:
        case CauseId::PairPickClosure:
        case CauseId::ShrinePickClosure:
        case CauseId::DiscardPickClosure:
        case CauseId::TilePlaced:
        case CauseId::ShrinePlaced:
        case CauseId::SummonTheDragon:
        case CauseId::QuitConsolidation:
            taking = Mark::Lit;
            break;
        case CauseId::TurnPassed:
            return {nextTapOnCastle ? Mark::Lit : Mark::Unlit,
                    nextTapOnCastle ? Mark::Unlit : Mark::Unchanged};
    }
    // A TilePlaced tap on the seat's board gives castle Unlit and board Lit.
    return nextTapOnCastle ? LitSides{taking, Mark::Unlit} : LitSides{Mark::Unlit, taking};
}

}  // namespace Tav::BoardView
