/*
 * Keeps reported achievement percentages in the preference store, where 100 means unlocked. The
 * "reported/" prefix keeps these keys apart from the keeper's own counts, which use the bare
 * names.
 */
#include "menus/achievements/AchievementService.h"

#include <QString>
#include <algorithm>

#include "platform/Preferences.h"

namespace Tav::Menus {

namespace {
constexpr int kUnlockedPercent = 100;

QString Key(AchievementIds id) {
    return QStringLiteral("reported/") +
           QString::fromLatin1(InfoOf(id).name.data(), static_cast<qsizetype>(InfoOf(id).name.size()));
}
}  // namespace

void LocalAchievementService::Unlock(AchievementIds id) {
    store.SetInt(Key(id), kUnlockedPercent);
}

void LocalAchievementService::ReportProgress(AchievementIds id, int percent) {
    // An unlocked achievement stays unlocked, as a service would keep it.
    if (!IsUnlocked(id)) {
        // Capped at 99, so that a progress report of 100 or more cannot unlock anything; that
        // takes Unlock.
        store.SetInt(Key(id), std::clamp(percent, 0, kUnlockedPercent - 1));
    }
}

bool LocalAchievementService::IsUnlocked(AchievementIds id) const {
    return store.GetInt(Key(id), 0) >= kUnlockedPercent;
}

int LocalAchievementService::ReportedPercent(AchievementIds id) const {
    return store.GetInt(Key(id), 0);
}

}  // namespace Tav::Menus
