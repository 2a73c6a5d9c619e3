// The end of a match: what it earns the person at this device, once, and the word to the server.
#include <QFileInfo>

#include "FlowFixture.h"
#include "platform/ItemTools.h"
#include "presentation/director/MatchPreview.h"
#include "presentation/flow/MatchEndAwards.h"
#include "rules/MatchText.h"

namespace Tav::Testing {
namespace {

using Presentation::AwardId;
using Rules::PlayerType;

struct AwardCase {
    const char* what;
    std::vector<int> scores;
    std::vector<int> winners;
    std::vector<PlayerType> types;
    int dragon;  // DragonType value
    int localDragonScore;
    std::vector<AwardId> earned;
};

TEST(MatchEndTest, AwardsFollowTheWinTheLeadAndTheDragon) {
    using enum AwardId;
    const std::vector<AwardId> win = {BabyDragon, TeenDragon, AdultDragon, ElderDragon};
    auto with = [&](std::vector<AwardId> extra) {
        auto all = win;
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    };
    const auto h = PlayerType::Human;
    const auto c = PlayerType::AI_EASY;
    const std::vector<AwardCase> cases = {
        {"sole win, no dragon", {30, 10}, {0}, {h, c}, 0, 0, win},
        {"sole win with a dragon", {30, 10}, {0}, {h, c}, 2, 0, with({DragonTrainer})},
        {"four seats, leads all by ten", {30, 20, 19, 12}, {0}, {h, c, c, c}, 0, 0, with({TooEasy})},
        {"four seats, one within ten", {30, 21, 19, 12}, {0}, {h, c, c, c}, 0, 0, win},
        {"three seats never too easy", {40, 1, 1}, {0}, {h, c, c}, 0, 0, win},
        {"a draw earns no win, the mastery stays", {20, 20}, {0, 1}, {h, c}, 16, 14, {MasterMajesty}},
        {"lost, Majesty mastered at 14", {10, 20}, {1}, {h, c}, 16, 14, {MasterMajesty}},
        {"lost, 13 is short of Majesty", {10, 20}, {1}, {h, c}, 16, 13, {}},
        {"two people: the later seat counts", {30, 10}, {0}, {h, h}, 0, 0, {}},
        {"the later person's win", {10, 30}, {1}, {h, h}, 0, 0, win},
        {"no person at this device", {30, 10}, {0}, {c, c}, 16, 14, {}},
    };
    for (const auto& test : cases) {
        Rules::TavMatchState state;
        state.matchStateConfig.playerCount = static_cast<int>(test.scores.size());
        state.matchStateConfig.availableDragons = test.dragon;
        state.matchStateConfig.boardLayoutId = 7;
        std::vector<Rules::PlayerInstance> seats;
        for (std::size_t seat = 0; seat < test.scores.size(); ++seat) {
            auto& score = state.MutablePlayer(static_cast<int>(seat)).MutableScore();
            for (int n = 0; n < test.scores[seat]; ++n) {
                score.AddDiscard();
            }
            seats.push_back({"Seat", test.types[seat], 0, 0});
        }
        const int local = Presentation::AwardedSeat(seats);
        if (local >= 0) {
            state.MutablePlayer(local).MutableScore().SetDragonScore(test.localDragonScore);
            // The dragon points count in the score; keep the case's scores as stated.
            for (int n = 0; n < test.localDragonScore; ++n) {
                state.MutablePlayer(local).MutableScore().AddDiscard();
            }
        }
        for (int winner : test.winners) {
            state.winners.push_back(winner);
        }
        const auto awards = Presentation::ComputeMatchEndAwards(state, seats);
        EXPECT_EQ(awards.worldTourLayout, 7) << test.what;
        std::vector<AwardId> earned;
        for (const auto& [id, quantity] : awards.progress) {
            EXPECT_EQ(quantity, 1) << test.what;
            earned.push_back(id);
        }
        EXPECT_EQ(earned, test.earned) << test.what;
    }
}

// The awards and the save's deletion are one step: a player who leaves before the summary cannot
// open the match again and earn them twice.
TEST(MatchEndTest, AFinishedMatchAwardsOnceAndItsSaveGoesWithTheAwards) {
    auto config = Presentation::MatchPreview::DefaultConfig();
    config.randomSeed = 17;
    auto game = ComputerGame(config);
    game.playerInstanceList[1].playerType = PlayerType::Human;
    const auto record = PlayRecord(game);
    FlowScene scene;
    const QString path = scene.WriteSave(record, record.causes.size(), game);
    game.savePath = path.toStdString();
    scene.Open(game, {720, 1280});
    ASSERT_TRUE(scene.Start());
    // The rebuild plays first; the end waits for it.
    scene.app->Step(1);
    EXPECT_TRUE(scene.awards.empty());
    EXPECT_TRUE(QFileInfo::exists(path));
    ASSERT_TRUE(scene.app->StepUntil([&] { return !scene.awards.empty(); }, 10, "the awards"));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(scene.Flow().Summary().IsCounting());
    EXPECT_EQ(scene.awards[0].localSeat, 1);
    EXPECT_EQ(scene.awards[0],
              Presentation::ComputeMatchEndAwards(*record.states.back(), game.playerInstanceList));
    // Left before the summary opened.
    scene.Controller()->Quit();
    scene.app->Step(2);
    EXPECT_EQ(scene.awards.size(), 1u);
    EXPECT_TRUE(scene.data->GetGameList().empty());
}

TEST(MatchEndTest, TheSummaryOpensOneAndAHalfSecondsAfterTheEnd) {
    auto config = Presentation::MatchPreview::DefaultConfig();
    config.randomSeed = 23;
    auto game = ComputerGame(config);
    const auto record = PlayRecord(game);
    FlowScene scene;
    game.savePath = scene.WriteSave(record, record.causes.size(), game).toStdString();
    scene.Open(game, {1024, 768});
    ASSERT_TRUE(scene.Start());
    ASSERT_TRUE(scene.app->StepUntil([&] { return !scene.awards.empty(); }, 10, "the awards"));
    const double timeScale = scene.app->Runtime().GetClock().TimeScale();
    scene.app->Step(1.4 / timeScale);
    EXPECT_FALSE(scene.Flow().Summary().Item()->isVisible());
    scene.app->Step(0.2 / timeScale);
    EXPECT_TRUE(scene.Flow().Summary().Item()->isVisible());
}

}  // namespace
}  // namespace Tav::Testing

