#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <string>

#include "lobby/OnlineGameLists.h"
#include "platform/Routine.h"
#include "platform/Scheduler.h"

namespace Tav::Menus {
class MenuLogic;
}

namespace Tav::Lobby {

class OnlineAccess;

// The signed-in side of the lobby: the "My" and "Open" tabs, polled every few seconds while
// someone is signed in, their rows under section headers, the counters of invitations and open
// games. A failed poll keeps the rows it had and says why in words; the next poll tries again.
//
// Rows: headers are {"kind": "header", "key": text key}; games are OnlineGameSlot rows with
// "kind": "game" and "index", the argument of open(); a last {"kind": "note", "key"} follows
// finished games when nothing is in play.
class OnlineGameListsPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(bool showingOpen READ ShowingOpen NOTIFY changed)
    Q_PROPERTY(bool loading READ Loading NOTIFY changed)
    Q_PROPERTY(bool noGames READ NoGames NOTIFY changed)
    Q_PROPERTY(int invitations READ Invitations NOTIFY changed)
    Q_PROPERTY(int openCount READ OpenCount NOTIFY changed)
    // The text key of the last poll's error, empty once a poll succeeds.
    Q_PROPERTY(QString errorKey READ ErrorKey NOTIFY changed)
  public:
    // Seconds between the end of one poll and the start of the next.
    static constexpr double kPollSeconds = 5.0;

    OnlineGameListsPage(Menus::MenuLogic* menu, OnlineAccess& online, QObject* parent = nullptr);
    ~OnlineGameListsPage() override;

    // The lists on screen, if any: the game details refresh them after a change.
    static OnlineGameListsPage* Current();

    const QVariantList& Rows() const { return rows; }
    bool ShowingOpen() const { return showingOpen; }
    bool Loading() const { return loading; }
    bool NoGames() const { return !loading && view.noGames; }
    int Invitations() const { return view.invitations; }
    int OpenCount() const { return view.openCount; }
    QString ErrorKey() const { return errorKey; }
    const GameListView& View() const { return view; }

    // Shows the other tab (or the same one afresh) from the lists held, and polls at once.
    Q_INVOKABLE void switchTab(bool open);
    // Polls now, or as soon as a fetch under way ends, and then every kPollSeconds.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void open(int index);
    // The details of the first invitation.
    Q_INVOKABLE void openInvitation();

  signals:
    void changed();
    void rowsChanged();

  private:
    Platform::Routine Poll();
    void StartFetch();
    void Fetched();
    void Rebuild();
    void Clear();
    void OpenDetails(const Rules::GameInstance& record);

    QPointer<Menus::MenuLogic> menu;
    OnlineAccess& online;
    Platform::ScopedRoutine polling;
    GameListView view;
    QVariantList rows;
    QString errorKey;
    std::string signedInId;
    bool showingOpen = false;
    bool loading = true;
    bool fetchedOnce = false;
    bool fetchEnded = false;
    bool fetchAgain = false;  // asked for while a fetch was under way
    int fetchRound = 0;
};

}  // namespace Tav::Lobby
