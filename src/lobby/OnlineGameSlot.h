#pragma once

#include <QVariantMap>

#include "lobby/OnlineGameLists.h"

namespace Tav::Widgets {
struct Atlases;
}

namespace Tav::Lobby {

// One online game as a row of a list: the fields every game row has (`Menus::GameRowSettings`)
// and what only an online game has.
//
// Fields: "id", "state" (completed, running, waiting, inviting, open), "ranked", "seats": per
// seat "name", "nameKey" (true when the name is a text key to localize: an open or computer
// seat, never a person's name), "avatar", "turn" (the marker of the seat to move in a running
// game), "me".
class OnlineGameSlot {
  public:
    static QVariantMap Row(const OnlineGameInfo& info, const Widgets::Atlases& atlases);
    // The row's state field for a lobby list.
    static QString StateName(Online::AsyncGameState state);
};

}  // namespace Tav::Lobby
