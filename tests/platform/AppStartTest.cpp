/*
 * Starts the fully wired app off screen once in a portrait and once in a landscape window, lets it
 * run for a second, and checks the screenshot's size and the canvas's orientation.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "app/App.h"
#include "harness/AppHarness.h"

namespace Tav::Platform {
namespace {

// The whole app, wired as the program wires it, in both orientations.
TEST(AppStartTest, AppStartsCleanlyOffScreenInBothOrientations) {
    for (const QSize window : {QSize(390, 844), QSize(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << window.width() << "x" << window.height());
        Testing::AppHarness::Options options;
        options.window = window;
        // Hands the harness the program's own wiring, with Wire before Open, instead of a test
        // scene.
        options.wire = [](Runtime& runtime) {
            App::Wire(runtime);
            App::Open(runtime);
        };
        Testing::AppHarness app(options);
        app.Step(1);
        const QImage shot(
            app.Screenshot(QStringLiteral("start-%1x%2").arg(window.width()).arg(window.height())));
        ASSERT_EQ(shot.size(), window);
        EXPECT_EQ(app.Runtime().GetCanvas().IsPortrait(), window.height() > window.width());
    }
}

}  // namespace
}  // namespace Tav::Platform
