// The turn order's dragon: its head and body created from the match's dragon, tinted with its
// colour, and the badge that carries the points it gives from its head to a seat.
#include "boardview/boards/MatchArt.h"
#include "boardview/turnorder/SpriteDigits.h"
#include "boardview/turnorder/TavTurnOrderManager.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/TapArea.h"
#include "platform/Templates.h"
#include "rules/Powers.h"
#include "widgets/GraphicPaths.h"

namespace Tav::BoardView {
namespace {

const QString kDragonTrack = QStringLiteral("Prefabs/TurnOrder/DragonTrack");
const QString kPearl = QStringLiteral("Sprites/TurnOrder/vp_badge");
// How far above the straight line the badge's arc rises, in design pixels.
constexpr double kBadgeArcLift = 180;

}  // namespace

// The track lives in the scene's holder: it goes with this view.
TavTurnOrderManager::~TavTurnOrderManager() {
    if (auto* track = dragonObject.Get()) {
        Platform::Destroy(track);
    }
}

// Returning early, for a match with no dragon or a view with no parent for it, leaves the track
// and the figures unset; the lookups below test for that and yield null.
void TavTurnOrderManager::InitDragon(const Rules::TavMatchState& snapshot) {
    const auto dragon = static_cast<Rules::DragonType>(snapshot.MatchStateConfig().availableDragons);
    if (dragon == Rules::DragonType::None || !dragonParent) {
        return;
    }
    auto& templates = Platform::Runtime::Instance()->GetTemplates();
    // Only the portrait strip rides a path: without one the track takes its landscape form.
    const bool landscape = !path;
    dragonObject = templates.Instantiate(kDragonTrack, dragonParent, {{"landscape", landscape}});
    auto* track = dragonObject.Get();
    if (!track) {
        return;
    }
    // Turns the dragon's index into a position in dragonMaps: index 3 gives d = 2, the third
    // entry. Outside the list the tint is white and the seats keep the token picture they had.
    const int d = Rules::SpiritEnumExt::GetDragonIndex(dragon) - 1;
    const auto& maps = Colors().dragonMaps;
    const QColor colour = d >= 0 && static_cast<std::size_t>(d) < maps.size()
                              ? maps[static_cast<std::size_t>(d)].color
                              : QColor(Qt::white);
    const QString pearl = TintedArtUrl(kPearl, colour);
    // Head and body differ in the template chosen and in the slot they hang from. The head must
    // exist before RestDragonBadge and SetAnchorItems run, since both use its vpSlot.
    const auto create = [&](bool head, const char* slot) {
        auto view = templates.Instantiate(Widgets::TavGraphicHelper::GetDragonObject(d, head, landscape),
                                          Platform::FindItem(track, slot), {{"pearlSource", pearl}});
        return DragonHeadRef::Of(view.Get());
    };
    dragonHeadRef = create(true, "dragonHeadSlot");
    dragonBodyRef = create(false, "dragonBodySlot");
    // The track's badge and every slot's pearl wear the dragon's colour.
    track->setProperty("pearlSource", pearl);
    for (int i = 0; i < playerCount; ++i) {
        if (auto* slot = Slot(i)) {
            slot->setProperty("pearlSource", pearl);
            const QString token = d >= 0 && static_cast<std::size_t>(d) < maps.size()
                                      ? maps[static_cast<std::size_t>(d)].tokenSprite
                                      : QString();
            if (!token.isEmpty()) {
                slot->setProperty("tokenSource", ArtUrl(token));
            }
        }
    }
    dragonVPObject = Platform::FindItem(track, "dragonVPObject");
    RestDragonBadge();
    if (auto* spline = Platform::FindChild<Platform::SplinePath>(track, "dragonSpline")) {
        // The path runs from the head's badge slot over the apex to the marker at a seat. Later
        // calls move the apex and the marker instead of building another path.
        spline->SetAnchorItems({dragonHeadRef.vpSlot.Get(), Platform::FindItem(track, "dragonSplineApex"),
                                Platform::FindItem(track, "splinePointVictoryPoint")});
        if (auto* mover = DragonBadgeMover()) {
            mover->SetPath(spline);
        }
    }
    SetSplinePoint(currentPlayer);
}

Platform::Animator* TavTurnOrderManager::DragonSplineAnimator() const {
    auto* track = dragonObject.Get();
    return track ? Platform::FindChild<Platform::Animator>(track, "dragonSplineAnimator") : nullptr;
}

// The mover is sought under the badge, not the track, so the lookup does not depend on whether the
// badge is resting in the head or in flight.
Platform::SplineMover* TavTurnOrderManager::DragonBadgeMover() const {
    auto* badge = dragonVPObject.Get();
    return badge ? Platform::FindChild<Platform::SplineMover>(badge, "dragonBadgeMover") : nullptr;
}

void TavTurnOrderManager::SetSplinePoint(int seat) {
    auto* slot = Slot(seat);
    SetSplinePointOn(slot ? Platform::FindItem(slot, "victoryPointPosition") : nullptr);
}

void TavTurnOrderManager::SetSplinePointOn(QQuickItem* anchor) {
    auto* track = dragonObject.Get();
    auto* marker = track ? Platform::FindItem(track, "splinePointVictoryPoint") : nullptr;
    if (!marker || !anchor) {
        return;
    }
    marker->setParentItem(anchor);
    marker->setScale(1);
    // Half the size, negated, puts the marker's centre on the anchor's top-left origin: a 40 by 30
    // marker goes to (-20, -15).
    marker->setPosition({-marker->width() / 2, -marker->height() / 2});
}

// First half of a gift: the figures play and the digits are drawn, while "wait" stays set until
// LaunchDragonBadge clears it. The sign is dropped, so -12 and 12 both show 12.
void TavTurnOrderManager::DragonGive(int points) {
    for (const auto* figure : {&dragonHeadRef, &dragonBodyRef}) {
        if (auto* animator = figure->animator.Get()) {
            animator->SetTrigger("give");
        }
    }
    if (auto* animator = DragonSplineAnimator()) {
        animator->SetBool("wait", true);
    }
    DrawDigits(dragonHeadRef.root.Get(), DragonHeadRef::kDigitPrefix, std::abs(points), 2);
    DrawDigits(dragonVPObject.Get(), QStringLiteral("dragonVpScoreImage"), std::abs(points), 2);
}

// The marker must already be at the receiving seat, through SetSplinePoint or SetSplinePointOn,
// because its place is read here as the arc's end.
void TavTurnOrderManager::LaunchDragonBadge() {
    auto* track = dragonObject.Get();
    auto* mover = DragonBadgeMover();
    auto* badge = dragonVPObject.Get();
    if (!track || !mover || !badge) {
        return;
    }
    // The arc's top: half-way between the head and the seat, lifted.
    auto* apex = Platform::FindItem(track, "dragonSplineApex");
    auto* marker = Platform::FindItem(track, "splinePointVictoryPoint");
    if (apex && marker && dragonHeadRef.vpSlot) {
        const QPointF from = Platform::SceneCentre(dragonHeadRef.vpSlot.Get());
        const QPointF to = Platform::SceneCentre(marker);
        // Measures the lift in scene units: subtracting two mapped points cancels the track's
        // offset and leaves its scale. With the track drawn at half size, 180 becomes 90.
        const double lift = kBadgeArcLift * track->mapToScene(QPointF(0, 1)).y() -
                            kBadgeArcLift * track->mapToScene(QPointF(0, 0)).y();
        // Scene y grows downwards, so the lift is subtracted: from (100, 400) to (500, 200) with a
        // lift of 90, the apex goes to (300, 210).
        Platform::SetSceneCentre(apex, (from + to) / 2 - QPointF(0, lift));
    }
    // In flight the badge crosses every view: it leaves the head for the track itself.
    Platform::ReparentKeepingPlace(badge, track);
    // Rewound before it is enabled, so that a new flight starts at the head and not where the
    // previous one ended.
    mover->SetPosition(0);
    mover->SetEnabled(true);
    if (auto* animator = DragonSplineAnimator()) {
        animator->SetBool("wait", false);
        animator->SetTrigger("give");
    }
}

void TavTurnOrderManager::RestDragonBadge() {
    auto* badge = dragonVPObject.Get();
    if (!badge) {
        return;
    }
    // Stopped before the badge goes back, so that the mover no longer drives the position set
    // below.
    if (auto* mover = DragonBadgeMover()) {
        mover->SetEnabled(false);
        mover->SetPosition(0);
    }
    if (auto* slot = dragonHeadRef.vpSlot.Get()) {
        badge->setParentItem(slot);
        badge->setScale(1);
        badge->setPosition({-badge->width() / 2, -badge->height() / 2});
    }
}

// Draws the amount without playing anything; DragonTakeStrike starts the figures' clip separately.
void TavTurnOrderManager::DragonTakeShown(int seat, int points) {
    DrawDigits(dragonHeadRef.root.Get(), DragonHeadRef::kDigitPrefix, std::abs(points), 2);
    DrawDigits(Slot(seat), QStringLiteral("dragonVpScore"), std::abs(points), 2);
}

void TavTurnOrderManager::DragonTakeStrike() {
    for (const auto* figure : {&dragonHeadRef, &dragonBodyRef}) {
        if (auto* animator = figure->animator.Get()) {
            animator->SetTrigger("take");
        }
    }
}

// Head and body buttons share one callback; without a track no button is found and nothing is
// registered.
void TavTurnOrderManager::OnDragonTap(const std::function<void()>& tapped) {
    auto* track = dragonObject.Get();
    for (const char* name : {"dragonButton", "dragonBodyButton"}) {
        if (auto* button = track ? Platform::FindChild<Platform::TapArea>(track, name) : nullptr) {
            button->OnTap(tapped);
        }
    }
}

}  // namespace Tav::BoardView
