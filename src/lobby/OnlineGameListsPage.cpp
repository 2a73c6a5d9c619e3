#include "lobby/OnlineGameListsPage.h"

#include "lobby/GameDetailsOnline.h"
#include "lobby/OnlineAccess.h"
#include "lobby/OnlineGameSlot.h"
#include "match/DataManager.h"
#include "menus/MenuLogic.h"
#include "online/LobbyGamesService.h"
#include "online/OnlineClient.h"
#include "platform/Runtime.h"

namespace Tav::Lobby {

using Online::AsyncGameState;

namespace {

QPointer<OnlineGameListsPage> current;

// The header a section of the "My" tab reads under; none for the open games.
QString HeaderOf(AsyncGameState state) {
    switch (state) {
        case AsyncGameState::COMPLETE:
            return QStringLiteral("ONLINE_LIST_COMPLETED");
        case AsyncGameState::RUNNING:
            return QStringLiteral("ONLINE_LIST_RUNNING");
        case AsyncGameState::WAITING:
        case AsyncGameState::INVITE_OUT:
            return QStringLiteral("ONLINE_LIST_WAITING");
        case AsyncGameState::AVAILABLE:
        case AsyncGameState::INVITE_IN:
            break;
    }
    return {};
}

}  // namespace

OnlineGameListsPage::OnlineGameListsPage(Menus::MenuLogic* menu_, OnlineAccess& online_, QObject* parent)
    : QObject(parent), menu(menu_), online(online_) {
    setObjectName(QStringLiteral("onlineGameLists"));
    current = this;
    auto& lobby = online.Lobby();
    connect(&lobby, &Online::LobbyGamesService::FetchErrorOccurred, this, [this](Online::OnlineError error) {
        // A fetch that was under way when the player signed out is refused; that is no news.
        if (!online.Client().HasAuthenticatedPlayer()) {
            return;
        }
        const auto name = Online::ErrorName(error.type);
        errorKey = QStringLiteral("ONLINE_ERROR_") +
                   QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        // The busy mark must not spin for ever when the server is away.
        loading = false;
        emit changed();
    });
    connect(&lobby, &Online::LobbyGamesService::RefreshAvailable, this, [this] {
        if (fetchedOnce) {
            Rebuild();
        }
    });
    signedInId = online.Client().PlayerId();
    connect(&online.Client(), &Online::OnlineClient::SessionChanged, this, [this] {
        // A new avatar or name changes nothing here.
        if (online.Client().PlayerId() == signedInId) {
            return;
        }
        signedInId = online.Client().PlayerId();
        // A new sign-in starts on the player's own games; a sign-out leaves nothing to list.
        showingOpen = false;
        errorKey.clear();
        fetchedOnce = false;
        Clear();
        refresh();
    });
    refresh();
}

OnlineGameListsPage::~OnlineGameListsPage() = default;

OnlineGameListsPage* OnlineGameListsPage::Current() {
    return current.data();
}

void OnlineGameListsPage::refresh() {
    if (!online.Client().HasAuthenticatedPlayer() || !menu) {
        polling.Stop();
        loading = false;
        emit changed();
        return;
    }
    // A request made while a fetch is under way runs once that fetch ends: several requests meanwhile
    // make one more fetch, never none.
    fetchAgain = true;
    if (!polling.IsRunning()) {
        polling = Platform::ScopedRoutine(menu->Runtime().GetScheduler().Start(this, Poll()));
    }
}

// Only `this` and plain numbers are captured inside the routine: its frame keeps no objects with
// destructors across a wait.
Platform::Routine OnlineGameListsPage::Poll() {
    const Platform::Clock* clock = &menu->Runtime().GetClock();
    while (online.Client().HasAuthenticatedPlayer()) {
        // A fetch under way, this page's or another screen's, ends first: starting one now would
        // abandon it, and its answer with it.
        co_await Platform::Until([this] { return !online.Lobby().IsFetching(); });
        if (!online.Client().HasAuthenticatedPlayer()) {
            break;
        }
        fetchAgain = false;
        StartFetch();
        co_await Platform::Until([this] { return fetchEnded || !online.Lobby().IsFetching(); });
        if (!fetchEnded) {
            // Another screen started a fetch over this one: this page asks again for itself.
            fetchAgain = true;
        }
        const double next = clock->Time() + kPollSeconds;
        co_await Platform::Until([this, clock, next] { return fetchAgain || clock->Time() >= next; });
    }
}

void OnlineGameListsPage::StartFetch() {
    fetchEnded = false;
    const int round = ++fetchRound;
    QPointer<OnlineGameListsPage> self(this);
    online.Lobby().FetchData(
        [self, round] {
            if (self && round == self->fetchRound) {
                self->fetchEnded = true;
                self->Fetched();
            }
        },
        [self, round] {
            if (self && round == self->fetchRound) {
                self->fetchEnded = true;
            }
        });
}

void OnlineGameListsPage::Fetched() {
    fetchedOnce = true;
    errorKey.clear();
    Rebuild();
}

void OnlineGameListsPage::switchTab(bool open) {
    showingOpen = open;
    Clear();
    if (fetchedOnce) {
        Rebuild();
    }
    refresh();
}

void OnlineGameListsPage::Clear() {
    view = {};
    rows.clear();
    loading = online.Client().HasAuthenticatedPlayer();
    emit rowsChanged();
    emit changed();
}

void OnlineGameListsPage::Rebuild() {
    view = BuildGameList(LobbyLists::From(online.Lobby()), online.Client().PlayerId(), showingOpen);
    loading = false;
    QVariantList fresh;
    QString header;
    int index = 0;
    for (const OnlineGameInfo& item : view.items) {
        if (const QString key = HeaderOf(item.gameState); !key.isEmpty() && key != header) {
            header = key;
            fresh.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("header")},
                                     {QStringLiteral("key"), key}});
        }
        QVariantMap row = menu ? OnlineGameSlot::Row(item, menu->Atlas()) : QVariantMap{};
        row.insert(QStringLiteral("kind"), QStringLiteral("game"));
        row.insert(QStringLiteral("index"), index++);
        fresh.append(row);
    }
    if (view.noGames && !view.items.empty()) {
        // Finished games alone: the note that nothing is in play follows them.
        fresh.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("note")},
                                 {QStringLiteral("key"), QStringLiteral("ONLINE_NO_GAMES_MY")}});
    }
    // A poll that brings nothing new leaves the list as it is, scrolled where the player left it.
    if (fresh != rows) {
        rows = std::move(fresh);
        emit rowsChanged();
    }
    emit changed();
}

void OnlineGameListsPage::OpenDetails(const Rules::GameInstance& record) {
    if (!menu) {
        return;
    }
    // The details read their challenge by this record's id.
    Match::DataManager::Instance()->SetCurrentGame(record);
    menu->GoTo(GameDetailsOnline::kOverlay);
}

void OnlineGameListsPage::open(int index) {
    if (index < 0 || index >= static_cast<int>(view.items.size())) {
        return;
    }
    OpenDetails(view.items[static_cast<std::size_t>(index)].instance);
}

void OnlineGameListsPage::openInvitation() {
    const LobbyLists lists = LobbyLists::From(online.Lobby());
    if (const auto* game = lists.Find(view.firstInvitation)) {
        if (auto record = GameRecordFor(*game, online.Client().PlayerId(), SeatNames::OpenSeat)) {
            OpenDetails(*record);
        }
    }
}

}  // namespace Tav::Lobby
