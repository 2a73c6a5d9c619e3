/*
 * Builds the achievements page's rows and its count of finished ones by asking the shared
 * AchievementKeeper afresh on each read; nothing is cached here. The keeper's ProgressChanged is
 * passed on as changed, which makes bound views read both properties again. Without a keeper the
 * rows are still listed, with no progress and none done.
 */
#include "menus/AchievementList.h"

#include "menus/MenuLogic.h"
#include "menus/achievements/AchievementKeeper.h"

namespace Tav::Menus {

AchievementList::AchievementList(MenuLogic* menu_, QObject* parent) : QObject(parent), menu(menu_) {
    setObjectName(QStringLiteral("achievementList"));
    // The link is made only here, so the keeper has to exist before this object for progress to
    // refresh the page.
    if (auto* keeper = AchievementKeeper::Instance()) {
        connect(keeper, &AchievementKeeper::ProgressChanged, this, &AchievementList::changed);
    }
}

QVariantList AchievementList::Rows() const {
    QVariantList rows;
    const AchievementKeeper* keeper = AchievementKeeper::Instance();
    for (int index = 0; index < kAchievementCount; ++index) {
        const auto id = static_cast<AchievementIds>(index);
        const QString name =
            QString::fromLatin1(InfoOf(id).name.data(), static_cast<qsizetype>(InfoOf(id).name.size()));
        const int maximum = InfoOf(id).maxValue;
        // Capped for display: a stored progress of 14 with a maximum of 10 shows as 10.
        const int progress = keeper != nullptr ? std::min(keeper->Progress(id), maximum) : 0;
        rows.append(QVariantMap{
            {QStringLiteral("titleKey"), QStringLiteral("ACH_%1_TITLE").arg(name)},
            {QStringLiteral("descriptionKey"), QStringLiteral("ACH_%1_DESCR").arg(name)},
            {QStringLiteral("badge"), ArtUrl(menu->Atlas().menu.GetAchivementSprite(index))},
            {QStringLiteral("progress"), progress},
            {QStringLiteral("maximum"), maximum},
            {QStringLiteral("done"), keeper != nullptr && keeper->IsDone(id)},
        });
    }
    return rows;
}

int AchievementList::DoneCount() const {
    const AchievementKeeper* keeper = AchievementKeeper::Instance();
    int done = 0;
    for (int index = 0; keeper != nullptr && index < kAchievementCount; ++index) {
        done += keeper->IsDone(static_cast<AchievementIds>(index)) ? 1 : 0;
    }
    return done;
}

}  // namespace Tav::Menus