namespace Tav::Testing {
namespace {

// Online, the server hears that the results were seen, in the frame the summary opens; a busy
// server is asked again after the client's back-off, any other error is shown once.
TEST(MatchEndTest, AnOnlineEndAcknowledgesTheResultsAndRetriesOnlyWhenThrottled) {
    auto config = Presentation::MatchPreview::DefaultConfig();
    config.randomSeed = 31;
    auto game = ComputerGame(config);
    const auto record = PlayRecord(game);
    game.isOnline = true;
    game.savePath = "challenge-7";
    game.onlineCauses = Rules::MatchText::CausesToString(record.causes);
    FlowScene scene;
    std::vector<std::string> sent;
    std::vector<bool> summaryOpen;
    std::vector<int> shown;
    int backoffs = 0;
    std::vector<std::optional<int>> replies = {Presentation::MatchFlow::kThrottled, 3};
    scene.hooks.acknowledgeResult = [&](const std::string& id, std::function<void(std::optional<int>)> done) {
        sent.push_back(id);
        summaryOpen.push_back(scene.Flow().Summary().Item()->isVisible());
        const auto reply = sent.size() <= replies.size() ? replies[sent.size() - 1] : std::nullopt;
        done(reply);
    };
    scene.hooks.waitForResend = [&](std::function<void()> resend) -> Platform::Routine {
        ++backoffs;
        co_await Platform::Seconds(1);
        resend();
    };
    scene.hooks.showOnlineError = [&](int code) { shown.push_back(code); };
    scene.Open(game, {720, 1280});
    // A finished online match opens on its end: no order of play waits for a tap.
    ASSERT_TRUE(scene.app->StepUntil([&] { return !sent.empty(); }, 10, "the acknowledgement"));
    EXPECT_FALSE(scene.Flow().Intro().IsOpen());
    EXPECT_EQ(sent[0], "challenge-7");
    EXPECT_TRUE(summaryOpen[0]);
    EXPECT_EQ(backoffs, 1);
    ASSERT_TRUE(scene.app->StepUntil([&] { return sent.size() == 2; }, 5, "the acknowledgement again"));
    scene.app->Step(3);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(backoffs, 1);
    EXPECT_EQ(shown, std::vector<int>{3});
}

}  // namespace
}  // namespace Tav::Testing

namespace Tav::Testing {
namespace {

// An online seat's clock sits on its ring slot in portrait and on its panel in landscape, counts
// in real time for the seat to move only, and goes when the match has no clocks.
TEST(MatchEndTest, TurnClocksSitOnTheLayoutsLabelsAndOnlyTheSeatToMoveCounts) {
    for (const QSize window : {QSize{390, 844}, QSize{1024, 768}}) {
        FlowScene scene;
        scene.Open(ComputerGame(Presentation::MatchPreview::DefaultConfig()), window);
        scene.app->StepFrames(2);
        auto& views = *scene.Director()->Views();
        auto label = [&](int seat) {
            QQuickItem* holder =
                views.IsLandscape() ? views.Boards().Panel(seat)->Item() : views.TurnOrder().Slot(seat);
            return Platform::FindItem(holder, "playerClock");
        };
        ASSERT_NE(label(0), nullptr);
        // A local match hides them from the start.
        EXPECT_EQ(label(0)->opacity(), 0.0);
        scene.app->Runtime().GetClock().SetTimeScale(4);
        scene.Director()->UpdateClock(0, 3725, false, false);
        scene.Director()->UpdateClock(1, 100, true, false);
        EXPECT_TRUE(label(0)->property("text").toString().startsWith("01:02:0"));
        EXPECT_EQ(label(0)->opacity(), 1.0);
        const QString before = label(0)->property("text").toString();
        scene.app->Step(1.05);
        EXPECT_NE(label(0)->property("text").toString(), before);
        // Real seconds: four times the game's pace does not speed the clock.
        EXPECT_GT(scene.Director()->Flow()->Clocks()->Clock(0)->RemainingSeconds(), 3722.0);
        EXPECT_EQ(Presentation::PlayerClockGraphic::FormatRemaining(
                      scene.Director()->Flow()->Clocks()->Clock(0)->RemainingSeconds(), {}),
                  label(0)->property("text").toString());
        EXPECT_EQ(label(1)->property("text").toString(), "00:01:40");
        scene.Director()->HideClocks();
        EXPECT_EQ(label(1)->opacity(), 0.0);
    }
}

}  // namespace
}  // namespace Tav::Testing
