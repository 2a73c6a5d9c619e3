#include "lobby/OnlineGameSlot.h"

#include "menus/GameRow.h"
#include "menus/MenuLogic.h"
#include "widgets/Atlases.h"

namespace Tav::Lobby {

using Online::AsyncGamePlayer;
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
            break;
    }
    return QStringLiteral("open");
}

QVariantMap OnlineGameSlot::Row(const OnlineGameInfo& info, const Widgets::Atlases& atlases) {
    const auto& record = info.instance;
    const auto& game = info.game;
    QVariantList seats;
    for (int seat = 0; seat < static_cast<int>(record.playerInstanceList.size()); ++seat) {
        const auto& entry = record.playerInstanceList[static_cast<std::size_t>(seat)];
        const auto& player = game.expectedPlayers[static_cast<std::size_t>(seat)];
        // Decided by the seat's state and id: a person may call themselves anything.
        const bool nameKey = player.state == AsyncGamePlayer::State::OPEN || PlayedByComputer(player);
        const QString name = QString::fromStdString(entry.playerName);
        const bool turn =
            game.state == AsyncGameState::RUNNING && game.activePlayer && *game.activePlayer == seat;
        const int avatar = entry.avatarIndex;
        seats.append(QVariantMap{
            {QStringLiteral("name"), name},
            {QStringLiteral("nameKey"), nameKey},
            {QStringLiteral("avatar"),
             Menus::ArtUrl(player.state == AsyncGamePlayer::State::OPEN
                               ? QString::fromLatin1(kOpenSeatPicture)
                               : Widgets::GetPlayerAvatar(atlases, avatar, seat, true, false, avatar >= 0))},
            {QStringLiteral("turn"), turn},
            {QStringLiteral("me"), entry.playerType == Rules::PlayerType::Human},
        });
    }
    QVariantMap row = Menus::GameRowSettings(record.config, atlases);
    row.insert(QStringLiteral("id"), QString::fromStdString(game.id));
    row.insert(QStringLiteral("state"), StateName(info.gameState));
    row.insert(QStringLiteral("ranked"), game.data.isRanked);
    row.insert(QStringLiteral("seats"), seats);
    return row;
}

}  // namespace Tav::Lobby
