// The menus as a player meets them: splash, home page, pages and their back keys, by taps.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <optional>

#include "app/App.h"
#include "harness/AppHarness.h"
#include "harness/FakeDevice.h"
#include "menus/CursorChange.h"
#include "menus/MenuLogic.h"
#include "platform/Assets.h"
#include "platform/SceneIds.h"
#include "platform/Scenes.h"

namespace Tav::Menus {
namespace {

using Testing::AppHarness;

// Runs the whole app in a harness, acts on it by taps, keys or direct navigation, and reads the
// outcome from the menu controller, the item tree, the cursor and the fake device. At builds the
// start options; the MenuFlow tests run once in each window shape, while the others choose their
// own sizes. Menu input is followed by a few stepped frames before state is read, because the
// pages change as frames run. MenuLogic has no instance while the splash is up, so its appearance
// marks the end of the splash.
constexpr QSize kPortrait{390, 844};
constexpr QSize kLandscape{1024, 768};

// Starts in the menu scene unless told otherwise; the splash and orientation tests pass the first
// scene instead.
AppHarness::Options At(QSize window, Platform::SceneId scene = Platform::kMenuScene) {
    AppHarness::Options options;
    options.wire = App::Wire;
    options.scene = scene;
    options.window = window;
    return options;
}

class MenuFlow : public ::testing::TestWithParam<QSize> {};

TEST_P(MenuFlow, SplashGivesWayToTheHomePageOnATapOrByItself) {
    // Each way out of the splash gets its own app, since a splash that has ended cannot be tried
    // again.
    for (bool tap : {true, false}) {
        AppHarness app(At(GetParam(), Platform::kInitScene));
        app.Screenshot("splash");
        if (tap) {
            app.Tap("splashTap");
            ASSERT_TRUE(app.StepUntil([&] { return MenuLogic::Instance() != nullptr; }, 0.5,
                                      "the menus after a tap"));
        } else {
            // The menus must still be missing after 6.0 and must come within 1.0 more, which pins
            // the untouched splash to an end between 6 and 7.
            app.Step(6.0);
            EXPECT_EQ(MenuLogic::Instance(), nullptr) << "the splash stays its full time";
            ASSERT_TRUE(app.StepUntil([&] { return MenuLogic::Instance() != nullptr; }, 1.0, "the menus"));
        }
        app.StepFrames(2);
        // The splash has to be unloaded, not merely covered by the menus.
        EXPECT_FALSE(app.Runtime().GetScenes().IsLoaded(Platform::kInitScene));
        EXPECT_EQ(MenuLogic::Instance()->LastPageIdentifier(), "MainScreen");
    }
}

// The logo's longest outline: any picture that holds it draws the logo.
QByteArray LogoOutline(const Platform::Assets& assets) {
    // A logo that cannot be read becomes an empty array, which gives an empty outline; the caller
    // checks for that.
    const QByteArray logo =
        assets.ReadBytes("Sprites/UI/logo", Platform::AssetKind::Art).value_or(QByteArray());
    // The whitespace before the d keeps attributes that merely end in that letter, such as id,
    // from matching.
    static const QRegularExpression outline(QStringLiteral("\\sd=\"([^\"]+)\""));
    QByteArray longest;
    for (auto match = outline.globalMatch(QString::fromUtf8(logo)); match.hasNext();) {
        const QByteArray d = match.next().captured(1).toUtf8();
        longest = d.size() > longest.size() ? d : longest;
    }
    return longest;
}

TEST_P(MenuFlow, SplashDrawsTheLogoOnce) {
    AppHarness app(At(GetParam(), Platform::kInitScene));
    app.Step(2.0);
    app.Screenshot("splash-logo");
    const QByteArray outline = LogoOutline(app.Runtime().GetAssets());
    // Every byte array contains the empty one, so without this check an unread logo would make
    // each art picture on the splash count as a logo.
    ASSERT_GT(outline.size(), 100);
    QQuickItem* scene = app.Find("splashScene");
    ASSERT_NE(scene, nullptr);
    int logos = 0;
    // A std::function rather than auto, because the lambda calls itself by name.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        // Returning here skips the children too. That is right for opacity as well: a child
        // reports only its own value, yet is drawn with its parent's.
        if (!item->isVisible() || item->opacity() <= 0.0) {
            return;
        }
        const QUrl source = item->property("source").toUrl();
        if (source.scheme() == QLatin1String("image") && source.host() == QLatin1String("art")) {
            const QString path = source.path().mid(1).section(QLatin1Char('?'), 0, 0);
            const auto svg = app.Runtime().GetAssets().ReadBytes(path, Platform::AssetKind::Art);
            // Counted by content, not by name, so a larger picture with the logo drawn into it
            // counts as well.
            logos += svg && svg->contains(outline) ? 1 : 0;
        }
        for (QQuickItem* child : item->childItems()) {
            walk(child);
        }
    };
    walk(scene);
    EXPECT_EQ(logos, 1) << "pictures drawing the logo on the splash";
}

TEST_P(MenuFlow, EveryPageOpensFromHomeAndTheBackKeyReturns) {
    AppHarness app(At(GetParam()));
    app.StepFrames(2);
    app.Screenshot("home");
    MenuLogic* menu = MenuLogic::Instance();
    ASSERT_NE(menu, nullptr);
    struct Case {
        const char* labelKey;
        const char* page;
        // The two pages share out the ways back: Options is left by the Escape key, Credits by the
        // button on the page.
        bool backByKey;
    };
    for (const Case& step :
         {Case{"MENU_BTN_OPTIONS", "Options", true}, Case{"MENU_BTN_CREDITS", "Credits", false}}) {
        QQuickItem* button = nullptr;
        for (QQuickItem* child : menu->Element("MainButtons")->childItems()) {
            // Matched by the text's key rather than the text shown, so the test does not depend on
            // the language.
            if (child->property("labelKey").toString() == QLatin1String(step.labelKey)) {
                button = child;
            }
        }
        ASSERT_NE(button, nullptr) << step.labelKey;
        app.Tap(button);
        app.StepFrames(2);
        EXPECT_EQ(menu->LastPageIdentifier(), step.page);
        // Exactly one active page: the opened page replaces home instead of lying over it.
        EXPECT_EQ(menu->ActivePages(), QStringList{step.page});
        app.Screenshot(step.page);
        if (step.backByKey) {
            app.PressKey(Qt::Key_Escape);
        } else {
            app.Tap("backButton");
        }
        app.StepFrames(2);
        EXPECT_EQ(menu->LastPageIdentifier(), "MainScreen");
        EXPECT_EQ(menu->ActivePages(), QStringList{"MainScreen"});
    }
}

TEST_P(MenuFlow, BackKeyOnHomeAsksBeforeQuittingAndClosesTheQuestionFirst) {
    AppHarness app(At(GetParam()));
    app.StepFrames(2);
    MenuLogic* menu = MenuLogic::Instance();
    app.PressKey(Qt::Key_Escape);
    app.StepFrames(2);
    ASSERT_TRUE(menu->HasPopup());
    app.Screenshot("quit-question");
    // The same key now has the question to deal with: it must close that and leave home as it was,
    // not ask again.
    app.PressKey(Qt::Key_Escape);
    app.StepFrames(2);
    EXPECT_FALSE(menu->HasPopup());
    EXPECT_EQ(menu->LastPageIdentifier(), "MainScreen");
}

TEST_P(MenuFlow, EachVisitHomeShowsOneOfTheNineDragons) {
    AppHarness app(At(GetParam()));
    app.StepFrames(2);
    MenuLogic* menu = MenuLogic::Instance();
    for (int visit = 0; visit < 3; ++visit) {
        // Visit 0 is the home page the app opened with; the later ones leave for Options and come
        // back to make a new visit.
        if (visit > 0) {
            menu->GoTo("Options");
            app.StepFrames(2);
            menu->GoTo("MainScreen");
            app.StepFrames(2);
        }
        QQuickItem* slot = app.Find("homeDragonSlot");
        ASSERT_NE(slot, nullptr);
        // A bust left over from the visit before would make this two.
        ASSERT_EQ(slot->childItems().size(), 1) << "one bust a visit";
        // The dragon's number is kept by the controller object, which hangs as a property on the
        // slot's parent item.
        const int dragon =
            slot->parentItem()->property("controller").value<QObject*>()->property("dragon").toInt();
        EXPECT_GE(dragon, 0);
        EXPECT_LT(dragon, 9) << "the tenth dragon has no bust";
        EXPECT_GT(slot->childItems()[0]->width(), 0);
    }
    app.Screenshot("home-dragon");
}

TEST(MenuPointer, IsTheGamesOwnAndPressesInWhileTheButtonIsHeld) {
    AppHarness app(At(kPortrait));
    app.StepFrames(2);
    const QCursor* shown = QGuiApplication::overrideCursor();
    // Qt returns null when no override cursor is set, so this also proves that the game has put up
    // its own.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->shape(), Qt::BitmapCursor);
    // The cache key identifies a pixmap without comparing pixels. Getting the same key back after
    // the release means that the very same picture is shown again, not a newly made one.
    const qint64 normal = shown->pixmap().cacheKey();
    const QPoint somewhere(20, 20);
    QTest::mousePress(&app.Window(), Qt::LeftButton, Qt::NoModifier, somewhere);
    // Read straight after the press with no frame stepped, so the change has to come with the
    // event itself.
    EXPECT_TRUE(CursorChange::Ensure(app.Runtime())->Pressed());
    EXPECT_NE(QGuiApplication::overrideCursor()->pixmap().cacheKey(), normal);
    QTest::mouseRelease(&app.Window(), Qt::LeftButton, Qt::NoModifier, somewhere);
    EXPECT_FALSE(CursorChange::Ensure(app.Runtime())->Pressed());
    EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().cacheKey(), normal);
}

