/*
 * Drives views, templates and scenes through a fresh harness app in each test, with time moved on
 * by hand. Views are instantiated under the canvas's scene layer and watched through weak handles,
 * which are read again after a destroy, a scaled wait or an unload. The scene tests share one
 * wiring step that registers two scenes by id, so that they can be loaded later. Bad names and ids
 * are checked by expecting the test failure they raise.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QPointer>

#include "TestApp.h"
#include "platform/ItemTools.h"
#include "platform/Lifetime.h"

namespace Tav::Platform {
namespace {

using Testing::AppHarness;
using Testing::TestAssets;

constexpr int kMenu = 1;
constexpr int kOverlay = 3;

AppHarness::Options WithScenes() {
    AppHarness::Options options = TestAssets();
    options.wire = [](Runtime& runtime) {
        runtime.GetScenes().Register(kMenu, "Scenes/Menu", [](QQuickItem& root) {
            // A scene's controllers live under its root and go with it.
            auto* controller = new QObject(&root);
            controller->setObjectName("menuController");
        });
        runtime.GetScenes().Register(kOverlay, "Scenes/Overlay");
    };
    return options;
}

TEST(ScenesTest, WeakHandleReadsEmptyTheMomentItsViewIsDestroyed) {
    AppHarness app(TestAssets());
    Templates& templates = app.Runtime().GetTemplates();
    const ViewRef<QQuickItem> parent =
        templates.Instantiate("Prefabs/AnimatedTile", app.Runtime().GetCanvas().SceneLayer());
    const ViewRef<QQuickItem> child = templates.Instantiate("Prefabs/AnimatedTile", parent.Get());
    ASSERT_TRUE(parent);
    ASSERT_TRUE(child);
    // Watches the same object as the child handle, so the two can differ: the handle empties at
    // Destroy, the QPointer only once the object is really deleted.
    const QPointer<QQuickItem> qtPointer = child.Get();

    Destroy(parent.Get());
    EXPECT_TRUE(parent.IsEmpty());
    EXPECT_TRUE(child.IsEmpty()) << "a child goes with its parent";
    EXPECT_FALSE(qtPointer.isNull()) << "Qt itself deletes later";
    app.StepFrames(1);
    EXPECT_TRUE(qtPointer.isNull());
}

TEST(ScenesTest, DestroyAfterWaitsScaledSeconds) {
    AppHarness app(TestAssets());
    // At scale 2 the two scaled seconds pass in one stepped second: 0.98 gives 1.96, not yet due,
    // and 0.04 more gives 2.04.
    app.Runtime().GetClock().SetTimeScale(2);
    const ViewRef<QQuickItem> view = app.Runtime().GetTemplates().Instantiate(
        "Prefabs/AnimatedTile", app.Runtime().GetCanvas().SceneLayer());
    DestroyAfter(view.Get(), 2);
    app.Step(0.98);
    EXPECT_TRUE(view);
    app.Step(0.04);
    EXPECT_TRUE(view.IsEmpty());
}

TEST(ScenesTest, ReplaceUnloadsEverySceneAndAdditiveKeepsThem) {
    AppHarness app(WithScenes());
    Scenes& scenes = app.Runtime().GetScenes();
    ASSERT_TRUE(scenes.Load(kMenu));
    const ViewRef<QQuickItem> menu = scenes.Root(kMenu);
    EXPECT_NE(FindObject(menu.Get(), "menuController"), nullptr);
    EXPECT_EQ(menu->size(), app.Runtime().GetCanvas().size()) << "a scene fills the canvas";

    ASSERT_TRUE(scenes.Load(kOverlay, SceneLoad::Additive));
    EXPECT_EQ(scenes.LoadedScenes(), (QList<int>{kMenu, kOverlay}));
    scenes.Unload(kMenu);
    EXPECT_TRUE(menu.IsEmpty());
    EXPECT_EQ(scenes.LoadedScenes(), (QList<int>{kOverlay}));

    ASSERT_TRUE(scenes.Load(kMenu, SceneLoad::Additive));
    // Both scenes are loaded here, and the default mode drops both before loading, so the overlay
    // is listed once, not twice.
    ASSERT_TRUE(scenes.Load(kOverlay));
    EXPECT_EQ(scenes.LoadedScenes(), (QList<int>{kOverlay}));
}

TEST(ScenesTest, MissingOrBrokenTemplateFailsTheTest) {
    AppHarness app(WithScenes());
    Templates& templates = app.Runtime().GetTemplates();
    QQuickItem* layer = app.Runtime().GetCanvas().SceneLayer();
    // The macro wants exactly one failure containing the text. The inner EXPECT_FALSE must
    // therefore pass, or it would add a second.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(templates.Instantiate("Prefabs/Nowhere", layer)),
                            "missing asset template Prefabs/Nowhere");
    EXPECT_NONFATAL_FAILURE(templates.Instantiate("Prefabs/Broken", layer), "undefinedName");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(app.Runtime().GetScenes().Load(7)), "no scene 7");
    EXPECT_NONFATAL_FAILURE(app.Runtime().GetAssets().ReadJson("LayoutSO/Nowhere"), "missing asset data");
}

}  // namespace
}  // namespace Tav::Platform
