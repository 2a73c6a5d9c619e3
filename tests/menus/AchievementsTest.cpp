// The achievements keeper against a service that may be signed out, and the list page in play.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "app/App.h"
#include "harness/AppHarness.h"
#include "menus/MenuLogic.h"
#include "menus/achievements/AchievementKeeper.h"
#include "platform/Preferences.h"

namespace Tav::Menus {
namespace {

// A service that records what it heard and signs in only when told to.
class FakeService : public AchievementService {
  public:
    bool signedIn = true;
    bool signInWorks = true;
    int signIns = 0;
    std::map<AchievementIds, int> unlocks;
    std::map<AchievementIds, int> percents;

    bool IsSignedIn() const override { return signedIn; }
    void SignIn(std::function<void(bool)> done) override {
        ++signIns;
        signedIn = signInWorks;
        done(signInWorks);
    }
    void Unlock(AchievementIds id) override { ++unlocks[id]; }
    void ReportProgress(AchievementIds id, int percent) override { percents[id] = percent; }
    bool IsUnlocked(AchievementIds id) const override { return unlocks.count(id) > 0; }
    int ReportedPercent(AchievementIds id) const override {
        auto found = percents.find(id);
        return found == percents.end() ? 0 : found->second;
    }
};

struct Keeper {
    QTemporaryDir dir;
    Platform::Preferences store{dir.filePath("prefs.ini")};
    FakeService* service = nullptr;
    std::unique_ptr<AchievementKeeper> keeper;

    void Start(bool signedIn = true, bool signInWorks = true) {
        auto fake = std::make_unique<FakeService>();
        fake->signedIn = signedIn;
        fake->signInWorks = signInWorks;
        service = fake.get();
        keeper.reset();
        keeper = std::make_unique<AchievementKeeper>(store, std::move(fake));
    }
};

TEST(AchievementKeeper, StartUpReportsWhatWasStoredAndNeverReported) {
    Keeper k;
    k.store.SetInt("TEEN_DRAGON", 10);
    k.store.SetInt("BUILDER", 999);
    k.store.SetInt("SPIRIT_MEDIUM", 15);
    k.Start();
    EXPECT_EQ(k.service->unlocks[AchievementIds::TEEN_DRAGON], 1);
    EXPECT_EQ(k.service->percents[AchievementIds::BUILDER], 99) << "the percentage is truncated";
    EXPECT_EQ(k.service->percents[AchievementIds::SPIRIT_MEDIUM], 50);
    EXPECT_EQ(k.service->percents.size() + k.service->unlocks.size(), std::size_t{kAchievementCount});
}

TEST(AchievementKeeper, ProgressCountsPastTheMaximumAndIsStoredAtOnce) {
    Keeper k;
    k.Start();
    k.keeper->AchieveProgress(AchievementIds::BUILDER, 999);
    EXPECT_FALSE(k.keeper->IsDone(AchievementIds::BUILDER));
    k.keeper->AchieveProgress(AchievementIds::BUILDER);
    k.keeper->AchieveProgress(AchievementIds::BUILDER);
    EXPECT_EQ(k.store.GetInt("BUILDER"), 1001);
    EXPECT_EQ(k.service->unlocks[AchievementIds::BUILDER], 2) << "unlocked again at every award";
}

TEST(AchievementKeeper, WorldTourCountsEachCastleOnceAcrossRuns) {
    Keeper k;
    k.Start();
    k.keeper->AchieveWorldTourProgress(3);
    k.keeper->AchieveWorldTourProgress(3);
    k.keeper->AchieveWorldTourProgress(99);
    k.Start();  // a later run
    k.keeper->AchieveWorldTourProgress(3);
    k.keeper->AchieveWorldTourProgress(4);
    EXPECT_EQ(k.keeper->Progress(AchievementIds::WORLD_TOUR), 2);
}

TEST(AchievementKeeper, SignedOutAnAwardSignsInThenReportsOnlyThatOne) {
    Keeper k;
    k.Start(false, false);
    EXPECT_TRUE(k.service->percents.empty());
    k.keeper->AchieveProgress(AchievementIds::PRESS_F);
    EXPECT_TRUE(k.service->unlocks.empty()) << "the sign-in failed: kept locally";
    EXPECT_EQ(k.store.GetInt("PRESS_F"), 1);
    k.service->signInWorks = true;
    k.keeper->AchieveProgress(AchievementIds::GRADUATE);
    EXPECT_EQ(k.service->unlocks.size(), 1U);
    EXPECT_EQ(k.service->unlocks[AchievementIds::GRADUATE], 1);
    EXPECT_EQ(k.service->signIns, 3);
}

TEST(AchievementList, VisitingTheCreditsWinsAnAchievementTheListShows) {
    Testing::AppHarness::Options options;
    options.wire = App::Wire;
    options.scene = App::kMenuScene;
    Testing::AppHarness app(options);
    app.StepFrames(2);
    MenuLogic* menu = MenuLogic::Instance();
    menu->GoTo("Credits");
    app.StepFrames(2);
    menu->GoTo("Achievements");
    app.StepFrames(2);
    app.Screenshot("achievements");
    QQuickItem* page = menu->Element("Achievements");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->property("controller").value<QObject*>()->property("doneCount").toInt(), 1);
    EXPECT_TRUE(AchievementKeeper::Instance()->Service().IsUnlocked(AchievementIds::PRESS_F));
}

}  // namespace
}  // namespace Tav::Menus
