#pragma once

#include <QObject>
#include <QString>

#include <string>

namespace Tav::Online {

class OnlineClient;
struct AsynchGame;

// Shows one notification on the desktop; the app implements it, tests record the calls.
class DesktopNotifier {
  public:
    virtual ~DesktopNotifier() = default;
    // `textKey` is a localization key: "YOUR_TURN", "CONFIRM_INVITATION" or "GAME_OVER".
    virtual void Notify(const QString& textKey, const std::string& challengeId) = 0;
};

// Pushed messages become desktop notifications: a turn, an invitation or a result in a game
// that is not the one on screen (that one shows its news itself).
class PushNotifications : public QObject {
    Q_OBJECT

  public:
    PushNotifications(OnlineClient& client, DesktopNotifier& notifier, QObject* parent = nullptr);
    // The game on screen, or empty for none.
    void SetOpenGame(std::string challengeId) { openGame = std::move(challengeId); }

  private:
    void Show(const QString& key, const AsynchGame& game);

    DesktopNotifier& notifier;
    std::string openGame;
};

}  // namespace Tav::Online
