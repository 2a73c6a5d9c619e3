#include "lobby/LobbyPages.h"

#include "lobby/OnlineAccess.h"
#include "lobby/OnlineLobby.h"
#include "menus/MenuLogic.h"

namespace Tav::Lobby {

void RegisterLobbyPages(OnlineAccess& access) {
    Menus::MenuLogic::RegisterPageController(
        QString::fromLatin1(OnlineLobby::kPageId),
        [&access](Menus::MenuLogic& menu) -> QObject* { return new OnlineLobby(menu, access); });
}

}  // namespace Tav::Lobby
