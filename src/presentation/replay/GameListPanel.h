#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>

#include <functional>
#include <string>
#include <vector>

#include "match/online/GameList.h"
#include "online/OnlineError.h"
#include "platform/Scheduler.h"

namespace Tav::Online {
class LobbyGamesService;
class OnlineClient;
}  // namespace Tav::Online
namespace Tav::Match {
class DataManager;
}
namespace Tav::Platform {
class Runtime;
}

namespace Tav::Presentation {

// The list of the player's other games over a match: the saves of this device and, when signed
// in, the running online matches, refreshed while it is open. A tap on a row leaves this match for
// that game. A badge on its button tells of news in another online match.
class GameListPanel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool open READ IsOpen NOTIFY changed)
    Q_PROPERTY(bool signedIn READ SignedIn NOTIFY changed)
    Q_PROPERTY(bool loading READ Loading NOTIFY changed)
    Q_PROPERTY(bool news READ News NOTIFY changed)
    Q_PROPERTY(QString onlineNotice READ OnlineNotice NOTIFY changed)
    Q_PROPERTY(QVariantList localRows READ LocalRows NOTIFY changed)
    Q_PROPERTY(QVariantList onlineRows READ OnlineRows NOTIFY changed)
  public:
    static constexpr char kTemplate[] = "Prefabs/GameList/GameListPanel";
    // Scaled seconds between two refreshes of the online section.
    static constexpr double kRefreshSeconds = 5.0;

    struct Hooks {
        // None: the list offers the saves only.
        Online::OnlineClient* client = nullptr;
        Online::LobbyGamesService* lobby = nullptr;
        // Opens the gameplay scene again on the current game.
        std::function<void()> reloadScene;
        // Opens an online match by id; the answer is the error when it could not be opened.
        std::function<void(const std::string&, std::function<void(Online::MaybeError)>)> openOnline;
        // Runs the switch once the match on screen may be left (its last move has reached the
        // server); none: at once.
        std::function<void(std::function<void()>)> leaveWhenSent;
    };

    GameListPanel(Match::DataManager& data, Hooks hooks, QObject* parent = nullptr);

    // Puts the list's button and panel over a match scene; both go with the scene.
    static GameListPanel* Attach(QQuickItem& sceneRoot, Platform::Runtime& runtime, Match::DataManager& data,
                                 Hooks hooks);

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void close();
    Q_INVOKABLE void openLocal(int row);
    Q_INVOKABLE void openOnline(int row);

    bool IsOpen() const { return open; }
    bool SignedIn() const;
    bool Loading() const { return loading; }
    bool News() const { return news; }
    QString OnlineNotice() const;
    QVariantList LocalRows() const;
    QVariantList OnlineRows() const;
    const std::vector<Match::OnlineGameEntry>& OnlineGames() const { return onlineGames; }

  signals:
    void changed();

  private:
    void Open();
    void FetchDone();
    void FetchFailed(const Online::OnlineError& error);
    void NewsOf(const std::string& challengeId);
    Platform::Routine Refresh();
    std::string CurrentId() const;
    void WhenLeft(std::function<void()> action);
    void SwitchToLocal(const Rules::GameInstance& game);
    void SwitchToOnline(const std::string& challengeId);

    Match::DataManager& data;
    Hooks hooks;
    std::vector<Rules::GameInstance> localGames;
    std::vector<Match::OnlineGameEntry> onlineGames;
    Platform::RoutineHandle refresh;
    bool open = false;
    bool loading = false;
    bool news = false;
    bool switching = false;
    // The text key of what went wrong with the online section, if anything did.
    QString problem;
};

}  // namespace Tav::Presentation
