#include "boardview/boards/LitSide.h"

namespace Tav::BoardView {

LitSide LitSideFor(Rules::CauseId next, bool nextTapOnCastle) {
    using Rules::CauseId;
    switch (next) {
        case CauseId::ActivateSpirit:
        case CauseId::SpiritEffect:
        case CauseId::SpiritStep:
            return LitSide::None;
        case CauseId::FirstTilePick:
        case CauseId::PairPickClosure:
        case CauseId::ShrinePickClosure:
        case CauseId::DiscardPickClosure:
        case CauseId::TilePlaced:
        case CauseId::ShrinePlaced:
        case CauseId::SummonTheDragon:
        case CauseId::TurnPassed:
        case CauseId::QuitConsolidation:
            break;
    }
    return nextTapOnCastle ? LitSide::Castle : LitSide::Board;
}

}  // namespace Tav::BoardView
