/*
 * Checks geometry and colour from the window down to single items: a captured scene, the canvas's
 * fit to several window shapes, offsets whose y points up, moves between layers and tinted art.
 * Most tests open a harness app and place plain items under its canvas layers; the tint test works
 * on an image in memory and needs no app. Items are stack objects declared after the app and after
 * their parents, so they are destroyed first and no parent deletes them.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "TestApp.h"
#include "platform/ArtImageProvider.h"
#include "platform/ItemTools.h"
#include "platform/YUp.h"

namespace Tav::Platform {
namespace {

using Testing::AppHarness;
using Testing::TestAssets;

constexpr int kMenu = 1;

TEST(ScreenTest, ScreenshotShowsTheSceneWithTintedSvgArt) {
    AppHarness::Options options = TestAssets();
    options.scene = kMenu;
    options.wire = [](Runtime& runtime) { runtime.GetScenes().Register(kMenu, "Scenes/Menu"); };
    AppHarness app(options);
    app.StepFrames(2);
    const QString file = app.Screenshot("menu");
    const QImage shot(file);
    ASSERT_FALSE(shot.isNull()) << file.toStdString();
    // No window size is set in the options, so this is the harness's default.
    EXPECT_EQ(shot.size(), QSize(390, 844));
    // The centre shows the tinted square: gold, not the white it is drawn in.
    const QColor centre = shot.pixelColor(shot.width() / 2, shot.height() / 2);
    // White multiplied by the tint gives the tint itself, #c8a040, here within 4 levels a channel.
    EXPECT_NEAR(centre.red(), 0xc8, 4);
    EXPECT_NEAR(centre.green(), 0xa0, 4);
    EXPECT_NEAR(centre.blue(), 0x40, 4);
    // The corner shows the scene's teal ground.
    EXPECT_EQ(shot.pixelColor(2, 2), QColor("#163a4a"));
}

TEST(ScreenTest, CanvasPicksItsOrientationAndScalesTheDesignToTheWindow) {
    struct Case {
        QSize window;
        bool portrait;
    };
    for (const Case& c : {Case{{390, 844}, true}, Case{{1024, 768}, false}, Case{{1080, 1920}, true}}) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        AppHarness::Options options;
        options.window = c.window;
        AppHarness app(options);
        const Canvas& canvas = app.Runtime().GetCanvas();
        EXPECT_EQ(canvas.IsPortrait(), c.portrait);
        // The canvas covers the window exactly, whatever its shape.
        EXPECT_NEAR(canvas.width() * canvas.CanvasScale(), c.window.width(), 0.5);
        // Canvas units times the scale give window pixels, so half a pixel is the allowed error.
        EXPECT_NEAR(canvas.height() * canvas.CanvasScale(), c.window.height(), 0.5);
        EXPECT_EQ(app.Runtime().GetDevice().WindowSize(), c.window);
        const QSizeF design = c.portrait ? Canvas::kPortraitDesign : Canvas::kLandscapeDesign;
        // A window shaped unlike the design may cost the canvas some area, but it must keep more
        // than 80% of the design's.
        EXPECT_GT(canvas.width() * canvas.height(), design.width() * design.height() * 0.8);
    }
}

TEST(ScreenTest, GameOffsetsPointUp) {
    AppHarness app;
    QQuickItem parent(app.Runtime().GetCanvas().SceneLayer());
    parent.setSize({200, 200});
    QQuickItem child(&parent);
    child.setSize({20, 20});
    SetAnchoredPosition(&child, {-15, 37});
    // The offset runs from the parent's centre to the child's centre, with y up. Half the parent
    // is 100 and half the child 10, so the top left corner lands at (75, 53).
    EXPECT_EQ(child.position(), QPointF(100 - 15 - 10, 100 - 37 - 10));
    EXPECT_EQ(AnchoredPosition(&child), QPointF(-15, 37));
}

TEST(ScreenTest, FlyingViewKeepsItsPlaceOnTheOverlayAndSiblingsReorder) {
    AppHarness app;
    Canvas& canvas = app.Runtime().GetCanvas();
    QQuickItem board(canvas.SceneLayer());
    board.setPosition({300, 500});
    board.setScale(0.5);
    board.setSize({400, 400});
    QQuickItem tile(&board);
    tile.setSize({100, 140});
    tile.setPosition({40, 60});
    const QPointF before = SceneCentre(&tile);
    const QRectF beforeRect = tile.mapRectToScene(QRectF(0, 0, 100, 140));

    // The board's scale of 0.5 draws the 100 wide tile at 50 of the layer's units, so leaving the
    // board must carry over the scale as well as the place.
    ReparentKeepingPlace(&tile, canvas.OverlayLayer());
    EXPECT_EQ(tile.parentItem(), canvas.OverlayLayer());
    EXPECT_NEAR(QLineF(SceneCentre(&tile), before).length(), 0, 1e-9);
    EXPECT_NEAR(tile.mapRectToScene(QRectF(0, 0, 100, 140)).width(), beforeRect.width(), 1e-9)
        << "same size on screen";

    // The tile has left the board by now, so the lists below hold just these three.
    QQuickItem a(&board);
    QQuickItem b(&board);
    QQuickItem c(&board);
    SetSiblingIndex(&c, 0);
    EXPECT_EQ(board.childItems(), (QList<QQuickItem*>{&c, &a, &b}));
    // An index of -1 means last: c, a, b becomes a, b, c. Moving a to index 1 then gives b, a, c.
    SetSiblingIndex(&c, -1);
    EXPECT_EQ(SiblingIndex(&c), 2);
    SetSiblingIndex(&a, 1);
    EXPECT_EQ(board.childItems(), (QList<QQuickItem*>{&b, &a, &c}));
}

TEST(ScreenTest, TintMultipliesColourAndKeepsAlpha) {
    QImage white(2, 1, QImage::Format_ARGB32_Premultiplied);
    white.setPixelColor(0, 0, QColor(255, 255, 255, 255));
    white.setPixelColor(1, 0, QColor(0, 0, 0, 0));
    const QImage tinted = ArtImageProvider::Tinted(white, QColor(249, 248, 246));
    EXPECT_EQ(tinted.pixelColor(0, 0), QColor(249, 248, 246, 255));
    EXPECT_EQ(tinted.pixelColor(1, 0).alpha(), 0);
    // The source the menu scene spells by hand.
    EXPECT_EQ(ArtImageProvider::Url("Art/Square", QColor("#c8a040")),
              "image://art/Art/Square?tint=%23c8a040");
    // Without a colour the query is left off. With one, its # is written %23, since a bare # would
    // start the URL's fragment.
    EXPECT_EQ(ArtImageProvider::Url("Art/Square"), "image://art/Art/Square");
}

}  // namespace
}  // namespace Tav::Platform
