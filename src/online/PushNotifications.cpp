/*
 * Routes four client signals into Show, which drops news of the open game and hands the rest to
 * the notifier as text key and challenge id.
 */
#include "online/PushNotifications.h"

#include "online/OnlineClient.h"

namespace Tav::Online {

PushNotifications::PushNotifications(OnlineClient& client, DesktopNotifier& desktop, QObject* parent)
    : QObject(parent), notifier(desktop) {
    connect(&client, &OnlineClient::ItsYourTurn, this,
            [this](const AsynchGame& game) { Show("YOUR_TURN", game); });
    // Shares the key of a normal turn; the seat is dropped.
    connect(&client, &OnlineClient::PlayAsComputerTurn, this,
            [this](const AsynchGame& game, int) { Show("YOUR_TURN", game); });
    connect(&client, &OnlineClient::Invited, this,
            [this](const AsynchGame& game) { Show("CONFIRM_INVITATION", game); });
    connect(&client, &OnlineClient::GameOver, this,
            [this](int, const AsynchGame& game) { Show("GAME_OVER", game); });
}

// With openGame empty, a game with a non-empty id passes.
void PushNotifications::Show(const QString& key, const AsynchGame& game) {
    if (game.id != openGame) {
        notifier.Notify(key, game.id);
    }
}

}  // namespace Tav::Online
