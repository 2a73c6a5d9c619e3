/*
 * Creates the banner's item from its template under a given parent and, at an announcement, writes
 * the name, sets the visibility and starts the clip. Without a parent no item is created, and
 * announcing then has no effect.
 */
#include "boardview/turnorder/YourTurnBanner.h"

#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/Templates.h"

namespace Tav::BoardView {

YourTurnBanner::YourTurnBanner(QQuickItem* parent, QObject* owner) : QObject(owner) {
    if (parent) {
        view = Platform::Runtime::Instance()->GetTemplates().Instantiate(kTemplate, parent);
    }
}

YourTurnBanner::~YourTurnBanner() {
    if (auto* shown = view.Get()) {
        Platform::Destroy(shown);
    }
}

QString YourTurnBanner::ShownName() const {
    auto* label = view ? Platform::FindItem(view.Get(), "itsYourTurnPlayerName") : nullptr;
    return label ? label->property("text").toString() : QString();
}

void YourTurnBanner::Announce(const QString& playerName, bool needed) {
    auto* banner = view.Get();
    if (!banner) {
        return;
    }
    if (auto* label = Platform::FindItem(banner, "itsYourTurnPlayerName")) {
        label->setProperty("text", playerName);
    }
    banner->setVisible(needed);
    // A null animator covers two cases, a banner that is not needed and one without an animator,
    // so a hidden banner is not triggered.
    if (auto* animator = needed ? Platform::FindChild<Platform::Animator>(banner, "animator") : nullptr) {
        animator->SetTrigger("show");
    }
}

}  // namespace Tav::BoardView
