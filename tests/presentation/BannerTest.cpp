#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>

#include "MatchOnScreen.h"
#include "boardview/turnorder/YourTurnBanner.h"

namespace Tav::Testing {
namespace {

using Rules::ConsequenceId;

// Three seats through the real controller: two computers, then a person at this device.
struct ComputersThenPerson : ScreenMatch {
    explicit ComputersThenPerson(QSize window) {
        auto game = SeatedGame(3, Rules::PlayerType::AI_EASY);
        game.config.boardLayoutId = 13;
        game.config.startingPlayer = 0;
        game.playerInstanceList[0].avatarIndex = -1;
        game.playerInstanceList[2] = {"Chen", Rules::PlayerType::Human, 0, 0};
        Open(game, window);
    }
};

// At every pass the banner's name becomes the new seat's; the banner itself shows exactly when
// that seat is played at this device, with its bell, and not in the dragon's lesson.
TEST(BannerTest, APersonsTurnIsAnnouncedByNameAndOnlyThen) {
    struct Case {
        QSize window;
        bool dragonLesson;
    };
    for (const auto& c : {Case{{1080, 1920}, false}, Case{{1920, 1080}, false}, Case{{390, 844}, false},
                          Case{{1024, 768}, false}, Case{{1080, 1920}, true}}) {
        ComputersThenPerson match(c.window);
        if (c.dragonLesson) {
            match.data->tutorialStep = Match::TutorialStep::Dragon;
        }
        std::vector<std::pair<int, bool>> announced;  // new seat, banner active
        std::vector<QString> names;
        auto* banner = match.director->Banner();
        ASSERT_NE(banner, nullptr);
        EXPECT_FALSE(banner->IsActive()) << "no banner before a turn has passed";
        match.director->WatchConsequences([&](const Rules::GeneralConsequence& consequence, bool played) {
            if (played && consequence.consequenceId == ConsequenceId::TurnPassed) {
                announced.emplace_back(consequence.linkedSnapshot->ActivePlayer(), banner->IsActive());
                names.push_back(banner->ShownName());
            }
            if (!played && c.dragonLesson) {
                // The lesson's mode, as its driver would hold it, once the computers are under way.
                match.data->isTutorialMode = true;
            }
        });
        ASSERT_TRUE(match.app->StepUntil(
            [&] {
                if (match.controller->IsThinking()) {
                    std::this_thread::sleep_for(kThinkingPause);
                }
                return announced.size() >= 2;
            },
            600, "two passes"));
        EXPECT_EQ(announced[0], std::make_pair(1, false)) << "a computer's turn shows no banner";
        EXPECT_EQ(names[0], "Bruno") << "but its name is written";
        EXPECT_EQ(announced[1], std::make_pair(2, !c.dragonLesson));
        EXPECT_EQ(names[1], "Chen");
        if (!c.dragonLesson) {
            match.app->Step(0.4);
            EXPECT_GT(banner->Item()->property("shown").toDouble(), 0.9) << "the ribbon unfurls at once";
            match.app->Screenshot(
                QStringLiteral("banner-%1x%2").arg(c.window.width()).arg(c.window.height()));
            match.app->Step(3);
            EXPECT_DOUBLE_EQ(banner->Item()->property("shown").toDouble(), 0) << "and fades by itself";
        }
    }
}

}  // namespace
}  // namespace Tav::Testing
