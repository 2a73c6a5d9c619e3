/*
 * Binds page identifiers to factories that build the controller for each lobby page when the menu
 * asks for one. The factories capture the online access object by reference, so nothing is created
 * here and that object must stay alive as long as a factory can run.
 */
#include "lobby/LobbyPages.h"

#include "lobby/FriendList.h"
#include "lobby/GameDetailsOnline.h"
#include "lobby/Leaderboard.h"
#include "lobby/NewGameOnline.h"
#include "lobby/OnlineAccess.h"
#include "lobby/OnlineAvatarPicker.h"
#include "lobby/OnlineGameListsPage.h"
#include "lobby/OnlineLobby.h"
#include "menus/MenuLogic.h"

namespace Tav::Lobby {

// Each factory returns a plain new object with no parent set here, so the menu side that calls it
// receives the pointer and has to see to its lifetime.
void RegisterLobbyPages(OnlineAccess& access) {
    Menus::MenuLogic::RegisterPageController(
        QString::fromLatin1(OnlineLobby::kPageId),
        [&access](Menus::MenuLogic& menu) -> QObject* { return new OnlineLobby(menu, access); });
    Menus::MenuLogic::RegisterPageController(
        QString::fromLatin1(Leaderboard::kPageId),
        [&access](Menus::MenuLogic& menu) -> QObject* { return new Leaderboard(menu, access); });
    Menus::MenuLogic::RegisterPageController(
        QString::fromLatin1(OnlineAvatarPicker::kPageId),
        [&access](Menus::MenuLogic& menu) -> QObject* { return new OnlineAvatarPicker(menu, access); });
    Menus::MenuLogic::RegisterPageController(
        QStringLiteral("NewGameOnline"), [&access](Menus::MenuLogic& menu) -> QObject* {
            return new NewGameOnline(&menu, access.Client(), access.Friends());
        });
    Menus::MenuLogic::RegisterPageController(
        QStringLiteral("Profile"),
        [&access](Menus::MenuLogic& menu) -> QObject* { return FriendList::MakeProfilePage(menu, access); });
    // The game lists are a part of the lobby page, not a page of their own: this factory gets the
    // lobby and takes menu and access from it, so it captures nothing.
    OnlineLobby::RegisterPart(QStringLiteral("gameLists"), [](OnlineLobby& lobby) -> QObject* {
        return new OnlineGameListsPage(&lobby.Menu(), lobby.Access());
    });
    Menus::MenuLogic::RegisterPageController(
        QString::fromLatin1(GameDetailsOnline::kPageId),
        [&access](Menus::MenuLogic& menu) -> QObject* { return new GameDetailsOnline(&menu, access); });
}

}  // namespace Tav::Lobby
