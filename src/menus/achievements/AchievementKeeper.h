#pragma once

#include <QObject>
#include <array>
#include <memory>

#include "menus/achievements/AchievementIds.h"
#include "menus/achievements/AchievementService.h"

namespace Tav::Platform {
class Preferences;
}

namespace Tav::Menus {

// Counts progress towards every achievement on the device and tells the achievements service.
// Made when the app starts, so progress left unreported last time is reported at once.
class AchievementKeeper : public QObject {
    Q_OBJECT
  public:
    static constexpr char kWorldTourKey[] = "worldTour";

    AchievementKeeper(Platform::Preferences& store, std::unique_ptr<AchievementService> service,
                      QObject* parent = nullptr);
    ~AchievementKeeper() override;

    static AchievementKeeper* Instance();

    void AchieveProgress(AchievementIds id, int qty = 1);
    // A finished match on a layout counts once towards the world tour.
    void AchieveWorldTourProgress(int layoutId);

    int Progress(AchievementIds id) const { return progress[static_cast<std::size_t>(id)]; }
    bool IsDone(AchievementIds id) const { return Progress(id) >= InfoOf(id).maxValue; }
    const AchievementService& Service() const { return *service; }

  signals:
    void ProgressChanged(int id);

  private:
    void Init();
    void LoadOffline();
    void Report(AchievementIds id);
    void ReportAll();
    void Store(AchievementIds id);

    Platform::Preferences& store;
    std::unique_ptr<AchievementService> service;
    std::array<int, kAchievementCount> progress{};
    std::array<bool, kWorldTourLayouts> worldTourState{};
};

}  // namespace Tav::Menus
