/*
 * Turns one listed game into the map a list row reads: the shared online row from the widgets,
 * with the game's list named under "state".
 */
#include "lobby/OnlineGameSlot.h"

#include "widgets/GameRow.h"

namespace Tav::Lobby {

using Online::AsyncGameState;

QString OnlineGameSlot::StateName(AsyncGameState state) {
    switch (state) {
        case AsyncGameState::COMPLETE:
            return QStringLiteral("completed");
        case AsyncGameState::RUNNING:
            return QStringLiteral("running");
        case AsyncGameState::WAITING:
            return QStringLiteral("waiting");
        case AsyncGameState::INVITE_OUT:
            return QStringLiteral("inviting");
        case AsyncGameState::INVITE_IN:
            return QStringLiteral("invited");
        case AsyncGameState::AVAILABLE:
            // Leaves the switch for the return below, which also answers for a value outside the
            // enumeration, so the result is never empty.
            break;
    }
    return QStringLiteral("open");
}

QVariantMap OnlineGameSlot::Row(const OnlineGameInfo& info, const Widgets::Atlases& atlases) {
    QVariantMap row = Widgets::OnlineGameRow(info.instance, info.game, atlases);
    row.insert(QStringLiteral("state"), StateName(info.gameState));
    return row;
}

}  // namespace Tav::Lobby
