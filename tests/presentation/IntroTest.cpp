// The match opens on the order of play, and only the start button lets it begin.
#include "FlowFixture.h"
#include "boardview/boards/MatchArt.h"
#include "platform/ItemTools.h"
#include "platform/Lifetime.h"
#include "platform/TapArea.h"
#include "presentation/director/MatchPreview.h"

namespace Tav::Testing {
namespace {

// The expected order is a rotation of the seats: it begins at the active seat, counts up and wraps
// to 0 after the last one. With 3 seats and seat 2 active that gives 2, 0, 1; with seat 0 active
// the order is the plain seat order.
TEST(IntroTest, CardsFollowTheTurnFromTheSeatToMove) {
    struct Case {
        int active, seats;
        std::vector<int> order;
    };
    for (const auto& c :
         {Case{2, 3, {2, 0, 1}}, Case{1, 4, {1, 2, 3, 0}}, Case{0, 2, {0, 1}}, Case{3, 4, {3, 0, 1, 2}}}) {
        EXPECT_EQ(Presentation::TurnOrderIntro::DisplayOrder(c.active, c.seats), c.order)
            << c.seats << " seats, seat " << c.active << " first";
    }
}

// One screen to run the test on; the name ends up both in the test's name and in its screenshot's
// file name.
struct Shape {
    int seats;
    QSize window;
    const char* name;
};

class IntroOnScreen : public ::testing::TestWithParam<Shape> {};

// Follows the intro through its states in order: open but not armed, armed and waiting, closed by
// the tap, and only then the first consequence. PlayedConsequences staying at 0 is the proof that
// the match is being held back.
TEST_P(IntroOnScreen, TheMatchWaitsForTheArmedStartButton) {
    const auto shape = GetParam();
    auto config = Presentation::MatchPreview::DefaultConfig();
    config.playerCount = shape.seats;
    config.availableDragons = 16;
    // The starting seat is drawn, so nothing below may assume seat 0; the expected order and the
    // dealer are both read from the rulebook.
    config.startingPlayer = Rules::TavRulesConfig::RandomStartingPlayer;
    FlowScene scene;
    scene.Open(ComputerGame(config), shape.window);
    auto& intro = scene.Flow().Intro();
    scene.app->StepFrames(2);
    ASSERT_TRUE(intro.IsOpen());
    auto* button = Platform::FindChild<Platform::TapArea>(intro.Item(), "introStartButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsInteractable());
    // A tap before the cards are in starts nothing.
    scene.app->Tap(button);
    // Gives a wrongly accepted tap time to show itself as a played consequence before the count is
    // read.
    scene.app->Step(0.2);
    EXPECT_EQ(scene.Director()->PlayedConsequences(), 0);

    ASSERT_TRUE(scene.app->StepUntil([&] { return intro.IsArmed(); }, 5, "the start button"));
    EXPECT_TRUE(button->IsInteractable());
    const auto& live = scene.Controller()->Rulebook()->GetReadonlySnapshot();
    const auto order = Presentation::TurnOrderIntro::DisplayOrder(live.ActivePlayer(), shape.seats);
    // Runs over all the cards rather than the seats in play, because the surplus ones must be
    // hidden: with 2 seats, cards 0 and 1 show and the rest do not.
    for (int k = 0; k < Presentation::TurnOrderIntro::kCards; ++k) {
        auto* card = Platform::FindItem(intro.Item(), QStringLiteral("card%1").arg(k));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->isVisible(), k < shape.seats) << "card " << k;
        if (k < shape.seats) {
            // Card k belongs to the k-th seat to move, not to seat k. If seat 2 of 3 begins, card
            // 0 must carry seat 2.
            const int seat = order[static_cast<std::size_t>(k)];
            EXPECT_EQ(card->property("seat").toInt(), seat);
            EXPECT_EQ(card->property("drapeColor").value<QColor>(),
                      BoardView::Colors().turnOrderSeasonColors.at(static_cast<std::size_t>(seat)))
                << "the drape wears the seat's season from the colour table";
            // A person's name as typed; a computer seat's key in the current language.
            const std::string& stored =
                scene.data->CurrentGame().playerInstanceList[static_cast<std::size_t>(seat)].playerName;
            EXPECT_EQ(card->property("playerName").toString(),
                      stored == "AI_NAME_HARD" ? QString("Computer (hard)") : QString::fromStdString(stored));
            EXPECT_TRUE(Platform::FindItem(card, "dragonScore")->isVisible());
            // A single shrine shows no counter; it appears from two on.
            EXPECT_EQ(Platform::FindItem(card, "shrineCounter")->isVisible(),
                      live.Player(seat).ShrinesQuantity() > 1);
        }
    }
    // The seat drawn to begin holds the dealer token, on its ring slot or its panel.
    const int dealer = live.GetStartingPlayer(live.MatchStateConfig().randomSeed);
    auto& views = *scene.Director()->Views();
    for (int seat = 0; seat < shape.seats; ++seat) {
        QQuickItem* marked =
            views.IsLandscape() ? views.Boards().Panel(seat)->Item() : views.TurnOrder().Slot(seat);
        ASSERT_NE(marked, nullptr);
        // Checked on every seat, so a token left on a second seat fails as surely as a missing
        // one.
        EXPECT_EQ(marked->property("isDealer").toBool(), seat == dealer) << "seat " << seat;
    }
    // Time passes with the button armed and untouched: arming alone must not start the match.
    scene.app->Step(0.4);
    scene.app->Screenshot(QStringLiteral("intro-%1").arg(shape.name));
    EXPECT_EQ(scene.Director()->PlayedConsequences(), 0);

    scene.app->Tap(button);
    ASSERT_TRUE(scene.app->StepUntil([&] { return !intro.IsOpen(); }, 5, "the cards to leave"));
    ASSERT_TRUE(scene.app->StepUntil([&] { return scene.Director()->PlayedConsequences() > 0; }, 5,
                                     "the first consequence"));
}

// Each seat count from 2 to 4 runs once in portrait and once in landscape, since the dealer token
// sits on different items in the two.
INSTANTIATE_TEST_SUITE_P(
    Seats, IntroOnScreen,
    ::testing::Values(Shape{2, {390, 844}, "2-portrait"}, Shape{3, {720, 1280}, "3-portrait"},
                      Shape{4, {390, 844}, "4-portrait"}, Shape{2, {1024, 768}, "2-landscape"},
                      Shape{3, {1920, 1080}, "3-landscape"}, Shape{4, {1920, 1080}, "4-landscape"}),
    [](const auto& param) {
        std::string name = param.param.name;
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so
        // "2-portrait" becomes "2_portrait" here; the screenshot keeps the hyphen.
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(IntroTest, ALessonOrADirectStartClosesTheIntro) {
    FlowScene scene;
    scene.Open(ComputerGame(Presentation::MatchPreview::DefaultConfig()), {720, 1280});
    scene.app->StepFrames(2);
    ASSERT_TRUE(scene.Flow().Intro().IsOpen());
    // Starts the match through the controller, without any tap, while the intro is still open.
    scene.Controller()->TriggerGameStart();
    ASSERT_TRUE(scene.app->StepUntil([&] { return scene.Director()->PlayedConsequences() > 0; }, 5,
                                     "the first consequence"));
    EXPECT_FALSE(scene.Flow().Intro().IsOpen());
    // Its routine started no more cards and armed nothing once closed.
    scene.app->Step(2);
    EXPECT_FALSE(scene.Flow().Intro().IsOpen());
    EXPECT_FALSE(scene.Flow().Intro().IsArmed());
}

// A second set-up in the same scene (a restart) brings its own intro and summary; the first ones go.
TEST(IntroTest, ANewSetUpInTheSameSceneLeavesOneIntroAndOneSummary) {
    FlowScene scene;
    scene.Open(ComputerGame(Presentation::MatchPreview::DefaultConfig()), {720, 1280});
    scene.app->StepFrames(2);
    // Sets up again under the same scene root, so whatever the first set-up failed to remove would
    // still be found there.
    scene.Controller()->StartMatch();
    scene.app->StepFrames(2);
    for (const char* name : {"turnOrderIntro", "gameOverSummary"}) {
        int live = 0;
        for (auto* item : scene.Root()->findChildren<QQuickItem*>(name)) {
            // A destroyed item can still turn up among the root's children, so only those not
            // marked as destroyed count.
            live += Platform::IsDestroyed(item) ? 0 : 1;
        }
        EXPECT_EQ(live, 1) << name;
    }
    EXPECT_TRUE(scene.Flow().Intro().IsOpen());
}

}  // namespace
}  // namespace Tav::Testing
