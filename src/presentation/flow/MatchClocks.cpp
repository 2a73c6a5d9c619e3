/*
 * Gives each seat a clock and passes timer reports on to it by seat number. The constructor looks
 * the labels up once, in the layout in use at that moment; Update and HideAll then work on those
 * same clocks and pass over a seat that has none.
 */
#include "presentation/flow/MatchClocks.h"

#include "platform/ItemTools.h"
#include "presentation/director/MatchViews.h"

namespace Tav::Presentation {

MatchClocks::MatchClocks(MatchViews& views, int seats, QObject* parent) : QObject(parent) {
    for (int seat = 0; seat < seats; ++seat) {
        QQuickItem* holder = nullptr;
        if (views.IsLandscape()) {
            auto* panel = views.Boards().Panel(seat);
            holder = panel ? panel->Item() : nullptr;
        } else {
            holder = views.TurnOrder().Slot(seat);
        }
        // A seat without a holder or label still takes an entry, a null one, so the index in
        // clocks stays the seat number.
        auto* label = holder ? Platform::FindItem(holder, "playerClock") : nullptr;
        // The clock goes with its label.
        clocks.emplace_back(label ? new PlayerClockGraphic(*label) : nullptr);
    }
}

PlayerClockGraphic* MatchClocks::Clock(int seat) const {
    return seat >= 0 && static_cast<std::size_t>(seat) < clocks.size()
               ? clocks[static_cast<std::size_t>(seat)].data()
               : nullptr;
}

void MatchClocks::Update(int seat, std::int64_t seconds, bool paused, bool expired) {
    auto* clock = Clock(seat);
    if (!clock) {
        return;
    }
    clock->SetHidden(false);
    clock->UpdateClock(seconds, expired);
    // A clock whose first report is paused stays unfired until a report comes that is not.
    if (!clock->Fired() && !paused) {
        clock->Fire();
    }
    clock->SetPaused(paused);
}

void MatchClocks::HideAll() {
    for (const auto& clock : clocks) {
        if (clock) {
            clock->SetHidden(true);
        }
    }
}

}  // namespace Tav::Presentation
