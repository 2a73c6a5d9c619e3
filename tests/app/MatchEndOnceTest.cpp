// A finished match earns its achievements once: a match whose last move was saved but whose end
// was never shown earns them when opened again, and a quit right after the end, before its summary,
// neither loses them nor leaves a save to earn them a second time.
#include <QDateTime>
#include <QTemporaryDir>

#include "MenuSteps.h"
#include "match/AIPlanner.h"
#include "match/DataManager.h"
#include "menus/achievements/AchievementKeeper.h"
#include "platform/SceneIds.h"
#include "presentation/director/MatchPreview.h"
#include "presentation/flow/MatchEndAwards.h"
#include "rules/MatchText.h"

namespace Tav::Testing {
namespace {

using Menus::AchievementIds;
using Menus::AchievementKeeper;

struct FinishedRecord {
    Rules::GameInstance game;
    std::vector<Rules::GeneralCause> causes;
    Presentation::MatchEndAwards awards;
};

// A whole match planned by computers for every seat, seat 0 counted as the person here.
FinishedRecord PlayToEnd(int seed) {
    FinishedRecord record;
    record.game.config = Presentation::MatchPreview::DefaultConfig();
    record.game.config.randomSeed = seed;
    record.game.playerInstanceList = {{"Ayla", Rules::PlayerType::Human, 0, 0},
                                      {"Bruno", Rules::PlayerType::AI_EASY, -1, 0}};
    auto planned = record.game;
    planned.playerInstanceList[0].playerType = Rules::PlayerType::AI_MEDIUM;
    Rules::TavRules rules(record.game.config, nullptr);
    rules.Prepare();
    Match::AIPlanner planner;
    planner.Init(planned);
    while (!rules.GetReadonlySnapshot().IsOver()) {
        auto copy = rules.CopyRulebook();
        const auto causes = planner.ChooseCauses(*copy, rules.GetReadonlySnapshot().ActivePlayer(), {});
        if (causes.empty()) {
            ADD_FAILURE() << "no cause to play";
            break;
        }
        for (auto cause : causes) {
            rules.CauseManager().CauseValidator(cause, false);
            record.causes.push_back(cause);
        }
    }
    record.awards =
        Presentation::ComputeMatchEndAwards(rules.GetReadonlySnapshot(), record.game.playerInstanceList);
    return record;
}

// Progress the keeper should hold after the match's end and nothing else.
std::array<int, Menus::kAchievementCount> Expected(const Presentation::MatchEndAwards& awards) {
    std::array<int, Menus::kAchievementCount> expected{};
    expected[static_cast<std::size_t>(AchievementIds::WORLD_TOUR)] = 1;
    for (const auto& [id, quantity] : awards.progress) {
        expected[static_cast<std::size_t>(id)] += quantity;
    }
    return expected;
}

std::array<int, Menus::kAchievementCount> Held() {
    std::array<int, Menus::kAchievementCount> held{};
    for (int id = 0; id < Menus::kAchievementCount; ++id) {
        held[static_cast<std::size_t>(id)] =
            AchievementKeeper::Instance()->Progress(static_cast<AchievementIds>(id));
    }
    return held;
}

TEST(MatchEndOnce, AFinishedMatchAwardsOnceThoughTheAppQuitsBeforeItsSummary) {
    // A match that the person here wins, so that the end earns more than the world tour.
    FinishedRecord record;
    for (int seed = 1; seed < 20 && record.awards.progress.empty(); ++seed) {
        record = PlayToEnd(seed);
    }
    ASSERT_FALSE(record.awards.progress.empty());
    const auto expected = Expected(record.awards);

    QTemporaryDir data;
    const auto options = MenuSteps::MenuAppOptions(QSize(720, 1280), data.path());
    {
        AppHarness app(options);
        AppSteps steps(app);
        app.StepFrames(2);
        // The last move was saved, then the app went before the end was shown.
        auto& saves = Match::DataManager::Instance()->Saves();
        ASSERT_FALSE(saves
                         .Write(saves.NewSavePath(QDateTime::currentDateTime()),
                                Rules::MatchText::SaveString(record.game, record.causes))
                         .has_value());
        ASSERT_TRUE(MenuSteps::OpenLocalGames(app, true));  // no lessons
        app.Tap("savedGame0");
        app.StepFrames(2);
        ASSERT_TRUE(MenuSteps::ResumeChosenGame(app));
        ASSERT_TRUE(steps.StartMatch());
        ASSERT_TRUE(app.StepUntil(
            [] { return AchievementKeeper::Instance()->Progress(AchievementIds::WORLD_TOUR) > 0; }, 10,
            "the end's awards"));
        EXPECT_EQ(Held(), expected);
        EXPECT_EQ(steps.SaveCount(), 0) << "the save goes with the awards";
        EXPECT_FALSE(steps.Director()->Flow()->Summary().IsCounting()) << "quit before the summary";
    }
    AppHarness app(options);
    app.StepFrames(2);
    EXPECT_EQ(Held(), expected) << "stored, and nothing left to earn them again";
    ASSERT_TRUE(MenuSteps::OpenLocalGames(app, false));
    EXPECT_EQ(Platform::FindItem(app.Runtime().GetScenes().Root(Platform::kMenuScene), "savedGame0"),
              nullptr);
}

}  // namespace
}  // namespace Tav::Testing
