#pragma once

#include <QVariantMap>

#include "lobby/OnlineGameLists.h"

namespace Tav::Widgets {
struct Atlases;
}

namespace Tav::Lobby {

// One online game as a row of the lobby's lists: the row of an online game
// (`Widgets::OnlineGameRow`) and "state" (completed, running, waiting, inviting, open).
class OnlineGameSlot {
  public:
    static QVariantMap Row(const OnlineGameInfo& info, const Widgets::Atlases& atlases);
    // The row's state field for a lobby list.
    static QString StateName(Online::AsyncGameState state);
};

}  // namespace Tav::Lobby
