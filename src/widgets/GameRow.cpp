/*
 * Builds the property maps that the row template shows, for saved games and for online ones.
 * LocalGameRow and OnlineGameRow both start from GameRowSettings for the pictures of the board and
 * powers, then add their own seats and extra keys. Seats are listed in the order of the record's
 * player list, and that position is also what is compared with the active player. Nothing is kept
 * between calls.
 */
#include "widgets/GameRow.h"

#include "rules/Powers.h"
#include "services/localization/LocalizationManager.h"
#include "widgets/Atlases.h"

namespace Tav::Widgets {

using Online::AsyncGamePlayer;
using Online::AsyncGameState;

// Zero in the config means the power is not in play. The casts are made regardless, but their
// results are used only when the value is not zero.
QVariantMap GameRowSettings(const Rules::TavRulesConfig& config, const Atlases& atlases) {
    const bool hasDragon = config.availableDragons != 0;
    const bool hasSpirit = config.availableSpirit != 0;
    const auto dragon = static_cast<Rules::DragonType>(config.availableDragons);
    const auto spirit = static_cast<Rules::SpiritType>(config.availableSpirit);
    return {
        {QStringLiteral("castle"), ArtUrl(atlases.menu.GetCastleSprite(config.boardLayoutId, true))},
        {QStringLiteral("dragon"),
         hasDragon ? ArtUrl(atlases.menu.GetDragonSprite(dragon, true, false)) : QString()},
        {QStringLiteral("spirit"),
         hasSpirit ? ArtUrl(atlases.menu.GetSpiritSprite(spirit, true, false)) : QString()},
        {QStringLiteral("divider"), hasDragon && hasSpirit},
    };
}

QVariantList LocalSeatRows(const Rules::GameInstance& game, const Atlases& atlases) {
    QVariantList seats;
    const auto* texts = Services::LocalizationManager::Instance();
    // Counts people and computers alike, because activePlayer is a position in the whole list.
    int index = 0;
    for (const Rules::PlayerInstance& seat : game.playerInstanceList) {
        // A person's avatar is asked for with the seat's position, a computer's with 0 whatever
        // its seat. The same flag decides whether the name is looked up as a text.
        const bool human = seat.playerType == Rules::PlayerType::Human;
        const QString name = QString::fromStdString(seat.playerName);
        // Computers are saved by the key of their name; people's names are shown as they are.
        seats.append(QVariantMap{
            {QStringLiteral("name"), human || texts == nullptr ? name : texts->TextOrVerbatim(name)},
            {QStringLiteral("score"), seat.playerScore},
            {QStringLiteral("turn"), index == game.activePlayer},
            {QStringLiteral("avatar"),
             ArtUrl(GetPlayerAvatar(atlases, seat.avatarIndex, human ? index : 0, true, false, false))},
        });
        ++index;
    }
    return seats;
}

QVariantMap LocalGameRow(const Rules::GameInstance& game, const Atlases& atlases) {
    QVariantMap row = GameRowSettings(game.config, atlases);
    row.insert(QStringLiteral("seats"), LocalSeatRows(game, atlases));
    const auto* texts = Services::LocalizationManager::Instance();
    // Without a localization manager the date is an empty string, but the key is still there for
    // the template to read.
    row.insert(QStringLiteral("date"), texts != nullptr ? texts->ShortDate(game.lastModDate) : QString());
    return row;
}

QVariantMap OnlineGameRow(const Rules::GameInstance& record, const Online::AsynchGame& game,
                          const Atlases& atlases) {
    QVariantList seats;
    // The record decides how many seats are shown, and the challenge's players are matched to them
    // by position. With three seats and two expected players, seat 2 gets a null player and is
    // neither open nor computer.
    for (int seat = 0; seat < static_cast<int>(record.playerInstanceList.size()); ++seat) {
        const auto& entry = record.playerInstanceList[static_cast<std::size_t>(seat)];
        // A seat the challenge does not describe is shown as a person's.
        const AsyncGamePlayer* player = seat < static_cast<int>(game.expectedPlayers.size())
                                            ? &game.expectedPlayers[static_cast<std::size_t>(seat)]
                                            : nullptr;
        // An open seat shows the guest picture and ignores the avatar index in the record.
        const bool open = player != nullptr && player->state == AsyncGamePlayer::State::OPEN;
        const bool computer = player != nullptr && player->PlayedByComputer();
        // No seat is marked unless the game is running. activePlayer may be unset, so it is tested
        // before it is read.
        const bool turn =
            game.state == AsyncGameState::RUNNING && game.activePlayer && *game.activePlayer == seat;
        // May be negative; the last argument of GetPlayerAvatar is then false.
        const int avatar = entry.avatarIndex;
        seats.append(QVariantMap{
            {QStringLiteral("name"), QString::fromStdString(entry.playerName)},
            {QStringLiteral("nameKey"), open || computer},
            {QStringLiteral("avatar"),
             ArtUrl(open ? QString::fromLatin1(kOpenSeatPicture)
                         : GetPlayerAvatar(atlases, avatar, seat, true, false, avatar >= 0))},
            {QStringLiteral("turn"), turn},
            {QStringLiteral("me"), entry.playerType == Rules::PlayerType::Human},
        });
    }
    QVariantMap row = GameRowSettings(record.config, atlases);
    row.insert(QStringLiteral("id"), QString::fromStdString(game.id));
    row.insert(QStringLiteral("ranked"), game.data.isRanked);
    row.insert(QStringLiteral("seats"), seats);
    return row;
}

}  // namespace Tav::Widgets
