/*
 * Builds single tile and shrine views inside an opened match scene and checks what they show:
 * faces, shading, shrine scores, drapes, hints and animator clips. Each test makes its own
 * fixture, asks it for a view from a template path, calls the view and then reads back its
 * getters, its item's properties or its animator. Fades, clips and the drape wait move on only as
 * the app is stepped, so the steps between the checks are part of what is tested.
 */
#include <gtest/gtest.h>

#include "MatchSceneFixture.h"
#include "boardview/boards/MatchArt.h"
#include "boardview/boards/TavTileGraphic.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Runtime.h"
#include "platform/Scheduler.h"
#include "widgets/GraphicPaths.h"

namespace Tav::Testing {
namespace {

using BoardView::TavTileGraphic;

// Holds the app that the views live in, so a test keeps the fixture in scope for as long as it
// uses a view.
struct TileFixture {
    std::unique_ptr<AppHarness> app = OpenMatchScene(12, 2);
    // Hangs the new view under the castle's holder and hands out a plain pointer, which the tests
    // use after the local handle has gone.
    TavTileGraphic* Make(const QString& path) {
        auto view = TavTileGraphic::Create(app->Runtime().GetTemplates(), path, app->Find("castleHolder"));
        EXPECT_TRUE(view);
        return view.Get();
    }
};

TEST(TileViewTest, FacesFollowTheTileAndBacksHideIt) {
    TileFixture f;
    auto* tile = f.Make(Widgets::TavGraphicHelper::GetCellTemplate());
    tile->Init(Rules::TileId::Season4, false);
    // FaceSprite gives the bare sprite path, while the item's spiritFaceSource holds a full image
    // URL for the same tile with a _spirit suffix.
    EXPECT_EQ(tile->FaceSprite(), "Sprites/Tiles/season_4");
    EXPECT_EQ(tile->Item()->property("spiritFaceSource").toString(),
              "image://art/Sprites/Tiles/season_4_spirit");
    tile->PutBackSprites();
    EXPECT_EQ(tile->FaceSprite(), "Sprites/Tiles/back");
}

TEST(TileViewTest, InitOnAnInactiveViewLeavesItsAnimatorAlone) {
    TileFixture f;
    auto* tile = f.Make(Widgets::TavGraphicHelper::GetCellTemplate());
    tile->SetActive(false);
    tile->Init(Rules::TileId::Merchant1, true);
    EXPECT_FALSE(tile->GetAnimator()->GetBool("instaIdle"));
    tile->SetActive(true);
    // The same call on the active view does set the flag, which shows that the first one was held
    // back by the inactive state and not by its arguments.
    tile->Init(Rules::TileId::Merchant1, true);
    EXPECT_TRUE(tile->GetAnimator()->GetBool("instaIdle"));
}

TEST(TileViewTest, LocalShadingFadesAndOtherSeatsShadeAtOnce) {
    TileFixture f;
    auto* tile = f.Make(Widgets::TavGraphicHelper::GetCellTemplate());
    tile->SetShading(TavTileGraphic::ShadingLevels::MediumShading, true);
    // The fade heads for 0.5: strictly between the ends after 0.1 s, exactly there after 0.3 s.
    f.app->Step(0.1);
    EXPECT_GT(tile->ShadingAlpha(), 0.5);
    EXPECT_LT(tile->ShadingAlpha(), 1.0);
    f.app->Step(0.2);
    EXPECT_DOUBLE_EQ(tile->ShadingAlpha(), 0.5);
    EXPECT_EQ(tile->ShadeColor(), BoardView::Colors().shadingColors[2]);

    // A newer shading wins over a fade still running.
    tile->SetShading(TavTileGraphic::ShadingLevels::NoShading, true);
    // Two frames let the fade towards NoShading get going, so the immediate shading has a running
    // fade to override. The check half a second later would catch that fade still writing over
    // 0.75.
    f.app->StepFrames(2);
    tile->SetShading(TavTileGraphic::ShadingLevels::SoftShading, false);
    EXPECT_DOUBLE_EQ(tile->ShadingAlpha(), 0.75);
    f.app->Step(0.5);
    EXPECT_DOUBLE_EQ(tile->ShadingAlpha(), 0.75);

    tile->SetActive(false);
    tile->SetShading(TavTileGraphic::ShadingLevels::NoShading, false);
    EXPECT_DOUBLE_EQ(tile->ShadingAlpha(), 0.75) << "an inactive view keeps its shading";
}

TEST(TileViewTest, ShrineScoresShowTheFloorAndLengthenTheDrapes) {
    TileFixture f;
    auto* shrine = f.Make(Widgets::TavGraphicHelper::GetShrineTemplate());
    struct Case {
        int score, digit;
        double height;
    };
    // The digit is the shrine's level and not its score, so a score of 5 shows a 3. One shrine
    // takes the scores in falling order, so each call must also shorten the drapes left by the one
    // before, down to no height at 0.
    for (const Case c : {Case{5, 3, 183}, Case{2, 2, 142}, Case{1, 1, 98}, Case{0, 0, 0}}) {
        shrine->SetShrineScore(c.score);
        EXPECT_EQ(shrine->ShrineScoreDigit(), c.digit) << c.score;
        EXPECT_DOUBLE_EQ(shrine->AlternateFrontDrapeHeight(), c.height) << c.score;
    }
}

TEST(TileViewTest, AlternateDrapesWaitForTheShrineToLand) {
    TileFixture f;
    auto* shrine = f.Make(Widgets::TavGraphicHelper::GetShrineTemplate());
    shrine->SetDrapes(2, 3);
    auto* drapes = Platform::FindItem(shrine->Item(), "drapeParentObject");
    ASSERT_NE(drapes, nullptr);
    // The activation is a routine that makes progress only while the app is stepped: the drapes
    // are still hidden at 1.0 s, and by 1.2 s they are shown and the routine has ended.
    auto routine = f.app->Runtime().GetScheduler().Start(shrine, shrine->ActivateAlternateDrapes(true));
    f.app->Step(1.0);
    EXPECT_FALSE(drapes->isVisible());
    f.app->Step(0.2);
    EXPECT_TRUE(drapes->isVisible());
    EXPECT_FALSE(routine.IsRunning());
}

TEST(TileViewTest, HintsSwapTheBodyOnlyWhereThereIsOne) {
    TileFixture f;
    auto* tile = f.Make(Widgets::TavGraphicHelper::GetCellTemplate());
    tile->SetHint(true);
    EXPECT_TRUE(tile->IsHinted());
    EXPECT_EQ(tile->Item()->property("bodySprite").toString(), "Sprites/Tiles/body_hint");
    // Taking the hint away must restore the plain body, or a tile would stay marked.
    tile->SetHint(false);
    EXPECT_EQ(tile->Item()->property("bodySprite").toString(), "Sprites/Tiles/body");
}

}  // namespace
}  // namespace Tav::Testing

namespace Tav::Testing {
namespace {

TEST(TileViewTest, TriggersPlayTheirClips) {
    TileFixture f;
    auto* tile = f.Make(Widgets::TavGraphicHelper::GetCellTemplate());
    tile->GetAnimator()->SetTrigger("blocked");
    f.app->Step(0.2);
    EXPECT_EQ(tile->GetAnimator()->CurrentState().toStdString(), "blocked");
    EXPECT_GT(tile->Item()->property("refuseGlow").toDouble(), 0.5) << "a refusal shows its veil";
    // No second trigger is sent: the clip must find its own way back to idle within 1.7 s of the
    // start.
    f.app->Step(1.5);
    EXPECT_EQ(tile->GetAnimator()->CurrentState().toStdString(), "idle");
}

}  // namespace
}  // namespace Tav::Testing