// The whole column of the home page's buttons stands on screen, however the window is shaped; a
// 9:16 window used to leave the last one under its foot.
TEST(HomePage, EveryButtonStandsOnScreen) {
    for (const QSize window : {QSize(1080, 1920), kPortrait, QSize(844, 390), QSize(1920, 1080)}) {
        AppHarness app(At(window));
        app.StepFrames(2);
        const QRectF screen{QPointF(), QSizeF(window)};
        int shown = 0;
        for (QQuickItem* button : app.Find("mainButtons")->childItems()) {
            // Hidden or zero-height children of the column are not buttons on show and must not
            // enter the count below.
            if (button->isVisible() && button->height() > 0) {
                ++shown;
                // The rectangle is mapped to the scene, whose origin is the window's corner, so
                // any offset or scaling of the column is part of the check.
                EXPECT_TRUE(screen.contains(button->mapRectToScene(button->boundingRect())))
                    << window.width() << "x" << window.height() << ": button " << shown;
            }
        }
        EXPECT_EQ(shown, 8) << window.width() << "x" << window.height();
        app.Screenshot(QStringLiteral("home-%1x%2").arg(window.width()).arg(window.height()));
    }
}

// The first scene holds a tablet (by its display's diagonal, whatever the window) on its side and
// a phone upright; a screen the platform knows nothing of turns as it will.
TEST(SplashOrientation, FollowsTheDevicesKind) {
    struct Case {
        QSize display;
        float density;
        std::optional<Qt::ScreenOrientations> allowed;
    };
    // The diagonal over the density decides: 1536 by 2048 is 2560 pixels, over 264 about 9.7, a
    // tablet; 1080 by 1920 is about 2203, over 440 about 5.0, a phone. A display of zeros gives no
    // diagonal, and then no orientation may be set at all.
    const Case cases[] = {
        {{1536, 2048}, 264, Qt::LandscapeOrientation | Qt::InvertedLandscapeOrientation},
        {{1080, 1920}, 440, Qt::PortraitOrientation | Qt::InvertedPortraitOrientation},
        {{0, 0}, 0, std::nullopt},
    };
    for (const Case& test : cases) {
        // The window is upright in every case, so the tablet's landscape answer cannot come from
        // the window's shape.
        AppHarness::Options options = At(kPortrait, Platform::kInitScene);
        options.device = [&test](QQuickWindow&) {
            return std::make_unique<Testing::FakeDevice>(kPortrait, test.display, test.density);
        };
        AppHarness app(options);
        // The cast to a reference throws if the app runs on another device than the fake one, so a
        // wrong set-up cannot go unnoticed.
        const auto& device = dynamic_cast<const Testing::FakeDevice&>(app.Runtime().GetDevice());
        EXPECT_EQ(device.allowed, test.allowed) << test.display.width() << "x" << test.display.height();
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, MenuFlow, ::testing::Values(kPortrait, kLandscape),
                         [](const auto& param) {
                             // GoogleTest needs a different name for each parameter: 390 by 844
                             // gives Portrait, 1024 by 768 Landscape.
                             return param.param.width() < param.param.height() ? "Portrait" : "Landscape";
                         });

}  // namespace
}  // namespace Tav::Menus
