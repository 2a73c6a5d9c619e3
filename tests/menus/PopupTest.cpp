// The generic pop-up's texts and results, and the controller's one-question-at-a-time rule.
#include <gtest/gtest.h>

#include "app/App.h"
#include "harness/AppHarness.h"
#include "menus/MenuLogic.h"
#include "menus/Options.h"
#include "platform/SceneIds.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Menus {
namespace {

using Testing::AppHarness;

// Opens pop-ups over the running menus and checks what they show, what their buttons report and
// how they behave one over another. Most tests fill a PopupSetup, hand it to OpenPopup with
// callbacks or without, and then look into CurrentPopup for items by name. An answer reaches its
// callback as the return value of ClosePopup, which the callback itself has to call. The last test
// needs no app, as it only calls a static function.
AppHarness::Options Menu() {
    AppHarness::Options options;
    options.wire = App::Wire;
    options.scene = Platform::kMenuScene;
    return options;
}

// The popup must contain an item of that name, since the result of the search is used at once.
QString TextOf(QQuickItem* popup, const char* name) {
    return popup->findChild<QQuickItem*>(QLatin1String(name))->property("text").toString();
}

TEST(GenericPopup, DescriptionFallsBackToTheErrorTextThenToTheGenericTextEscaped) {
    AppHarness app(Menu());
    MenuLogic* menu = MenuLogic::Instance();
    // Three steps of looking up a description: a known key gives its text; GENERIC is no key
    // itself but is one after ONLINE_ERROR_; anything else is put into the generic error text with
    // its markup escaped, so that <b> reads as typed.
    struct Case {
        QString description;
        QString shown;
    };
    const auto* texts = Services::LocalizationManager::Instance();
    for (const Case& step :
         {Case{"POPUP_CLOSE_DESCR", texts->Text("POPUP_CLOSE_DESCR")},
          Case{"GENERIC", texts->Text("ONLINE_ERROR_GENERIC")},
          Case{"<b>x</b> & y", texts->Format("ONLINE_ERROR_GENERIC", {"&lt;b&gt;x&lt;/b&gt; &amp; y"})}}) {
        PopupSetup setup;
        setup.description = step.description;
        setup.confirm = "POPUP_BTN_OK";
        menu->OpenPopup(MenuLogic::kPopupTemplate, setup, {}, {}, true);
        EXPECT_EQ(TextOf(menu->CurrentPopup(), "description"), step.shown) << step.description.toStdString();
        // Closed in each round, so that the next round's CurrentPopup is its own.
        menu->ClosePopup();
    }
}

TEST(GenericPopup, CancelGroupAndNameLineShowOnlyWhenGivenAndNamesAreNeverMarkup) {
    AppHarness app(Menu());
    MenuLogic* menu = MenuLogic::Instance();
    PopupSetup setup;
    setup.title = "MENU_BTN_QUIT";
    setup.confirm = "POPUP_BTN_OK";
    menu->OpenPopup(MenuLogic::kPopupTemplate, setup, {}, {}, true);
    app.Polish();
    EXPECT_FALSE(menu->CurrentPopup()->findChild<QQuickItem*>("cancelGroup")->isVisible());
    EXPECT_FALSE(menu->CurrentPopup()->findChild<QQuickItem*>("playerNameRow")->isVisible());
    menu->ClosePopup();

    // The same setup is used again with just these two fields added, so they alone account for the
    // rows that now appear.
    setup.cancel = "POPUP_BTN_CANCEL";
    setup.playerName = "<i>Ann</i>";
    menu->OpenPopup(MenuLogic::kPopupTemplate, setup, {}, {}, true);
    EXPECT_TRUE(menu->CurrentPopup()->findChild<QQuickItem*>("cancelGroup")->isVisible());
    EXPECT_TRUE(menu->CurrentPopup()->findChild<QQuickItem*>("playerNameRow")->isVisible());
    EXPECT_EQ(TextOf(menu->CurrentPopup(), "playerName"), "<i>Ann</i>") << "shown as typed, never as markup";
    // 0 is Qt's plain text format; automatic detection would take the tags in the name for markup.
    EXPECT_EQ(menu->CurrentPopup()->findChild<QQuickItem*>("playerName")->property("textFormat").toInt(), 0);
}

TEST(GenericPopup, ConfirmReadsTrueAndCancelCloseAndVeilReadFalseInTheirCallbacks) {
    AppHarness app(Menu());
    MenuLogic* menu = MenuLogic::Instance();
    for (const char* button : {"confirmButton", "cancelButton", "backgroundButton"}) {
        PopupSetup setup;
        setup.confirm = "POPUP_BTN_OK";
        setup.cancel = "POPUP_BTN_CANCEL";
        // Empty until a callback runs, which keeps a callback that never ran apart from one that
        // read false.
        std::optional<bool> closed;
        auto close = [&] { closed = menu->ClosePopup(); };
        // Both callbacks are the same function, so the true or false can come only from ClosePopup
        // and not from which of the two was called.
        menu->OpenPopup(MenuLogic::kPopupTemplate, setup, close, close, true);
        app.StepFrames(1);
        QQuickItem* target = menu->CurrentPopup()->findChild<QQuickItem*>(button);
        if (QLatin1String(button) == QLatin1String("backgroundButton")) {
            // A tap on the middle of the veil, as Tap would give, could land on the panel that
            // lies over it.
            app.TapAt(target->mapToScene(QPointF(20, 20)));  // the veil's corner, clear of the panel
        } else {
            app.Tap(target);
        }
        app.StepFrames(1);
        ASSERT_TRUE(closed.has_value()) << button;
        EXPECT_EQ(*closed, QLatin1String(button) == QLatin1String("confirmButton")) << button;
        EXPECT_FALSE(menu->HasPopup());
    }
}

TEST(MenuPopups, AnErrorWaitsNoQueueWhileAQuestionIsOpenAndAQuestionOverAPopUpLeavesItClosable) {
    AppHarness app(Menu());
    MenuLogic* menu = MenuLogic::Instance();
    PopupSetup setup;
    setup.confirm = "POPUP_BTN_OK";
    menu->OpenPopup(MenuLogic::kPopupTemplate, setup, {}, {}, true);
    QQuickItem* first = menu->CurrentPopup();
    menu->OpenInfoStringPopup("not now");
    EXPECT_EQ(menu->CurrentPopup(), first) << "a notice is dropped while a question is open";

    // The replay question opened over a pop-up: answering it leaves the first one tracked.
    Options options(menu);
    // Switching off takes effect without a question; it comes first so that switching on is a real
    // change and asks.
    options.SetReplayOn(false);
    options.SetReplayOn(true);
    QQuickItem* question = menu->CurrentPopup();
    ASSERT_NE(question, first);
    EXPECT_FALSE(options.ReplayOn()) << "on only once confirmed";
    app.Tap(question->findChild<QQuickItem*>("cancelButton"));
    app.StepFrames(1);
    EXPECT_FALSE(options.ReplayOn());
    // Closing the upper pop-up must bring the lower one back as the current one, or nothing could
    // close it any more.
    EXPECT_EQ(menu->CurrentPopup(), first);
    // The first pop-up was never answered, so it closes with false. The call after it finds
    // nothing open and also returns false, so false does not prove that a pop-up was there.
    EXPECT_FALSE(menu->ClosePopup());
    EXPECT_FALSE(menu->HasPopup());
    EXPECT_FALSE(menu->ClosePopup());
}

TEST(MenuLinks, OnlyWebAddressesAreOpened) {
    // Three other schemes, a web address with no host and a bare word without a scheme: each must
    // be refused with false.
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "http://", "tav"}) {
        EXPECT_FALSE(MenuLogic::GoToHttp(address)) << address;
    }
}

}  // namespace
}  // namespace Tav::Menus
