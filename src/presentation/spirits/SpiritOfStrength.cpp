#include <array>
#include <optional>

#include "boardview/boards/Flight.h"
#include "boardview/boards/TavTileGraphic.h"
#include "platform/Runtime.h"
#include "platform/TapArea.h"
#include "presentation/director/MatchViews.h"
#include "presentation/spirits/FamilySequences.h"
#include "presentation/spirits/SpiritSequences.h"
#include "widgets/GraphicPaths.h"

namespace Tav::Presentation {

using SpiritFamilies::Above;
using SpiritFamilies::kStepBeat;

namespace {

// A waiting view kept unseen while its stand-in flies to it is shown again however the flight ends.
struct ShownWhenDone {
    QPointer<QQuickItem> item;
    // Runs when the routine's frame goes, even if the flight is cut short; the item itself may be
    // gone by then.
    ~ShownWhenDone() {
        if (item) {
            item->setOpacity(1);
        }
    }
};

}  // namespace

// Strength takes tops off the board to place them again, then crowns the new sets; each step
// holds a beat.
Platform::Routine SpiritSequences::StrengthStep(StepParts step, Snapshot snapshot) {
    // A step without a cell, or with another parameter, only holds the beat.
    if ((step.parameter == Rules::SpiritOfStrength::TakeAnotherConsequence ||
         step.parameter == Rules::SpiritOfStrength::TakeLastConsequence) &&
        step.hasCell) {
        co_await LiftToWaitingSlot(step.cell, step.seat, snapshot);
    } else if (step.parameter == Rules::SpiritOfStrength::PlacedConsequence && step.hasCell) {
        co_await BoardChange(step.cell, step.seat, Change::PlaceTile, snapshot);
    } else if (step.parameter == Rules::SpiritOfStrength::ShrineConsequence && step.hasCell) {
        co_await BoardChange(Above(step.cell), step.seat, Change::PlaceShrine, snapshot);
    }
    co_await Platform::Seconds(kStepBeat);
}

Platform::Routine SpiritSequences::LiftToWaitingSlot(Rules::CellIndex cell, int seat, Snapshot snapshot) {
    auto& boards = views->Boards();
    // The flight starts where the tile stood, taken before it plays its way out.
    std::optional<BoardView::FlightEnd> from;
    if (auto* tile = boards.TileAt(seat, cell); tile && tile->Item()) {
        from = BoardView::FlightEndOf(tile->Item());
    }
    // Noted before the change, so that the slot filled by this lift can be told from one already
    // full. On a second lift this is {true, false}, and slot 1 becomes the target.
    const std::array<bool, 2> waited{boards.ToPlace(0) != nullptr, boards.ToPlace(1) != nullptr};
    co_await BoardChange(cell, seat, Change::Remove, snapshot);
    if (!views) {
        co_return;
    }
    boards.SetTilesToPlace(*snapshot);
    QPointer<QQuickItem> target;
    for (int slot = 0; slot < 2; ++slot) {
        if (auto* view = boards.ToPlace(slot); view && !waited[static_cast<std::size_t>(slot)]) {
            target = view->Item();
        }
    }
    auto* layer = boards.FlightLayer();
    // Without a start, a target or a layer there is no flight, and the tile just stands in its
    // slot.
    if (!from || !target || !layer) {
        co_return;
    }
    auto standIn = BoardView::TavTileGraphic::Create(Platform::Runtime::Instance()->GetTemplates(),
                                                     Widgets::TavGraphicHelper::GetCellTemplate(), layer);
    auto* flying = standIn.Get();
    if (!flying) {
        co_return;
    }
    flying->Item()->setProperty("faceSource", target->property("faceSource"));
    if (auto* button = flying->Button()) {
        button->SetInteractable(false);
    }
    target->setOpacity(0);
    // It needs a name: a temporary would end at once and show the tile before the flight.
    const ShownWhenDone shown{target};
    co_await BoardView::FlyStandIn(flying->Item(), *from, target, BoardView::kBoardFlight);
}

}  // namespace Tav::Presentation
