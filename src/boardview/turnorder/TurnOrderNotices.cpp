// What the turn order tells of another seat's move on its avatar: a set and its points, a shrine
// and its level, a dragon token, the shrines that crowned its sets, and a pass in the last round.
#include "boardview/boards/MatchArt.h"
#include "boardview/turnorder/SpriteDigits.h"
#include "boardview/turnorder/TavTurnOrderManager.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "widgets/NumberSprites.h"

namespace Tav::BoardView {
namespace {

// The end of another seat's consolidation, by the shrines that crowned its sets: its notice and
// how long the director waits for it.
struct ConsolidationNotice {
    const char* trigger;
    double seconds;
};
constexpr std::array<ConsolidationNotice, 3> kConsolidationNotices = {{
    {"notification_consolidate", 1.3},
    {"notification_consolidate_shrine", 2.3},
    {"notification_consolidate_shrine_2", 3.3},
}};
// A shrine's level shown in the balloon: its floor, three at most.
constexpr int kHighestShownLevel = 3;

}  // namespace

void TavTurnOrderManager::TriggerSlot(int seat, const QString& trigger) {
    auto* slot = Slot(seat);
    if (auto* animator = slot ? Platform::FindChild<Platform::Animator>(slot, "animator") : nullptr) {
        animator->SetTrigger(trigger);
    }
}

void TavTurnOrderManager::NotifySet(int seat, int points) {
    DrawDigits(Slot(seat), QStringLiteral("consolidateBaloonDigit"), points, 2);
    TriggerSlot(seat, QStringLiteral("notification_consolidate"));
}

void TavTurnOrderManager::NotifyShrine(int seat, int level) {
    auto* slot = Slot(seat);
    if (auto* image = slot ? Platform::FindItem(slot, "shrineBaloonScore") : nullptr) {
        const auto digit = Widgets::NumberWithSprite(std::min(level, kHighestShownLevel));
        image->setVisible(true);
        image->setProperty("source", ArtUrl(Atlas().Tables().At("vpSpritesFont", digit.digit)));
    }
    TriggerSlot(seat, QStringLiteral("notification_shrine"));
}

void TavTurnOrderManager::NotifyToken(int seat) {
    TriggerSlot(seat, QStringLiteral("notification_dragonToken"));
}

Platform::Routine TavTurnOrderManager::TriggerNotification(Rules::GeneralConsequence consequence) {
    const int kind = consequence.FirstParameter(-1);
    auto* slot = Slot(consequence.playerId);
    if (consequence.consequenceId != Rules::ConsequenceId::ConsolidationPhaseEnded || !slot || kind < 0 ||
        kind >= static_cast<int>(kConsolidationNotices.size())) {
        co_return;
    }
    // The balloon shows the shrines alone: no level is told here.
    if (auto* level = Platform::FindItem(slot, "shrineBaloonScore")) {
        level->setVisible(false);
    }
    const auto& notice = kConsolidationNotices[static_cast<std::size_t>(kind)];
    TriggerSlot(consequence.playerId, QString::fromLatin1(notice.trigger));
    co_await Platform::Seconds(notice.seconds);
}

void TavTurnOrderManager::TriggerGameOver(int seat) {
    TriggerSlot(seat, QStringLiteral("gameOver"));
}

}  // namespace Tav::BoardView
