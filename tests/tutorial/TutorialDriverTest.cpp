/*
 * Checks the tutorial's logic without a match on screen: which causes a step lets through, which
 * lesson lists the parser refuses, and how the driver moves from step to step and lesson to
 * lesson. The driver tests feed a small lesson list as JSON to a Driver, report consequences or
 * taps to it, and read back the position, the saved progress and the counts of scene changes. The
 * last test loads the app's own lesson list instead and looks up a text for each step.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "harness/AppHarness.h"
#include "match/DataManager.h"
#include "services/Services.h"
#include "services/localization/LocalizationManager.h"
#include "tutorial/TutorialManager.h"

namespace Tav::Testing {
namespace {

using Rules::CauseId;
using Rules::CellIndex;
using Rules::ConsequenceId;
using Rules::GeneralCause;
using Tutorial::TutorialConfiguration;
using Tutorial::TutorialManager;
using Tutorial::Tutorials;
namespace Filters = Tutorial;

TEST(TutorialStepTest, AStepOpensOnlyTheCausesOfItsFiltersAndPlaces) {
    Tutorial::TutorialStep step;
    step.interactionFilters = Filters::CENTRALBOARD | Filters::TURNPASS;
    step.centralBoardIndexes = {{7, 2, 2}};
    struct Case {
        GeneralCause cause;
        bool allowed;
    };
    // The place list narrows the castle filter: the same pick is allowed at {7, 2, 2} and refused
    // at {7, 4, 2}. Causes that carry no place, such as TurnPassed, are judged by the filters
    // alone.
    const Case cases[] = {
        {GeneralCause::WithIndexes(0, CauseId::FirstTilePick, {}, {{7, 2, 2}}), true},
        {GeneralCause::WithIndexes(0, CauseId::FirstTilePick, {}, {{7, 4, 2}}), false},
        {GeneralCause::WithIndexes(0, CauseId::PairPickClosure, {}, {{7, 2, 2}}), true},
        {GeneralCause::Plain(0, CauseId::TurnPassed), true},
        {GeneralCause::Plain(0, CauseId::QuitConsolidation), true},
        {GeneralCause::Plain(0, CauseId::ShrinePickClosure), false},
        {GeneralCause::Plain(0, CauseId::DiscardPickClosure), false},
        {GeneralCause::WithIndexes(0, CauseId::TilePlaced, {0}, {{2, 2, 0}}), false},
        {GeneralCause::Plain(0, CauseId::ActivateSpirit, {0}), false},
        {GeneralCause::Plain(0, CauseId::SummonTheDragon), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(step.Allows(c.cause), c.allowed) << c.cause.ToString();
    }
    EXPECT_FALSE(step.HasInteractionAvailable(Filters::NONE));
    // Sharing one flag is enough: the step has TURNPASS but not PERSONALBOARD.
    EXPECT_TRUE(step.HasInteractionAvailable(Filters::TURNPASS | Filters::PERSONALBOARD));

    // A step that names no place leaves every place to the player.
    Tutorial::TutorialStep open;
    open.interactionFilters = Filters::PERSONALBOARD | Filters::SPIRITPOPUP;
    EXPECT_TRUE(open.Allows(GeneralCause::WithIndexes(0, CauseId::ShrinePlaced, {}, {{3, 3, 1}})));
    EXPECT_TRUE(open.Allows(GeneralCause::Plain(0, CauseId::ActivateSpirit, {0})));
    // An empty place list opens places, not filters: the castle pick stays shut because
    // CENTRALBOARD is not set.
    EXPECT_FALSE(open.Allows(GeneralCause::WithIndexes(0, CauseId::FirstTilePick, {}, {{7, 2, 2}})));
}

TEST(TutorialConfigurationTest, ALessonListWithAnUnknownNameIsRefusedWithItsReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each list has a single fault, so the reason returned can only be about that one.
    const Case cases[] = {
        {R"({"lessons": {"INTRO": [[{"type": "Gameplay", "filters": ["CASTLE"]}]]}})",
         "unknown filter CASTLE"},
        {R"({"lessons": {"END": [[{"type": "Shown"}]]}})", "unknown step type Shown"},
        {R"({"lessons": {"INTRO": [[{"progress": ["TilePicked"]}]]}})", "unknown consequence TilePicked"},
        {R"({"lessons": {"INTRO": [[{"central": [[1, 2]]}]]}})", "a place is not three numbers"},
    };
    for (const auto& c : cases) {
        QString why;
        EXPECT_FALSE(TutorialConfiguration::Parse(QJsonDocument::fromJson(c.json), &why).has_value())
            << c.json;
        // Only the end is compared, which leaves Parse free to put the location of the fault in
        // front of the reason.
        EXPECT_TRUE(why.endsWith(QLatin1String(c.reason))) << why.toStdString();
    }
}

AppHarness::Options WithServices() {
    AppHarness::Options options;
    options.wire = [](Platform::Runtime& runtime) { Services::Install(runtime); };
    return options;
}

// The driver over a lesson set of its own, with no match screen under it.
struct Driver {
    // The order of these members matters: `data` is built from `app`, and `driver`, declared last,
    // is destroyed first, while the data and the counters its hooks write to still exist.
    AppHarness app{WithServices()};
    Match::DataManager data{app.DataDir(), app.Runtime().GetPreferences()};
    int reloads = 0;
    int menus = 0;
    int graduations = 0;
    std::unique_ptr<TutorialManager> driver;

    Driver(const char* json, Tutorials lesson) {
        data.isTutorialMode = true;
        data.tutorialStep = lesson;
        // Gives the driver a current game, so that the test of the last lesson can see it being
        // dropped.
        data.SetCurrentGame(Rules::GameInstance{});
        TutorialManager::Scene scene;
        // The hooks count instead of changing scenes. They capture `this`, so a Driver must stay
        // where it was built.
        scene.reloadScene = [this] { ++reloads; };
        scene.gotoMenu = [this] { ++menus; };
        scene.graduated = [this] { ++graduations; };
        driver = std::make_unique<TutorialManager>(std::move(scene));
        auto config = TutorialConfiguration::Parse(QJsonDocument::fromJson(json));
        EXPECT_TRUE(config.has_value());
        EXPECT_TRUE(driver->Init(data, std::move(*config)));
        // Every test begins after the start of the game has been played, as it would be in a
        // match.
        Rules::GeneralConsequence start;
        start.consequenceId = ConsequenceId::Startgame;
        driver->ConsequencePlayed(start);
    }

    // Reports the start and then the end of one consequence, as the screen does while playing it.
    // The driver may change step between the two calls, so the end can reach a different step than
    // the start did.
    void Play(ConsequenceId id) {
        Rules::GeneralConsequence consequence;
        consequence.consequenceId = id;
        driver->ConsequenceStarted(consequence);
        driver->ConsequencePlayed(consequence);
    }
    [[nodiscard]] std::pair<int, int> At() const {
        return {driver->Status().currentChapter, driver->Status().currentStep};
    }
};

// Three steps with one, two and three conditions, to show how many consequences each takes when
// every one counts twice; the second chapter gives the last of them somewhere to lead.
constexpr char kCounting[] = R"({"lessons": {"INTRO": [
  [{"type": "Gameplay", "progress": ["CentralBoardTilePicked"]},
   {"type": "Gameplay", "progress": ["PlayerBoardTilePlaced", "PointEarned"]},
   {"type": "Gameplay", "progress": ["TurnPassed", "TurnPassed", "TurnPassed"]}],
  [{"type": "Forward"}]
]}})";

TEST(TutorialDriverTest, EachMatchingConsequenceCountsAtItsStartAndAgainAtItsEnd) {
    Driver lesson(kCounting, Tutorials::Intro);
    EXPECT_EQ(lesson.At(), std::pair(0, 0));
    lesson.Play(ConsequenceId::TurnPassed);
    EXPECT_EQ(lesson.At(), std::pair(0, 0)) << "a consequence the step does not list changes nothing";
    EXPECT_EQ(lesson.driver->ConsequenceCount(), 0);
    lesson.Play(ConsequenceId::CentralBoardTilePicked);
    // The start already makes the one count needed. The end then reaches step 1, which does not
    // list this consequence, so the count is still 0.
    EXPECT_EQ(lesson.At(), std::pair(0, 1)) << "one condition: the first match ends the step";
    EXPECT_EQ(lesson.driver->ConsequenceCount(), 0) << "a new step counts from zero";
    lesson.Play(ConsequenceId::PointEarned);
    // PointEarned counts 1 at its start and 2 at its end, which meets two conditions although no
    // tile was placed: the number of matches decides, not which conditions were matched.
    EXPECT_EQ(lesson.At(), std::pair(0, 2)) << "two conditions: one consequence, counted twice";
    lesson.Play(ConsequenceId::TurnPassed);
    // The first TurnPassed brings the count to 2 of 3; the start of the second one makes it 3.
    EXPECT_EQ(lesson.At(), std::pair(0, 2)) << "three conditions need a second consequence";
    lesson.Play(ConsequenceId::TurnPassed);
    EXPECT_EQ(lesson.At(), std::pair(1, 0)) << "the last step of a chapter leads to the next chapter";
    EXPECT_TRUE(lesson.driver->GetNextStepText().isEmpty()) << "nothing follows the last step";
}

TEST(TutorialDriverTest, GameplayStepsIgnoreNextAndOnlyStepsAboutTheSpiritOpenItsPopup) {
    Driver lesson(R"({"lessons": {"SPIRITS": [[{"type": "Gameplay", "progress": ["TurnPassed"]},
        {"type": "Popup", "filters": ["SPIRITPOPUP"]}, {"type": "Forward"}]]}})",
                  Tutorials::Spirits);
    EXPECT_FALSE(lesson.driver->AllowsSpiritPopup());
    lesson.driver->SpiritPopupOpened();
    EXPECT_EQ(lesson.At(), std::pair(0, 0)) << "a pop-up opened elsewhere does not skip the step";
    lesson.Play(ConsequenceId::TurnPassed);
    EXPECT_TRUE(lesson.driver->AllowsSpiritPopup());
    lesson.driver->SpiritPopupOpened();
    // Opening the pop-up is what ends a Popup step; it has no progress conditions that a
    // consequence could meet.
    EXPECT_EQ(lesson.At(), std::pair(0, 2));
}

// Every lesson is a single Forward step, so one call to GoNextStep ends it and any further call is
// a tap too many.
constexpr char kTwoLessons[] = R"({"lessons": {
  "END": [[{"type": "Forward"}]],
  "SPIRITS": [[{"type": "Forward"}]],
  "DRAGON": [[{"type": "Forward"}]]
}})";

TEST(TutorialDriverTest, TapsAfterALessonsLastStepNeitherSkipALessonNorAwardTwice) {
    {
        // The inner block destroys this Driver, and the app in it, before the second one is built.
        Driver lesson(kTwoLessons, Tutorials::End);
        // The first tap ends the lesson. If the other two taps or the turn passed after them
        // counted as well, the saved lesson would run past Spirits or the scene would reload more
        // than once.
        for (int tap = 0; tap < 3; ++tap) {
            lesson.driver->GoNextStep();
        }
        lesson.Play(ConsequenceId::TurnPassed);
        EXPECT_TRUE(lesson.driver->IsLessonOver());
        EXPECT_EQ(lesson.data.tutorialStep, Tutorials::Spirits);
        EXPECT_TRUE(lesson.data.isTutorialMode);
        // The scene changes only after a fade, so the hooks are counted once twice that time has
        // gone by.
        lesson.app.Step(Tutorial::TutorialManager::kFadeBeforeSceneChange * 2);
        EXPECT_EQ(lesson.reloads, 1);
        EXPECT_EQ(lesson.menus, 0);
        EXPECT_EQ(lesson.graduations, 0);
        EXPECT_TRUE(
            Tutorial::TutorialProgress::IsDone(lesson.app.Runtime().GetPreferences(), Tutorials::End));
        EXPECT_FALSE(
            Tutorial::TutorialProgress::IsDone(lesson.app.Runtime().GetPreferences(), Tutorials::Spirits));
    }
    // Dragon has no lesson after it, so its end goes to the menu instead of reloading: tutorial
    // mode is switched off, the saved lesson returns to Intro and the current game is dropped.
    Driver last(kTwoLessons, Tutorials::Dragon);
    last.driver->GoNextStep();
    last.driver->GoNextStep();
    last.app.Step(Tutorial::TutorialManager::kFadeBeforeSceneChange * 2);
    EXPECT_EQ(last.graduations, 1);
    EXPECT_FALSE(last.data.isTutorialMode);
    EXPECT_EQ(last.data.tutorialStep, Tutorials::Intro);
    EXPECT_FALSE(last.data.HasCurrentGame());
    EXPECT_EQ(last.menus, 1);
    EXPECT_EQ(last.reloads, 0);
    // This Driver has its own harness, so the End lesson finished in the block above is not
    // counted here.
    EXPECT_EQ(Tutorial::TutorialProgress::DoneCount(last.app.Runtime().GetPreferences()), 1);
}

TEST(TutorialConfigurationTest, EveryLessonIsThereAndEveryStepHasItsText) {
    AppHarness app(WithServices());
    const auto config = TutorialConfiguration::Load();
    ASSERT_TRUE(config.has_value());
    auto* texts = Services::LocalizationManager::Instance();
    ASSERT_NE(texts, nullptr);
    for (int lesson = 0; lesson < Tutorial::kLessonCount; ++lesson) {
        const auto* tutorial = config->Lesson(lesson);
        ASSERT_NE(tutorial, nullptr) << lesson;
        int steps = 0;
        for (std::size_t c = 0; c < tutorial->chapters.size(); ++c) {
            for (std::size_t s = 0; s < tutorial->chapters[c].steps.size(); ++s) {
                // The key is built from the lesson, chapter and step numbers, so inserting a step
                // shifts the keys of the steps after it in that chapter, and their texts must move
                // along.
                const auto key = TutorialManager::TextKey(static_cast<Tutorials>(lesson), static_cast<int>(c),
                                                          static_cast<int>(s));
                EXPECT_TRUE(texts->HasText(key)) << key.toStdString();
                ++steps;
            }
        }
        // Without a lower bound, a lesson whose chapters came out empty would pass, as the loops
        // above would have nothing to check.
        EXPECT_GE(steps, 5) << "lesson " << lesson;
        EXPECT_FALSE(Tutorial::GetTutorialSave(static_cast<Tutorials>(lesson)).empty());
    }
    EXPECT_TRUE(Tutorial::GetTutorialSave(static_cast<Tutorials>(5)).empty());
}

}  // namespace
}  // namespace Tav::Testing
