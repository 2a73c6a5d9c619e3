/*
 * Keeps achievement counts in memory, writes them to the preference store and passes them to the
 * service. Construction loads the stored counts and then reports them, after a sign-in if one is
 * needed. Later gains take the same path one achievement at a time: add, store, report, signal.
 * The newest keeper is reachable through Instance().
 */
#include "menus/achievements/AchievementKeeper.h"

#include <QLoggingCategory>
#include <QPointer>

#include "platform/Preferences.h"

Q_LOGGING_CATEGORY(achievementLog, "tav.achievements")

namespace Tav::Menus {

namespace {
AchievementKeeper* keeper = nullptr;
constexpr int kPercent = 100;

QString NameOf(AchievementIds id) {
    const std::string_view name = InfoOf(id).name;
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

AchievementIds IdAt(int index) {
    return static_cast<AchievementIds>(index);
}
}  // namespace

AchievementKeeper::AchievementKeeper(Platform::Preferences& store_,
                                     std::unique_ptr<AchievementService> service_, QObject* parent)
    : QObject(parent), store(store_), service(std::move(service_)) {
    keeper = this;
    Init();
}

AchievementKeeper::~AchievementKeeper() {
    // An older keeper destroyed after a newer one was made must not clear the newer one's
    // registration.
    if (keeper == this) {
        keeper = nullptr;
    }
}

AchievementKeeper* AchievementKeeper::Instance() {
    return keeper;
}

void AchievementKeeper::Init() {
    // Loaded before any report; otherwise the service would be told zeros.
    LoadOffline();
    if (service->IsSignedIn()) {
        ReportAll();
        return;
    }
    // The sign-in may answer after the keeper is destroyed, so the callback checks a QPointer
    // first.
    QPointer<AchievementKeeper> self(this);
    service->SignIn([self](bool signedIn) {
        if (self && signedIn) {
            self->ReportAll();
        }
    });
}

void AchievementKeeper::LoadOffline() {
    for (int layout = 0; layout < kWorldTourLayouts; ++layout) {
        worldTourState[static_cast<std::size_t>(layout)] =
            store.GetInt(kWorldTourKey + QString::number(layout), 0) != 0;
    }
    for (int index = 0; index < kAchievementCount; ++index) {
        progress[static_cast<std::size_t>(index)] = store.GetInt(NameOf(IdAt(index)), 0);
    }
}

void AchievementKeeper::Store(AchievementIds id) {
    store.SetInt(NameOf(id), Progress(id));
}

void AchievementKeeper::Report(AchievementIds id) {
    if (IsDone(id)) {
        service->Unlock(id);
    } else {
        // Whole-number division rounds down: 7 of 30 gives 700 / 30 = 23. Unfinished progress
        // therefore stays below 100, and completion goes through Unlock.
        service->ReportProgress(id, Progress(id) * kPercent / InfoOf(id).maxValue);
    }
}

void AchievementKeeper::ReportAll() {
    for (int index = 0; index < kAchievementCount; ++index) {
        Report(IdAt(index));
    }
}

void AchievementKeeper::AchieveProgress(AchievementIds id, int qty) {
    // The count is not capped at the target; going past it still counts as done and unlocks again.
    progress[static_cast<std::size_t>(id)] += qty;
    // Stored before the service is involved, so a failed sign-in loses nothing: the next start
    // reports all stored counts.
    Store(id);
    qCInfo(achievementLog).noquote()
        << QStringLiteral(
               "#ACHIEVEMENTS# Update Achievement %1 by qty %2, progress equals to %3 "
               "of %4 completed equals to %5")
               .arg(NameOf(id))
               .arg(qty)
               .arg(Progress(id))
               .arg(InfoOf(id).maxValue)
               .arg(IsDone(id) ? QStringLiteral("True") : QStringLiteral("False"));
    if (service->IsSignedIn()) {
        Report(id);
    } else {
        QPointer<AchievementKeeper> self(this);
        service->SignIn([self, id](bool signedIn) {
            if (self && signedIn) {
                self->Report(id);
            }
        });
    }
    emit ProgressChanged(static_cast<int>(id));
}

void AchievementKeeper::AchieveWorldTourProgress(int layoutId) {
    if (layoutId < 0 || layoutId >= kWorldTourLayouts || worldTourState[static_cast<std::size_t>(layoutId)]) {
        return;
    }
    // The layout is marked before the count goes up, so a second match on it returns early above.
    // Fifteen different layouts reach the target of 15.
    worldTourState[static_cast<std::size_t>(layoutId)] = true;
    store.SetInt(kWorldTourKey + QString::number(layoutId), 1);
    AchieveProgress(AchievementIds::WORLD_TOUR, 1);
}

}  // namespace Tav::Menus
