/*
 * Fills MenuLogic's table of page controllers, from which a page's logic object is made just
 * before its view.
 */
#include "menus/MenuPages.h"

#include "menus/AchievementList.h"
#include "menus/CreditsRoll.h"
#include "menus/HomeDragon.h"
#include "menus/MenuLogic.h"
#include "menus/NewGame.h"
#include "menus/Options.h"
#include "menus/Rulebook.h"
#include "menus/SavedGames.h"
#include "platform/Runtime.h"

namespace Tav::Menus {

// Has to run before the first MenuLogic is constructed, since that constructor opens MainScreen at
// once and a page already built doesn't get a controller later. The ids must equal those in the
// configuration; a page without an entry simply has no controller. Calling it again replaces the
// entries.
void RegisterMenuPages() {
    MenuLogic::RegisterPageController(QStringLiteral("MainScreen"),
                                      [](MenuLogic& menu) -> QObject* { return new HomeDragon(menu); });
    MenuLogic::RegisterPageController(QStringLiteral("Rulebook"), [](MenuLogic&) -> QObject* {
        return new Rulebook(Platform::Runtime::Instance()->GetAssets());
    });
    MenuLogic::RegisterPageController(QStringLiteral("Achievements"),
                                      [](MenuLogic& menu) -> QObject* { return new AchievementList(&menu); });
    // Made without a parent here; InstantiatePage gives the controller to the view, or deletes it
    // if there is none.
    MenuLogic::RegisterPageController(QStringLiteral("Credits"),
                                      [](MenuLogic&) -> QObject* { return new CreditsRoll(); });
    MenuLogic::RegisterPageController(QStringLiteral("Options"),
                                      [](MenuLogic& menu) -> QObject* { return new Options(&menu); });
    MenuLogic::RegisterPageController(QStringLiteral("NewGame"),
                                      [](MenuLogic& menu) -> QObject* { return new NewGame(&menu); });
    MenuLogic::RegisterPageController(QStringLiteral("Offline"),
                                      [](MenuLogic& menu) -> QObject* { return new SavedGames(&menu); });
    MenuLogic::RegisterPageController(QStringLiteral("GameDetails"),
                                      [](MenuLogic& menu) -> QObject* { return new GameDetails(&menu); });
}

}  // namespace Tav::Menus
