#include "boardview/spirits/TavSummonTheDragonGraphic.h"

#include "boardview/boards/MatchArt.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/Scheduler.h"
#include "platform/TapArea.h"
#include "platform/Templates.h"
#include "rules/Powers.h"

namespace Tav::BoardView {

TavSummonTheDragonGraphic::TavSummonTheDragonGraphic(QQuickItem* holder, const Rules::TavMatchState& snapshot,
                                                     std::function<void()> onTap, QObject* parent)
    : QObject(parent) {
    if (!holder) {
        return;
    }
    const auto dragon = static_cast<Rules::DragonType>(snapshot.MatchStateConfig().availableDragons);
    const int index = Rules::SpiritEnumExt::GetDragonIndex(dragon) - 1;
    const auto& maps = Colors().dragonMaps;
    // The match's own dragon on the token; the plain token when the match has none.
    QString token = QStringLiteral("Sprites/Tokens/countdown");
    const auto at = static_cast<std::size_t>(index);
    if (index >= 0 && at < maps.size() && !maps[at].tokenSprite.isEmpty()) {
        token = maps[at].tokenSprite;
    }
    view = Platform::Runtime::Instance()->GetTemplates().Instantiate(kTemplate, holder,
                                                                     {{"tokenSource", ArtUrl(token)}});
    if (auto* button = Button()) {
        button->OnTap([tap = std::move(onTap)] {
            if (tap) {
                tap();
            }
        });
    }
}

// The plaque lives in the scene's holder: it goes with this.
TavSummonTheDragonGraphic::~TavSummonTheDragonGraphic() {
    if (auto* shown = view.Get()) {
        Platform::Destroy(shown);
    }
}

Platform::Animator* TavSummonTheDragonGraphic::GetAnimator() const {
    return view ? Platform::FindChild<Platform::Animator>(view.Get(), "animator") : nullptr;
}

Platform::TapArea* TavSummonTheDragonGraphic::Button() const {
    return view ? Platform::FindChild<Platform::TapArea>(view.Get(), "summonButton") : nullptr;
}

QString TavSummonTheDragonGraphic::ValueSource() const {
    auto* image = view ? Platform::FindItem(view.Get(), "valueImage") : nullptr;
    return image ? image->property("source").toString() : QString();
}

bool TavSummonTheDragonGraphic::ActiveAndEnabled() const {
    // Not its holder's visibility: the gate offers first and shows the holder after.
    auto* animator = GetAnimator();
    return animator && animator->IsEnabled();
}

void TavSummonTheDragonGraphic::SetFlag(const char* name, bool on) {
    if (auto* animator = GetAnimator()) {
        animator->SetBool(QString::fromLatin1(name), on);
    }
    static const QHash<QString, const char*> kLooks = {{"local", "isLocal"},
                                                       {"available", "isAvailable"},
                                                       {"rotate", "isRotating"},
                                                       {"selected", "isSelected"}};
    if (view) {
        view->setProperty(kLooks.value(QString::fromLatin1(name)), on);
    }
}

void TavSummonTheDragonGraphic::Shut() {
    // An opening still waiting would otherwise light a button that the gate has closed.
    if (pending) {
        activation.Stop();
        pending = false;
    }
    if (auto* button = Button()) {
        button->SetInteractable(false);
    }
}

void TavSummonTheDragonGraphic::Offer(bool possible, bool local, int remaining, int playerCount) {
    const bool live = ActiveAndEnabled();
    // The badge tells the count at every offer, also while the plaque waits shut or serves another
    // seat: a plaque that shows 0 until it opens reads as "no tokens left".
    ShowRemaining(remaining, playerCount);
    if (possible) {
        if (local && live) {
            SetFlag("local", true);
            if (!pending) {
                // Later offers while one is pending do not restart its wait.
                activation = Platform::Scheduler::Current()->Start(
                    this, DelayedSummonTheDragonActivation(remaining, playerCount));
            }
        } else if (live) {
            Shut();
            SetFlag("local", false);
        }
        if (live) {
            SetFlag("available", true);
        }
        return;
    }
    if (live) {
        SetFlag("local", local);
        SetFlag("available", false);
    }
    Shut();
}

Platform::Routine TavSummonTheDragonGraphic::DelayedSummonTheDragonActivation(int remaining,
                                                                              int playerCount) {
    Shut();
    pending = true;
    ShowRemaining(remaining, playerCount);
    SetFlag("rotate", remaining == playerCount);
    co_await Platform::Seconds(kActivationDelay);
    pending = false;
    if (auto* button = Button()) {
        button->SetInteractable(true);
    }
}

void TavSummonTheDragonGraphic::ShowRemaining(int remaining, int playerCount) {
    if (auto* image = view ? Platform::FindItem(view.Get(), "valueImage") : nullptr) {
        // The tokens left before the final round: the last of them starts it.
        image->setProperty("source", ArtUrl(Atlas().GetTokenScore(remaining - playerCount + 1)));
    }
}

void TavSummonTheDragonGraphic::SetSelected(bool on) {
    if (ActiveAndEnabled()) {
        SetFlag("selected", on);
    }
}

void TavSummonTheDragonGraphic::BeginCountdownPick(bool local, bool landscape, int remaining) {
    auto* animator = GetAnimator();
    if (!animator) {
        return;
    }
    if (!local && landscape) {
        SetFlag("local", false);
        animator->SetTrigger("instaIn");
    }
    if (local || landscape) {
        animator->SetTrigger(remaining <= 0 ? "summonLastTurn" : "summon");
    }
}

void TavSummonTheDragonGraphic::EndCountdownPick() {
    if (auto* animator = GetAnimator()) {
        animator->SetTrigger("instaOut");
        SetFlag("local", true);
    }
}

}  // namespace Tav::BoardView
