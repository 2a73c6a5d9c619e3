/*
 * Checks how a screen's items are placed from layout profiles that are chosen by the shape of the
 * window. Most tests start an app with a given window size, build the same test screen and look at
 * the SceneLayout inside it, which has applied its profile by the time the screen is returned. The
 * others capture a layout, compare it with a screen, or read and write profiles as JSON without an
 * app.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "harness/AppHarness.h"
#include "platform/ItemTools.h"
#include "platform/YUp.h"
#include "services/Services.h"
#include "services/layout/LayoutApplier.h"
#include "services/layout/LayoutProfiles.h"
#include "services/layout/SceneLayout.h"

namespace Tav::Services {
namespace {

using Testing::AppHarness;

// The window size is fixed before the app starts, since the profile is picked while the screen is
// built.
AppHarness::Options WithServices(QSize window = Platform::LaunchSettings::kDefaultWindow) {
    AppHarness::Options options;
    options.window = window;
    options.assetRoots << QStringLiteral(TAV_TEST_ASSETS_DIR);
    options.wire = [](Platform::Runtime& runtime) { Install(runtime); };
    return options;
}

// The item belongs to the app's scene, so it must not be used after the app passed in has gone.
QQuickItem* MakeScreen(AppHarness& app) {
    return app.Runtime()
        .GetTemplates()
        .Instantiate("Templates/LayoutScreen", app.Runtime().GetCanvas().SceneLayer())
        .Get();
}

TEST(SceneLayoutTest, TheProfileOfTheWindowsShapeIsAppliedWhenTheScreenIsBuilt) {
    AppHarness app(WithServices());  // a tall phone window
    QQuickItem* screen = MakeScreen(app);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Platform::FindChild<SceneLayout>(screen, "layout")->ProfileName(), "tall");

    QQuickItem* title = Platform::FindItem(screen, "title");
    EXPECT_EQ(title->size(), QSizeF(300, 60));
    // AnchoredPosition is not the item's plain x and y; the test for a shape without a profile
    // reads position() instead.
    EXPECT_EQ(Platform::AnchoredPosition(title), QPointF(0, 300));
    QQuickItem* play = Platform::FindItem(screen, "play");
    EXPECT_EQ(Platform::AnchoredPosition(play), QPointF(10, -50)) << "relative to its own parent";
    EXPECT_EQ(play->size(), QSizeF(80, 40)) << "fields not given are left alone";
    EXPECT_EQ(play->scale(), 1.5);
    EXPECT_EQ(play->rotation(), 10);
}

TEST(SceneLayoutTest, AShapeNoProfileListsKeepsTheLayoutOfTheQml) {
    // 900 by 1000 is a ratio of 0.9, which falls in no ratio category, so no profile is applied
    // and the position written in the QML stays.
    AppHarness app(WithServices(QSize(900, 1000)));
    QQuickItem* screen = MakeScreen(app);
    EXPECT_TRUE(Platform::FindChild<SceneLayout>(screen, "layout")->ProfileName().isEmpty());
    EXPECT_EQ(Platform::FindItem(screen, "play")->position(), QPointF(5, 5));
}

TEST(SceneLayoutTest, AnItemTheScreenLacksIsReportedAndTheOthersAreLaidOut) {
    AppHarness app(WithServices());
    QQuickItem* screen = MakeScreen(app);
    app.Log().Expect("layout stale names removedButton which the screen lacks");
    // apply returns true although one item was missing: the result tells whether the profile
    // exists, not whether each item was found. The unknown name below gives false.
    EXPECT_TRUE(Platform::FindChild<SceneLayout>(screen, "layout")->apply("stale"));
    EXPECT_EQ(Platform::AnchoredPosition(Platform::FindItem(screen, "title")), QPointF(7, 7));
    EXPECT_FALSE(Platform::FindChild<SceneLayout>(screen, "layout")->apply("no such profile"));
}

TEST(SceneLayoutTest, ACapturedLayoutMatchesUntilAnItemMoves) {
    AppHarness app(WithServices());
    QQuickItem* screen = MakeScreen(app);
    const auto layouts = SceneLayouts::Load(app.Runtime().GetAssets(), "Layouts/TestScreen");
    ASSERT_TRUE(layouts);
    const LayoutProfile captured = CaptureLayout(screen, layouts->profiles[0]);
    // A profile may leave fields out, and those take no part in the comparison. The screen
    // therefore matches both the sparse profile from the file and the full capture.
    EXPECT_EQ(LayoutDifference(screen, layouts->profiles[0]), std::nullopt);
    EXPECT_EQ(LayoutDifference(screen, captured), std::nullopt);
    EXPECT_TRUE(captured.items.at("play").size) << "a capture holds every field";

    // Only x changes, so the size, scale and rotation in the capture still agree and the
    // difference named is the position.
    Platform::FindItem(screen, "play")->setX(40);
    EXPECT_EQ(LayoutDifference(screen, captured), QString("play: position"));
    // An item that the profile lists and the screen lacks counts as a difference too, where apply
    // only reports it and goes on.
    EXPECT_EQ(LayoutDifference(screen, layouts->profiles[2]), QString("removedButton: not on screen"));
}

TEST(SceneLayoutTest, LayoutFilesReadBackAndReportUnknownShapes) {
    // Four faults are planted: the ratio 16:10, item b as a bare number, and item c with x but no
    // y and height but no width.
    const QByteArray json = R"({"profiles": [{"name": "p", "ratios": ["10:16", "16:10"],
        "items": {"a": {"x": 1, "y": 2, "width": 3, "height": 4, "scale": 5, "rotation": 6}, "b": 7,
                  "c": {"x": 8, "height": 9, "scale": 2}}}]})";
    std::vector<QString> errors;
    const SceneLayouts layouts = SceneLayouts::FromJson(QJsonDocument::fromJson(json).object(), &errors);
    // The count is asserted so that the test stops here instead of indexing past the end of the
    // list.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_TRUE(errors[0].contains("unknown ratio \"16:10\""));
    EXPECT_TRUE(errors[1].contains("item b is not an object"));
    EXPECT_TRUE(errors[2].contains("item c needs both x and y"));
    EXPECT_TRUE(errors[3].contains("item c needs both width and height"));
    ASSERT_EQ(layouts.profiles.size(), 1u);
    // Half a pair would have set the other coordinate to 0 and moved the item.
    EXPECT_EQ(layouts.profiles[0].items.at("c"), (ItemLayout{{}, {}, 2.0, {}}));
    // The valid ratio 10:16 is kept even though the one beside it was refused. A ratio that no
    // profile lists gives null.
    EXPECT_EQ(layouts.ForRatio(RatioCategory::Ratio10x16), &layouts.profiles[0]);
    EXPECT_EQ(layouts.ForRatio(RatioCategory::Ratio9x16), nullptr);

    // The error list can be left out. Comparing the items again shows that fields missing from c
    // stay missing after writing and reading, rather than turning into zeros.
    const SceneLayouts again = SceneLayouts::FromJson(layouts.ToJson());
    ASSERT_EQ(again.profiles.size(), 1u);
    EXPECT_EQ(again.profiles[0].ratios, layouts.profiles[0].ratios);
    EXPECT_EQ(again.profiles[0].items, layouts.profiles[0].items);
}

}  // namespace
}  // namespace Tav::Services
