#include "lobby/OnlineGameSlot.h"

#include "menus/MenuLogic.h"
#include "rules/Powers.h"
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
        const bool nameKey = player.state == AsyncGamePlayer::State::OPEN || player.IsBot();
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
    const auto dragon = static_cast<Rules::DragonType>(record.config.availableDragons);
    const auto spirit = static_cast<Rules::SpiritType>(record.config.availableSpirit);
    const bool hasDragon = record.config.availableDragons != 0;
    const bool hasSpirit = record.config.availableSpirit != 0;
    return {
        {QStringLiteral("id"), QString::fromStdString(game.id)},
        {QStringLiteral("state"), StateName(info.gameState)},
        {QStringLiteral("castle"),
         Menus::ArtUrl(atlases.menu.GetCastleSprite(record.config.boardLayoutId, true))},
        {QStringLiteral("dragon"),
         hasDragon ? Menus::ArtUrl(atlases.menu.GetDragonSprite(dragon, true, false)) : QString()},
        {QStringLiteral("spirit"),
         hasSpirit ? Menus::ArtUrl(atlases.menu.GetSpiritSprite(spirit, true, false)) : QString()},
        {QStringLiteral("divider"), hasDragon && hasSpirit},
        {QStringLiteral("ranked"), game.data.isRanked},
        {QStringLiteral("seats"), seats},
    };
}

}  // namespace Tav::Lobby
