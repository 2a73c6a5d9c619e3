#include <gtest/gtest.h>

#include "MatchSceneFixture.h"
#include "boardview/boards/MatchArt.h"
#include "boardview/spirits/TavSummonTheDragonGraphic.h"
#include "platform/Animator.h"
#include "platform/TapArea.h"

namespace Tav::Testing {
namespace {

using BoardView::TavSummonTheDragonGraphic;

// The summon plaque of a match with the Power dragon, in a holder on the match scene.
struct Plaque {
    std::unique_ptr<AppHarness> app = OpenMatchScene(12, 2);
    int taps = 0;
    std::unique_ptr<TavSummonTheDragonGraphic> widget;

    Plaque() {
        auto config = Presentation::MatchPreview::DefaultConfig();
        config.availableDragons = static_cast<int>(Rules::DragonType::Power);
        Rules::TavRules rules(config);
        (void)rules.Prepare();
        // Where the match screen shows it, once only the ground floor is left.
        app->Find("matchScene")->setProperty("summonShown", true);
        auto* holder = app->Find("summonHolder");
        widget = std::make_unique<TavSummonTheDragonGraphic>(
            holder, rules.GetReadonlySnapshot(), [this] { ++taps; }, nullptr);
    }
    [[nodiscard]] bool Open() const { return widget->Button()->IsInteractable(); }
    [[nodiscard]] bool LooksLive() const { return widget->Item()->property("looksLive").toBool(); }
    [[nodiscard]] bool Flag(const char* name) const { return widget->GetAnimator()->GetBool(name); }
    void StepScaled(double seconds) {
        auto& clock = app->Runtime().GetClock();
        const double until = clock.Time() + seconds;
        ASSERT_TRUE(app->StepUntil([&] { return clock.Time() >= until; }, seconds * 4 + 1, "time"));
    }
};

// A local seat's offer opens the button 1.5 s of game time later, not at once, and a second offer
// meanwhile does not push it back; the badge counts the tokens before the final round, and the
// token turns when the next one starts it.
TEST(SummonTest, ALocalOfferOpensTheButtonAfterItsDelayAndTurnsBeforeTheFinalRound) {
    struct Case {
        int remaining;
        int players;
        int shown;
        bool rotates;
    };
    for (const auto& c : {Case{2, 2, 1, true}, Case{5, 3, 3, false}}) {
        Plaque plaque;
        plaque.widget->Offer(true, true, c.remaining, c.players);
        EXPECT_FALSE(plaque.Open());
        EXPECT_FALSE(plaque.LooksLive()) << "no glow on a button that refuses the tap";
        EXPECT_TRUE(plaque.Flag("local"));
        EXPECT_TRUE(plaque.Flag("available"));
        EXPECT_EQ(plaque.Flag("rotate"), c.rotates) << c.remaining;
        EXPECT_EQ(plaque.widget->ValueSource(), BoardView::ArtUrl(BoardView::Atlas().GetTokenScore(c.shown)));
        plaque.StepScaled(1.0);
        plaque.widget->Offer(true, true, c.remaining, c.players);
        EXPECT_FALSE(plaque.Open());
        plaque.StepScaled(0.4);
        EXPECT_FALSE(plaque.Open()) << "1.4 s is not yet enough";
        plaque.StepScaled(0.2);
        EXPECT_TRUE(plaque.Open()) << "1.5 s after the first offer";
        EXPECT_TRUE(plaque.LooksLive());
        plaque.app->Screenshot(QStringLiteral("offered-%1").arg(c.remaining));
        plaque.widget->Button()->Tap();
        EXPECT_EQ(plaque.taps, 1);
    }
}

// Input shut while the opening waits: the button neither opens nor looks live when the wait ends,
// and the next offer waits its own full delay.
TEST(SummonTest, AGateShutDuringTheDelayKeepsThePlaqueShut) {
    Plaque plaque;
    plaque.widget->Offer(true, true, 4, 2);
    plaque.StepScaled(1.0);
    plaque.widget->Shut();
    plaque.StepScaled(1.0);
    EXPECT_FALSE(plaque.Open());
    EXPECT_FALSE(plaque.LooksLive());
    plaque.widget->Button()->Tap();
    EXPECT_EQ(plaque.taps, 0);
    plaque.widget->Offer(true, true, 4, 2);
    plaque.StepScaled(1.0);
    EXPECT_FALSE(plaque.Open()) << "a fresh offer is not opened by the dropped wait";
    plaque.StepScaled(0.6);
    EXPECT_TRUE(plaque.Open());
    EXPECT_TRUE(plaque.LooksLive());
}

// Another seat's offer, or none, keeps the button shut; the plaque shows the match's own token,
// and its badge counts the tokens left all the same (it read 0 until the local seat's turn).
TEST(SummonTest, OtherSeatsAndNoOfferKeepItShut) {
    Plaque plaque;
    const auto token = BoardView::Colors().dragonMaps[5].tokenSprite;
    const auto badge = [](int shown) { return BoardView::ArtUrl(BoardView::Atlas().GetTokenScore(shown)); };
    EXPECT_EQ(plaque.widget->Item()->property("tokenSource").toString(), BoardView::ArtUrl(token));
    plaque.widget->Offer(true, false, 3, 2);
    EXPECT_FALSE(plaque.Flag("local"));
    EXPECT_TRUE(plaque.Flag("available"));
    EXPECT_EQ(plaque.widget->ValueSource(), badge(2));
    plaque.StepScaled(2);
    EXPECT_FALSE(plaque.Open());
    plaque.widget->Offer(false, true, 2, 2);
    EXPECT_TRUE(plaque.Flag("local"));
    EXPECT_FALSE(plaque.Flag("available"));
    EXPECT_EQ(plaque.widget->ValueSource(), badge(1)) << "a token taken lowers the badge at once";
    plaque.StepScaled(2);
    EXPECT_FALSE(plaque.Open());
}

}  // namespace
}  // namespace Tav::Testing
