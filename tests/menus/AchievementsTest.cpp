// The achievements keeper against a service that may be signed out, and the list page in play.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <map>

#include "MatchRig.h"

#include "app/App.h"
#include "harness/AppHarness.h"
#include "menus/MenuLogic.h"
#include "menus/achievements/AchievementKeeper.h"
#include "menus/achievements/PlayAwards.h"
#include "platform/Preferences.h"
#include "platform/SceneIds.h"
#include "rules/Powers.h"

namespace Tav::Menus {
namespace {

// A service that records what it heard and signs in only when told to.
class FakeService : public AchievementService {
  public:
    bool signedIn = true;
    bool signInWorks = true;
    int signIns = 0;
    // Holds the number of Unlock calls for each achievement, not just a flag, so tests can see
    // repeated unlocks.
    std::map<AchievementIds, int> unlocks;
    std::map<AchievementIds, int> percents;

    bool IsSignedIn() const override { return signedIn; }
    void SignIn(std::function<void(bool)> done) override {
        ++signIns;
        // The state changes before the callback runs, so a caller that reports from inside it
        // already finds the service signed in. The callback runs within this call, so tests need
        // not wait.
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

// Members are destroyed in reverse order: the keeper goes first, then the store it writes to, then
// the folder that holds the store's file. The service pointer is borrowed from the keeper and is
// replaced at every Start.
struct Keeper {
    QTemporaryDir dir;
    Platform::Preferences store{dir.filePath("prefs.ini")};
    FakeService* service = nullptr;
    std::unique_ptr<AchievementKeeper> keeper;

    // Stands for one run of the program. Calling it again builds a new keeper and service on the
    // same store, so only what was stored carries over.
    void Start(bool signedIn = true, bool signInWorks = true) {
        auto fake = std::make_unique<FakeService>();
        fake->signedIn = signedIn;
        fake->signInWorks = signInWorks;
        // Taken before the move below hands ownership to the keeper.
        service = fake.get();
        // The old keeper is destroyed before its successor is built, so two are never alive on one
        // store.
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
    // 999 of 1000 is 99.9 percent, reported as 99, so an unfinished achievement does not show as
    // complete.
    EXPECT_EQ(k.service->percents[AchievementIds::BUILDER], 99) << "the percentage is truncated";
    // 15 of 30 gives 50 percent.
    EXPECT_EQ(k.service->percents[AchievementIds::SPIRIT_MEDIUM], 50);
    // Every achievement lands in exactly one of the two maps: finished ones as an unlock, the
    // others as a percentage, even at zero progress.
    EXPECT_EQ(k.service->percents.size() + k.service->unlocks.size(), std::size_t{kAchievementCount});
}

TEST(AchievementKeeper, ProgressCountsPastTheMaximumAndIsStoredAtOnce) {
    Keeper k;
    k.Start();
    // Stops one short of the maximum of 1000. The next award completes it and the one after takes
    // the count to 1001, which makes two unlock calls.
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
    // 99 is not counted as a castle. Of the calls in this test only the first 3 and the 4 add to
    // the progress, hence 2 at the end.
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
    // PRESS_F is stored but not sent along after the late sign-in. The size is checked first
    // because the lookup on the next line would insert a missing key.
    EXPECT_EQ(k.service->unlocks.size(), 1U);
    EXPECT_EQ(k.service->unlocks[AchievementIds::GRADUATE], 1);
    // One attempt at start-up and one for each of the two awards.
    EXPECT_EQ(k.service->signIns, 3);
}

// Whole matches between random computer seats, with seat 0 counted as the person at the device:
// what the match's own statistics say that seat did in play is what the achievements show. The
// end's awards are the flow's, so nothing of them comes from here.
TEST(PlayAwards, AWholeMatchEarnsWhatTheLocalSeatDidAndAReopenedEndEarnsNothing) {
    using Rules::TavRulesConfig;
    struct Case {
        const char* name;
        TavRulesConfig config;
    };
    // Seed, seats, starting seat, hints, castle, dragon, spirit.
    const Case cases[] = {
        {"two seats, Majesty and Beauty", TavRulesConfig::Make(7, 2, -1, 0, 12, 16, 1)},
        {"four seats, Humility and Elegance", TavRulesConfig::Make(31, 4, -1, 0, 14, 1, 2)},
        {"three seats, no powers", TavRulesConfig::Make(5, 3, -1, 0, 13, 0, 0)},
        {"two seats, Strength places tiles too", TavRulesConfig::Make(11, 2, -1, 0, 1, 0, 16)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Keeper k;
        k.Start();
        Match::Testing::MatchRig rig;
        // The rig plays every seat by computer; only this list tells PlayAwards that seat 0 is a
        // person. It needs one entry per seat of the match.
        PlayAwards awards(*k.keeper, [&c] {
            std::vector<Rules::PlayerType> seats(static_cast<std::size_t>(c.config.playerCount),
                                                 Rules::PlayerType::AI_MEDIUM);
            seats[0] = Rules::PlayerType::Human;
            return seats;
        });
        rig.Open(Match::Testing::MatchRig::ComputerGame(c.config));
        // Connected after Open and before play, so the awards hear the consequences from the first
        // one on.
        QObject::connect(rig.controller.get(), &Match::MatchController::ConsequencePlayed, &awards,
                         &PlayAwards::Shown);
        ASSERT_TRUE(rig.PlayToEnd());
        rig.StepFrames(10);  // the end is played out

        const Rules::TavMatchState& end = rig.Live();
        const auto& mine = end.Statistics().playerStatistics[0];
        // Counts the sets of 8 or more tiles: sizes 3, 8 and 11 would give 2.
        int largeSets = 0;
        for (auto size : mine.consolidationSizeCounter) {
            largeSets += size >= 8 ? 1 : 0;
        }
        EXPECT_GT(mine.placedTileCounter, 0);
        EXPECT_EQ(k.keeper->Progress(AchievementIds::BUILDER), mine.placedTileCounter);
        EXPECT_EQ(k.keeper->Progress(AchievementIds::TABLE_FLIP), largeSets);
        // These stay at zero even in the cases with a dragon, because playing the match does not
        // award them.
        for (auto id : {AchievementIds::WORLD_TOUR, AchievementIds::BABY_DRAGON,
                        AchievementIds::DRAGON_TRAINER, AchievementIds::TOO_EASY}) {
            EXPECT_EQ(k.keeper->Progress(id), 0) << InfoOf(id).name;
        }
        // Only the match's own spirit can be mastered, and every mastery is also a medium's activation.
        int masteries = 0;
        for (int spirit = 1; spirit <= 10; ++spirit) {
            // Relies on the ten mastery ids standing in a row in spirit order: spirit 1 gives
            // MASTER_BEAUTY itself, spirit 10 the ninth id after it.
            const auto id =
                static_cast<AchievementIds>(static_cast<int>(AchievementIds::MASTER_BEAUTY) + spirit - 1);
            // The config holds the spirit as a flag while the loop counts indices, so the flag is
            // converted first. The match's own spirit is exempt, since random play may or may not
            // master it.
            if (spirit != Rules::SpiritEnumExt::IndexOfFlag(c.config.availableSpirit)) {
                EXPECT_EQ(k.keeper->Progress(id), 0) << spirit;
            }
            masteries += k.keeper->Progress(id);
        }
        // Not an equality, because an activation can count for the medium without being a mastery.
        EXPECT_LE(masteries, k.keeper->Progress(AchievementIds::SPIRIT_MEDIUM));
        if (c.config.availableSpirit == 0) {
            EXPECT_EQ(k.keeper->Progress(AchievementIds::SPIRIT_MEDIUM), 0);
        }

        // The finished match opened again shows its end once more; nothing is earned twice.
        std::array<int, kAchievementCount> before{};
        // Takes every achievement, not only those checked above, so a second award of any kind
        // would show after the reopening.
        for (int id = 0; id < kAchievementCount; ++id) {
            before[static_cast<std::size_t>(id)] = k.keeper->Progress(static_cast<AchievementIds>(id));
        }
        rig.Reopen();
        // The signal is connected again for the controller the rig holds after reopening. The
        // awards object and the keeper stay the same, so a repeated award would add to the counts
        // taken above.
        QObject::connect(rig.controller.get(), &Match::MatchController::ConsequencePlayed, &awards,
                         &PlayAwards::Shown);
        ASSERT_TRUE(rig.PlayToEnd());
        rig.StepFrames(10);  // the end is played out
        for (int id = 0; id < kAchievementCount; ++id) {
            EXPECT_EQ(k.keeper->Progress(static_cast<AchievementIds>(id)),
                      before[static_cast<std::size_t>(id)])
                << InfoOf(static_cast<AchievementIds>(id)).name;
        }
    }
}

TEST(PlayAwards, AMatchWithNobodyAtTheDeviceEarnsNothing) {
    Keeper k;
    k.Start();
    Match::Testing::MatchRig rig;
    // Both seats are listed as computers. The dragon and spirit are those of the first case above,
    // so the zero total comes from the missing local player and not from a match without powers.
    PlayAwards awards(*k.keeper,
                      [] { return std::vector<Rules::PlayerType>(2, Rules::PlayerType::AI_EASY); });
    rig.Open(Match::Testing::MatchRig::ComputerGame(Rules::TavRulesConfig::Make(9, 2, -1, 0, 3, 16, 1)));
    QObject::connect(rig.controller.get(), &Match::MatchController::ConsequencePlayed, &awards,
                     &PlayAwards::Shown);
    ASSERT_TRUE(rig.PlayToEnd());
    rig.StepFrames(10);  // the end is played out
    int total = 0;
    for (int id = 0; id < kAchievementCount; ++id) {
        total += k.keeper->Progress(static_cast<AchievementIds>(id));
    }
    EXPECT_EQ(total, 0);
}

TEST(AchievementList, VisitingTheCreditsWinsAnAchievementTheListShows) {
    Testing::AppHarness::Options options;
    // Uses the application's own wiring, so the page visit, the keeper and the list are tested
    // together.
    options.wire = App::Wire;
    options.scene = Platform::kMenuScene;
    Testing::AppHarness app(options);
    app.StepFrames(2);
    MenuLogic* menu = MenuLogic::Instance();
    menu->GoTo("Credits");
    // The frames let the credits page open before the list is requested.
    app.StepFrames(2);
    menu->GoTo("Achievements");
    app.StepFrames(2);
    app.Screenshot("achievements");
    QQuickItem* page = menu->Element("Achievements");
    ASSERT_NE(page, nullptr);
    // Exactly one is done: the credits visit, and nothing else on the way to the list.
    EXPECT_EQ(page->property("controller").value<QObject*>()->property("doneCount").toInt(), 1);
    // The award must have reached the service too, not just the keeper's own count.
    EXPECT_TRUE(AchievementKeeper::Instance()->Service().IsUnlocked(AchievementIds::PRESS_F));
}

}  // namespace
}  // namespace Tav::Menus
