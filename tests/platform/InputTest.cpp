/*
 * Sends mouse, touch and key input through the harness's window to a template of buttons and
 * counts what arrives in code and in QML. Items are found by name, so a tap takes the same way
 * through the scene as a user's would and can be stopped by whatever lies on top. The tests also
 * cover quick double taps, covered and disabled buttons, a wrong item name, the back key and the
 * remembered touch position.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QTest>

#include "TestApp.h"
#include "platform/BackKey.h"
#include "platform/InputBlocker.h"
#include "platform/ItemTools.h"
#include "platform/TapArea.h"

namespace Tav::Platform {
namespace {

using Testing::AppHarness;
using Testing::TestAssets;

class InputTest : public testing::Test {
  protected:
    InputTest() : app(TestAssets()) {
        buttons = app.Runtime().GetTemplates().Instantiate("Prefabs/Buttons",
                                                           app.Runtime().GetCanvas().SceneLayer());
    }

    AppHarness app;
    ViewRef<QQuickItem> buttons;
};

TEST_F(InputTest, PointerOnANamedItemFiresItsTapInCodeAndQml) {
    ASSERT_TRUE(buttons);
    // The cast gives null if the item is missing or is not a TapArea, so the next check covers
    // both cases.
    auto* open = qobject_cast<TapArea*>(app.Find("open"));
    ASSERT_NE(open, nullptr);
    int taps = 0;
    open->OnTap([&taps] { ++taps; });
    app.Tap("open");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(QQmlProperty::read(buttons.Get(), "qmlTaps").toInt(), 1);

    // A finger on a touch screen taps as the mouse does.
    app.TouchTap(open);
    EXPECT_EQ(taps, 2);

    open->ClearTapListeners();
    app.Tap("open");
    EXPECT_EQ(taps, 2) << "listeners from code are gone";
    // Three taps in all reached the QML handler: the mouse, the finger and the one after clearing.
    // The code's listener heard only the first two.
    EXPECT_EQ(QQmlProperty::read(buttons.Get(), "qmlTaps").toInt(), 3) << "the template's handler stays";
}

TEST_F(InputTest, TwoQuickTapsAreTwoTapsWhetherFingerOrMouse) {
    ASSERT_TRUE(buttons);
    auto* open = qobject_cast<TapArea*>(app.Find("open"));
    ASSERT_NE(open, nullptr);
    int taps = 0;
    open->OnTap([&taps] { ++taps; });
    // Back to back, well inside the double-click interval: the window reads the second as a
    // double click.
    app.TouchTap(open);
    // No frame or wait lies between the two taps, so the second one still falls within the
    // double-click interval.
    app.TouchTap(open);
    EXPECT_EQ(taps, 2) << "a finger's second quick tap";
    const QPoint centre = SceneCentre(open).toPoint();
    QTest::mouseDClick(&app.Window(), Qt::LeftButton, Qt::NoModifier, centre);
    QCoreApplication::processEvents();
    // The finger's two taps plus two from the double click. Counting the double click as one would
    // give 3.
    EXPECT_EQ(taps, 4) << "a mouse double click is two taps";
}

TEST_F(InputTest, BlockerAndNonInteractableButtonSwallowTheTouch) {
    ASSERT_TRUE(buttons);
    auto* covered = qobject_cast<TapArea*>(app.Find("covered"));
    auto* blocker = qobject_cast<InputBlocker*>(app.Find("blocker"));
    ASSERT_NE(covered, nullptr);
    ASSERT_NE(blocker, nullptr);
    int taps = 0;
    int blocked = 0;
    covered->OnTap([&taps] { ++taps; });
    QObject::connect(blocker, &InputBlocker::blocked, [&blocked] { ++blocked; });

    app.Tap(covered);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(blocked, 1);
    blocker->setVisible(false);
    // Hiding the blocker is enough to let the touch through to the button below it.
    app.Tap(covered);
    EXPECT_EQ(taps, 1);

    // A button that cannot be used now still keeps the touch from what lies beneath.
    covered->SetInteractable(false);
    blocker->setVisible(true);
    // Now the button lies on top and the blocker beneath it. Had the disabled button let the touch
    // through, blocked would rise to 2.
    blocker->setZ(-1);
    app.Tap(covered);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(blocked, 1);
}

TEST_F(InputTest, TappingAMissingItemFailsAndNamesWhatThereIs) {
    // The message lists the names that do exist, which makes a misspelt name easy to spot.
    EXPECT_NONFATAL_FAILURE(app.Tap("opne"), "no item named opne; named items: canvas, sceneLayer");
}

TEST_F(InputTest, EscapeIsTheBackKeyAndTouchesAreRemembered) {
    int backs = 0;
    QObject::connect(&app.Runtime().GetBackKey(), &BackKey::Pressed, [&backs] { ++backs; });
    app.PressKey(Qt::Key_Escape);
    EXPECT_EQ(backs, 1);

    ASSERT_TRUE(buttons);
    app.Tap("open");
    // The open button spans 100..400 by 100..300 canvas units.
    EXPECT_NEAR(app.Runtime().GetCanvas().LastTouch().x(), 250, 3);
    // The tap lands in the middle of the button: (100 + 400) / 2 is 250 across and (100 + 300) / 2
    // is 200 down. The tolerance of 3 leaves room for rounding to window pixels.
    EXPECT_NEAR(app.Runtime().GetCanvas().LastTouch().y(), 200, 3);
}

}  // namespace
}  // namespace Tav::Platform
