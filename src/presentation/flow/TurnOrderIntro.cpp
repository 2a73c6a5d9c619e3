/*
 * Deals the turn-order cards over the scene, waits for the start button and then clears the cards
 * away. StartSequence shows the cards one by one and arms the button; a tap runs Start, which
 * launches PlayOut and calls the listeners without waiting for the cards to leave. Close hides
 * everything at once and calls no listener. The armed and leaving flags keep these apart: nothing
 * here clears leaving, so whichever of Start and Close comes first decides how the intro ends.
 */
#include "presentation/flow/TurnOrderIntro.h"

#include "boardview/boards/MatchArt.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/Scheduler.h"
#include "platform/TapArea.h"
#include "platform/Templates.h"
#include "presentation/flow/FlowWaits.h"
#include "rules/Powers.h"
#include "services/localization/PlayerNames.h"
#include "widgets/Atlases.h"

namespace Tav::Presentation {

TurnOrderIntro::TurnOrderIntro(QQuickItem& sceneRoot, std::vector<Rules::PlayerInstance> players,
                               bool isOnline, QObject* parent)
    : QObject(parent), seats(std::move(players)), online(isOnline) {
    overlay = Platform::Runtime::Instance()->GetTemplates().Instantiate(kTemplate, &sceneRoot);
    if (auto* item = overlay.Get()) {
        item->setVisible(false);
        if (auto* button = Platform::FindChild<Platform::TapArea>(item, "introStartButton")) {
            // The tap handler holds a guarded pointer, so a tap that comes after this object is
            // gone does nothing.
            QPointer<TurnOrderIntro> self(this);
            button->OnTap([self] {
                if (self) {
                    self->Start();
                }
            });
        }
    }
}

// Counts round the table from the active player: player 2 of 4 gives 2, 3, 0, 1. A count of 0
// gives an empty list, and the modulo is never reached.
std::vector<int> TurnOrderIntro::DisplayOrder(int activePlayer, int count) {
    std::vector<int> order;
    for (int k = 0; k < count; ++k) {
        order.push_back((activePlayer + k) % count);
    }
    return order;
}

// In Qt Quick isVisible gives the effective visibility, so a hidden ancestor also makes this
// false.
bool TurnOrderIntro::IsOpen() const {
    auto* item = overlay.Get();
    return item && item->isVisible();
}

void TurnOrderIntro::FillCard(QQuickItem& card, const Rules::TavMatchState& snapshot, int seat) const {
    const auto& player = snapshot.Player(seat);
    const auto index = static_cast<std::size_t>(seat);
    // A seat missing from the list gets a default instance, so its card is still filled.
    const auto instance = index < seats.size() ? seats[index] : Rules::PlayerInstance{};
    static const Widgets::Atlases atlases = {BoardView::Atlas(), {}};
    card.setProperty("seat", seat);
    card.setProperty("present", true);
    // The colour goes by seat, not by the card's place in the turn order, so a seat has the same
    // one whoever starts.
    if (const auto& drapes = BoardView::Colors().turnOrderSeasonColors; index < drapes.size()) {
        card.setProperty("drapeColor", drapes[index]);
    }
    card.setProperty("playerName", Services::ShownPlayerName(instance.playerName));
    card.setProperty("avatarSource", BoardView::ArtUrl(Widgets::GetPlayerAvatar(atlases, instance.avatarIndex,
                                                                                seat, false, false, online)));
    card.setProperty("score", player.PlayerScore());
    const int dragon = Rules::SpiritEnumExt::GetDragonIndex(
        static_cast<Rules::DragonType>(snapshot.MatchStateConfig().availableDragons));
    const auto& dragons = BoardView::Colors().dragonMaps;
    // Index 0 and an index past the end of the art table both count as no dragon, which keeps the
    // lookup below within range: dragon 1 reads entry 0.
    const bool hasDragon = dragon != 0 && static_cast<std::size_t>(dragon) <= dragons.size();
    card.setProperty("hasDragon", hasDragon);
    if (hasDragon) {
        const auto& entry = dragons[static_cast<std::size_t>(dragon - 1)];
        card.setProperty("dragonSource", BoardView::ArtUrl(entry.tokenSprite));
        card.setProperty("dragonColor", entry.color);
        card.setProperty("dragonScore", player.PlayerScoreRef().DragonScoreRO());
    }
    card.setProperty("shrines", player.ShrinesQuantity());
}

Platform::Routine TurnOrderIntro::StartSequence(std::shared_ptr<const Rules::TavMatchState> snapshot) {
    auto* item = overlay.Get();
    if (!item || !snapshot) {
        co_return;
    }
    // This shows the overlay without looking at leaving, so a caller has to check IsLeaving first,
    // as MatchFlow::IntroSequence does.
    item->setVisible(true);
    // Kept in a member because PlayOut must send out as many cards as were dealt here.
    playerCount = std::min(snapshot->PlayerCount(), kCards);
    const auto order = DisplayOrder(snapshot->ActivePlayer(), playerCount);
    for (int k = 0; k < playerCount; ++k) {
        // Closed from outside meanwhile: no further card comes.
        if (IsOpen()) {
            if (auto* card = Platform::FindItem(item, QStringLiteral("card%1").arg(k))) {
                FillCard(*card, *snapshot, order[static_cast<std::size_t>(k)]);
                if (auto* animator = Platform::FindChild<Platform::Animator>(card, "cardAnimator")) {
                    animator->SetTrigger("show");
                }
            }
        }
        // The wait stands outside the check, so a routine awaiting this one waits the full time
        // even if the intro is closed halfway.
        co_await Platform::Seconds(kIntroCardInterval);
    }
    co_await Platform::Frames(kIntroArmFrames);
    // The overlay is fetched again because it may have gone during the waits. Close may have run
    // too, and then the button must stay unarmed.
    if (auto* shown = overlay.Get(); shown && !leaving) {
        armed = true;
        shown->setProperty("armed", true);
        if (auto* button = Platform::FindChild<Platform::TapArea>(shown, "introStartButton")) {
            button->SetInteractable(true);
        }
    }
}

void TurnOrderIntro::Start() {
    // A tap before the last card has settled finds armed unset, and a second tap finds it cleared,
    // so the listeners are called once at most.
    if (!armed || leaving) {
        return;
    }
    // Both flags change before any listener runs. A listener that calls Close then finds leaving
    // set, and the cards still play out instead of vanishing.
    armed = false;
    leaving = true;
    if (auto* item = overlay.Get()) {
        item->setProperty("armed", false);
        if (auto* button = Platform::FindChild<Platform::TapArea>(item, "introStartButton")) {
            button->SetInteractable(false);
        }
        // The match is armed while the cards leave: the fading overlay must not eat the first taps.
        item->setEnabled(false);
    }
    Platform::Scheduler::Current()->Start(this, PlayOut());
    for (const auto& listener : onStart) {
        listener();
    }
}

Platform::Routine TurnOrderIntro::PlayOut() {
    // The cards go in reverse, last dealt first, while the leaving property climbs to 1: with four
    // cards it takes 0.25, 0.5, 0.75 and 1.
    for (int k = playerCount - 1; k >= 0; --k) {
        if (auto* item = overlay.Get()) {
            if (auto* card = Platform::FindItem(item, QStringLiteral("card%1").arg(k))) {
                if (auto* animator = Platform::FindChild<Platform::Animator>(card, "cardAnimator")) {
                    animator->SetTrigger("out");
                }
            }
            item->setProperty("leaving", 1.0 - static_cast<double>(k) / std::max(playerCount, 1));
        }
        co_await Platform::Seconds(kIntroCardOut);
    }
    if (auto* item = overlay.Get()) {
        item->setVisible(false);
    }
}

void TurnOrderIntro::Close() {
    armed = false;
    // After Start the overlay is left to PlayOut, which hides it once the last card is out.
    // Otherwise the flag set below keeps a StartSequence still under way from arming the button.
    if (leaving) {
        return;
    }
    leaving = true;
    if (auto* item = overlay.Get()) {
        item->setVisible(false);
    }
}

// The overlay was created under the scene root, not under this object, so it has to be destroyed
// here or it would stay in the scene.
TurnOrderIntro::~TurnOrderIntro() {
    if (auto* item = overlay.Get()) {
        Platform::Destroy(item);
    }
}

}  // namespace Tav::Presentation
