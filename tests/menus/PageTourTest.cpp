// Every menu page in every language and both orientations: nothing a player reads is cut off.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "app/App.h"
#include "harness/AppHarness.h"
#include "harness/TextFit.h"
#include "match/DataManager.h"
#include "menus/MenuLogic.h"
#include "menus/NewGame.h"
#include "platform/SceneIds.h"
#include "platform/Scenes.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Menus {
namespace {

using Services::Language;

// Walks one app through the menu pages, the pop-ups and the new-game set-up for a given language
// and window, and after each stop checks that the texts are shown whole. The stops form one path
// whose order matters: the saved-games page raises the offer of lessons, a started match supplies
// the saved game, and that game's details lead to the delete question. Each Tour is a separate run
// with its own app.
struct Tour {
    Language language;
    QSize window;
};

class PageTour : public ::testing::TestWithParam<Tour> {};

TEST_P(PageTour, EveryPageShowsItsTextsWhole) {
    Testing::AppHarness::Options options;
    options.wire = App::Wire;
    options.scene = Platform::kMenuScene;
    options.window = GetParam().window;
    Testing::AppHarness app(options);
    // Set once the app is built, because the language manager is reached through its instance, and
    // before the first check so that every page is met in this language.
    Services::LocalizationManager::Instance()->SetCurrentLanguage(GetParam().language);
    app.StepFrames(2);
    MenuLogic* menu = MenuLogic::Instance();

    // Steps frames first, so callers can check right after a change.
    auto check = [&](const QString& shot) {
        app.StepFrames(2);
        Testing::ExpectTextsWhole(app, shot);
    };
    check("home");
    // Offline comes last because the question it opens is the one answered below.
    for (const char* page : {"Options", "Credits", "Achievements", "Rulebook", "Offline"}) {
        menu->GoTo(page);
        check(page);
    }
    // The first visit of the saved games offered the lessons; a no brings a note.
    app.Tap(menu->CurrentPopup()->findChild<QQuickItem*>("cancelButton"));
    check("lessons-declined");
    menu->ClosePopup();
    menu->GoTo("NewGame");
    // The set-up is driven through the page's controller, not by taps; what matters here is the
    // texts that result.
    auto* setup = qobject_cast<NewGame*>(menu->Element("NewGame")->property("controller").value<QObject*>());
    setup->addComputer();
    setup->changeDifficulty(1);
    setup->addPlayer();
    setup->stepDragon(8);
    setup->stepSpirit(9);
    check("new-game");
    setup->addComputer();
    setup->changeDifficulty(3);
    setup->changeDifficulty(3);
    check("new-game-full");
    // Starting a match is what gives the saved-games page an entry to show later.
    setup->start();
    app.StepFrames(2);  // the match comes after the tap's event
    app.Runtime().GetScenes().Load(Platform::kMenuScene);
    app.StepFrames(2);
    // Loading the menu scene again brings a new controller, so the pointer from before the match
    // must not be used any more.
    menu = MenuLogic::Instance();
    menu->GoTo("Offline");
    check("saved-games");
    app.Tap("savedGame0");
    check("game-details");
    app.Tap("deleteButton");
    check("delete-question");
    // The question is closed without a yes, so nothing is deleted on the way to the last stop.
    menu->ClosePopup();
    menu->GoTo("MainScreen");
    app.PressKey(Qt::Key_Escape);
    check("quit-question");
}

// English and German are tried in both shapes, the other three languages in one each: seven runs
// in all.
INSTANTIATE_TEST_SUITE_P(
    Languages, PageTour,
    ::testing::Values(Tour{Language::English, {390, 844}}, Tour{Language::English, {1024, 768}},
                      Tour{Language::German, {390, 844}}, Tour{Language::German, {1024, 768}},
                      Tour{Language::French, {390, 844}}, Tour{Language::Italian, {1024, 768}},
                      Tour{Language::Spanish, {390, 844}}),
    [](const auto& param) {
        // The shape is part of the name because English and German occur twice and test names must
        // differ, as in GermanPortrait and GermanLandscape.
        return Services::LanguageName(param.param.language).toStdString() +
               (param.param.window.width() < param.param.window.height() ? "Portrait" : "Landscape");
    });

}  // namespace
}  // namespace Tav::Menus
