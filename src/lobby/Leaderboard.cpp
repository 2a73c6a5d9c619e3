/*
 * Drives the rating table page by pulling rows from a shared leaderboard service and turning them
 * into variant maps for the view. Opening or reloading first collects the ids of friends and
 * pending requests, then fetches the board, because each row's friend button is decided against
 * those ids. The service holds the entries, page index and own rank; this class keeps only the
 * known ids, the loading state and the messages. The getters are recomputed on each read, so a
 * change reaches the view only through the changed signal. Replies arrive later, so callbacks
 * check a guarded pointer before touching the page.
 */
#include "lobby/Leaderboard.h"

#include <QPointer>

#include "lobby/OnlineAccess.h"
#include "lobby/OnlineLobby.h"
#include "match/DataManager.h"
#include "menus/MenuLogic.h"
#include "online/FriendsService.h"
#include "online/LeaderboardService.h"
#include "online/OnlineClient.h"
#include "services/localization/LocalizationManager.h"
#include "widgets/Atlases.h"

namespace Tav::Lobby {

Leaderboard::Leaderboard(Menus::MenuLogic& menu_, OnlineAccess& access_, QObject* parent)
    : QObject(parent), menu(menu_), access(access_) {
    setObjectName(QStringLiteral("leaderboard"));
    Online::LeaderboardService& board = access.Leaderboard();
    // OwnPageIndex divides by the service's page size, so this call also decides which page counts
    // as the player's own.
    board.SetPageSize(kRowsPerPage);
    // The service outlives the screen: each opening starts on the player's own page.
    board.OpenAtOwnPage();
    // With this object as context, Qt drops the connection when the page is destroyed, although
    // the service lives on.
    connect(&board, &Online::LeaderboardService::FetchErrorOccurred, this,
            [this](Online::OnlineError failure) { Failed(failure); });
    FetchFriendsThenBoard();
}

// Friends first, so that no row offers a request to a friend; a failed friends fetch still lets
// the board load, with what was known before.
void Leaderboard::FetchFriendsThenBoard() {
    loading = true;
    emit changed();
    // The player may leave while a request is out; the QPointer then reads null and the late reply
    // is ignored.
    QPointer<Leaderboard> self(this);
    Online::FriendsService& friends = access.Friends();
    const auto collect = [self, &friends] {
        if (!self) {
            return;
        }
        // The set is rebuilt from the service's three lists, so ids that addFriend put in early
        // stay only if one of the lists holds them.
        self->knownIds.clear();
        for (const auto* list : {&friends.Friends(), &friends.ReceivedRequests(), &friends.SentRequests()}) {
            for (const Online::Friend& known : *list) {
                self->knownIds.insert(QString::fromStdString(known.id));
            }
        }
        self->FetchBoard();
    };
    friends.FetchData(collect, [self] {
        if (self) {
            self->FetchBoard();
        }
    });
}

void Leaderboard::FetchBoard() {
    QPointer<Leaderboard> self(this);
    // The failure callback is empty because errors come in through the FetchErrorOccurred
    // connection made in the constructor, which ends in Failed.
    access.Leaderboard().FetchData(
        [self] {
            if (self) {
                self->loading = false;
                self->fetched = true;
                self->error.clear();
                emit self->changed();
            }
        },
        [] {});
}

// Leaves fetched and the known ids alone, so a failed reload still shows the rows of the last good
// fetch.
void Leaderboard::Failed(const Online::OnlineError& failure) {
    loading = false;
    error = OnlineLobby::ErrorText(failure);
    emit changed();
}

void Leaderboard::reload() {
    error.clear();
    notice.clear();
    FetchFriendsThenBoard();
}

QVariantList Leaderboard::Rows() const {
    QVariantList rows;
    // fetched turns true at the first successful board fetch and is never reset, so rows are
    // withheld only before that and not during a reload.
    if (!fetched) {
        return rows;
    }
    const std::string me = access.Client().PlayerId();
    for (const Online::PlayerEntry& entry : access.Leaderboard().Entries()) {
        const QString id = QString::fromStdString(entry.id);
        // With no player id no row is marked as the player's own, even one whose id is empty too.
        const bool mine = !me.empty() && entry.id == me;
        rows.append(QVariantMap{
            {QStringLiteral("name"), QString::fromStdString(entry.displayName)},
            {QStringLiteral("elo"), entry.elo},
            {QStringLiteral("rank"), entry.rank},
            {QStringLiteral("mine"), mine},
            {QStringLiteral("canAddFriend"), !mine && !id.isEmpty() && !knownIds.contains(id)},
        });
    }
    return rows;
}

QVariantMap Leaderboard::OwnRow() const {
    const auto& session = access.Client().CurrentSession();
    const Online::EloInfo& info = access.Leaderboard().PlayerInfo();
    const int avatar = Match::DataManager::Instance()->GameSetup().LastAvatarOnline();
    int elo = info.elo;
    // A negative rating from the board service gives way to the one in the session; with no
    // session it stays negative.
    if (elo < 0 && session) {
        elo = session->elo;
    }
    return QVariantMap{
        {QStringLiteral("name"), session ? QString::fromStdString(session->displayName) : QString()},
        {QStringLiteral("elo"), elo},
        {QStringLiteral("rank"), fetched ? info.rank : -1},
        {QStringLiteral("avatar"),
         Menus::ArtUrl(Widgets::GetPlayerAvatar(menu.Atlas(), avatar, 0, true, false, true))},
    };
}

bool Leaderboard::Unranked() const {
    return fetched && access.Leaderboard().PlayerInfo().rank < 1;
}

bool Leaderboard::CanPrevious() const {
    return fetched && access.Leaderboard().PageIndex() > 0;
}

bool Leaderboard::CanNext() const {
    const Online::LeaderboardService& board = access.Leaderboard();
    // Page indexes start at zero: on the last of three pages the test is 2 < 2, so there is no
    // next page.
    return fetched && board.PageIndex() < board.PageCount() - 1;
}

int Leaderboard::OwnPageIndex() const {
    const int rank = access.Leaderboard().PlayerInfo().rank;
    // Ranks start at one: with nine rows a page, rank 9 gives 8 / 9 = page 0 and rank 10 gives 9 /
    // 9 = page 1. Without a rank the answer is -1, which CanOwnPage turns into false.
    return rank > 0 ? (rank - 1) / access.Leaderboard().PageSize() : -1;
}

bool Leaderboard::CanOwnPage() const {
    return fetched && OwnPageIndex() >= 0;
}

QString Leaderboard::PageLabel() const {
    const Online::LeaderboardService& board = access.Leaderboard();
    if (!fetched || board.PageCount() == 0) {
        return {};
    }
    return QStringLiteral("%1 / %2").arg(board.PageIndex() + 1).arg(board.PageCount());
}

void Leaderboard::ShowPage(int index) {
    error.clear();
    notice.clear();
    QPointer<Leaderboard> self(this);
    // The view is told at once when the service accepts the call, and again from the callback when
    // the page has arrived.
    if (access.Leaderboard().ShowPage(
            index,
            [self] {
                if (self) {
                    self->error.clear();
                    emit self->changed();
                }
            },
            [] {})) {
        emit changed();
    }
}

void Leaderboard::nextPage() {
    if (CanNext()) {
        ShowPage(access.Leaderboard().PageIndex() + 1);
    }
}

void Leaderboard::previousPage() {
    if (CanPrevious()) {
        ShowPage(access.Leaderboard().PageIndex() - 1);
    }
}

void Leaderboard::ownPage() {
    if (CanOwnPage()) {
        ShowPage(OwnPageIndex());
    }
}

// By id: a display name may be shared or changed, an id names one player.
void Leaderboard::addFriend(int row) {
    const auto& entries = access.Leaderboard().Entries();
    // The row number comes from the view and may be stale if the entries have changed since, so it
    // is checked against the current ones.
    if (row < 0 || row >= static_cast<int>(entries.size())) {
        return;
    }
    // A copy, not a reference: the reply needs the id and name later, when the service may already
    // hold another page.
    const Online::PlayerEntry entry = entries[static_cast<std::size_t>(row)];
    knownIds.insert(QString::fromStdString(entry.id));  // no second tap while it is out
    emit changed();
    QPointer<Leaderboard> self(this);
    access.Client().SendFriendshipRequest(entry.id, [self, entry](Online::MaybeError failure) {
        if (!self) {
            return;
        }
        if (failure) {
            // Undoes the early insert, so the button comes back and the player can ask again;
            // Failed then emits the change.
            self->knownIds.remove(QString::fromStdString(entry.id));
            self->Failed(*failure);
            return;
        }
        self->notice = Services::LocalizationManager::Instance()->Format(
            QStringLiteral("LEADERBOARD_REQUEST_SENT"), {QString::fromStdString(entry.displayName)});
        emit self->changed();
        // Runs after the notice is set; unlike reload, this path does not clear it, so the message
        // stays visible during the fetch.
        self->FetchFriendsThenBoard();
    });
}

void Leaderboard::close() {
    menu.GoTo(QString::fromLatin1(OnlineLobby::kPageId));
}

}  // namespace Tav::Lobby
