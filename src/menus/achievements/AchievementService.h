#pragma once

#include <functional>

#include "menus/achievements/AchievementIds.h"

namespace Tav::Platform {
class Preferences;
}

namespace Tav::Menus {

// What the keeper tells: the device's achievements service.
class AchievementService {
  public:
    virtual ~AchievementService() = default;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(std::function<void(bool)> done) = 0;
    virtual void Unlock(AchievementIds id) = 0;
    virtual void ReportProgress(AchievementIds id, int percent) = 0;
    // What the service has heard: for the list page.
    virtual bool IsUnlocked(AchievementIds id) const = 0;
    virtual int ReportedPercent(AchievementIds id) const = 0;
};

// The service kept on this device: always signed in, its knowledge in the preference store.
class LocalAchievementService : public AchievementService {
  public:
    explicit LocalAchievementService(Platform::Preferences& preferences) : store(preferences) {}

    bool IsSignedIn() const override { return true; }
    void SignIn(std::function<void(bool)> done) override { done(true); }
    void Unlock(AchievementIds id) override;
    void ReportProgress(AchievementIds id, int percent) override;
    bool IsUnlocked(AchievementIds id) const override;
    int ReportedPercent(AchievementIds id) const override;

  private:
    Platform::Preferences& store;
};

}  // namespace Tav::Menus
