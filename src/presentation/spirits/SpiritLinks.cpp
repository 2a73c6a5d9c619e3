/*
 * Binds the spirit sequences to the input controller through callbacks that hold a guarded
 * pointer. The sequences can thus outlive the controller: each callback tests the pointer when it
 * is called.
 */
#include "presentation/spirits/SpiritLinks.h"

#include <QPointer>

namespace Tav::Presentation {

SpiritSequences::Links SpiritLinks(BoardView::TavInteractionManager& input,
                                   std::function<bool(int)> isLocalSeat) {
    QPointer<BoardView::TavInteractionManager> to(&input);
    SpiritSequences::Links links;
    links.isLocalSeat = std::move(isLocalSeat);
    links.openPopup = [to] {
        if (to) {
            to->ActivateSpiritPopup();
        }
    };
    // Once the controller is gone the answer is no, which keeps the dragon's card shut.
    links.dragonPopupAllowed = [to] { return to && to->CurrentGate().dragonPopup; };
    links.enterDiscard = [to] {
        if (to) {
            (void)to->EnterDiscardMode();
        }
    };
    links.payWithShrine = [to] {
        if (to) {
            to->ActivateSpiritWithShrine();
        }
    };
    links.setSpiritStep = [to](bool on) {
        if (to) {
            to->SetSpiritStep(on);
        }
    };
    links.setTileDiscarding = [to](bool on) {
        if (to) {
            to->SetTileDiscarding(on);
        }
    };
    return links;
}

}  // namespace Tav::Presentation
