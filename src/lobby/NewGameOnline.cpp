/*
 * Builds an online game step by step and sends it to the server as one request. Seats live in
 * three lists with the same index (kinds, player ids and the game's player instances), and the
 * configured player count must equal their length, so each seat change updates all of them before
 * it emits changed. Invited friends are also kept in a fourth list, which supplies the ids for the
 * request. Creating draws the starting seat, stores the game, sends it and waits for the reply;
 * success leads to the lobby, failure leaves the page open for another try.
 */
#include "lobby/NewGameOnline.h"

#include <QLoggingCategory>
#include <algorithm>

#include "lobby/FriendList.h"
#include "lobby/FriendListPopups.h"
#include "lobby/OnlineGameListsPage.h"
#include "match/DataManager.h"
#include "menus/MenuLogic.h"
#include "online/FriendsService.h"
#include "online/WireNames.h"
#include "rules/TavRules.h"
#include "services/localization/LocalizationManager.h"
#include "widgets/Atlases.h"

namespace Tav::Lobby {

namespace {
Q_LOGGING_CATEGORY(LogNewGameOnline, "tav.lobby.newgame")

using Rules::PlayerType;

// Returns a reference, so the setters called through it change the shared preferences and not a
// copy.
Match::GamePrefs& Prefs() {
    return Match::DataManager::Instance()->GameSetup();
}

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 1440;
// Seven days: 7 * 1440 minutes. It has to be one of the values in kTimerCycle.
constexpr int kDefaultTimer = 10080;

bool InCycle(int minutes) {
    return std::find(NewGameOnline::kTimerCycle.begin(), NewGameOnline::kTimerCycle.end(), minutes) !=
           NewGameOnline::kTimerCycle.end();
}
}  // namespace

NewGameOnline::NewGameOnline(Menus::MenuLogic* menu_, Online::OnlineClient& client_,
                             Online::FriendsService& friends, QObject* parent)
    : NewGame(menu_, parent), client(client_) {
    setObjectName(QStringLiteral("newGameOnline"));
    // Seat 0 is the host throughout this class; front() relies on the base class having put at
    // least one player in the list.
    Rules::PlayerInstance& host = game.playerInstanceList.front();
    const auto& session = client.CurrentSession();
    host.playerName = session ? session->displayName : std::string();
    // A negative stored avatar becomes 0, so the index is usable as a picture number.
    host.avatarIndex = std::max(0, Prefs().LastAvatarOnline());
    // kinds already starts with Host from its initializer, so this push brings the ids to the same
    // length of one.
    seatIds.push_back(client.PlayerId());
    game.isRanked = Prefs().LastRankedSetting();
    const int stored = Prefs().LastTimerSetting();
    // A stored value outside the cycle, such as 45, is replaced by the default of 10080.
    game.timer = InCycle(stored) ? stored : kDefaultTimer;
    Match::DataManager::Instance()->SetCurrentGame(game);

    friendList = new FriendList(menu, client, friends, FriendList::Mode::Invite, this);
    QPointer<NewGameOnline> self(this);
    // The friend list asks the first hook who is already seated and hands a chosen friend to the
    // second. Both go through a guarded pointer and do nothing once this page is gone.
    friendList->SetInviteHooks({[self](const std::string& id) { return self && self->IsSeated(id); },
                                [self](const Online::Friend& player) {
                                    if (self) {
                                        self->AddFriendToGame(player);
                                    }
                                }});
}

NewGameOnline::~NewGameOnline() = default;

int NewGameOnline::NextTimer(int minutes) {
    const auto at = std::find(kTimerCycle.begin(), kTimerCycle.end(), minutes);
    // The last value wraps round: 60 leads to 120, 20160 leads back to 30, and so does an unknown
    // 45.
    if (at == kTimerCycle.end() || at + 1 == kTimerCycle.end()) {
        return kTimerCycle.front();
    }
    return *(at + 1);
}

QString NewGameOnline::TimerTextOf(int minutes) {
    const auto* texts = Services::LocalizationManager::Instance();
    // Whole days are used only from three days up: 4320 reads as 3 days, while 1440 falls through
    // and reads as 24 hours.
    if (minutes >= kMinutesPerDay * 3 && minutes % kMinutesPerDay == 0) {
        return texts->Format(QStringLiteral("TURN_TIMER_DAYS"), {QString::number(minutes / kMinutesPerDay)});
    }
    // Strictly more than an hour, so 60 is shown as 60 minutes and 120 as 2 hours.
    if (minutes > kMinutesPerHour && minutes % kMinutesPerHour == 0) {
        return texts->Format(QStringLiteral("TURN_TIMER_HOURS"),
                             {QString::number(minutes / kMinutesPerHour)});
    }
    return texts->Format(QStringLiteral("TURN_TIMER_MINUTES"), {QString::number(minutes)});
}

QObject* NewGameOnline::FriendListObject() const {
    return friendList.data();
}

bool NewGameOnline::HasKind(SeatKind kind) const {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool NewGameOnline::IsSeated(const std::string& playerId) const {
    // Open seats are stored with an empty id, so an empty id must never count as seated.
    return !playerId.empty() && std::find(seatIds.begin(), seatIds.end(), playerId) != seatIds.end();
}

QVariantList NewGameOnline::OnlineSeats() const {
    QVariantList seats;
    const auto* texts = Services::LocalizationManager::Instance();
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        // Relies on the shared index: the player list needs at least as many entries as kinds.
        const Rules::PlayerInstance& seat = game.playerInstanceList[index];
        const SeatKind kind = kinds[index];
        QString avatar;
        if (menu) {
            avatar = Menus::ArtUrl(Widgets::GetPlayerAvatar(
                menu->Atlas(), kind == SeatKind::Open ? 0 : seat.avatarIndex, 0, true, false, true));
        }
        seats.append(QVariantMap{
            {QStringLiteral("name"), kind == SeatKind::Open
                                         ? texts->Text(QStringLiteral("ONLINE_OPEN_FREESLOT"))
                                         : QString::fromStdString(seat.playerName)},
            {QStringLiteral("kind"), kind == SeatKind::Host   ? QStringLiteral("host")
                                     : kind == SeatKind::Open ? QStringLiteral("open")
                                                              : QStringLiteral("invited")},
            {QStringLiteral("removable"), index > 0},
            {QStringLiteral("avatar"), avatar},
        });
    }
    return seats;
}

void NewGameOnline::SetRanked(bool on) {
    game.isRanked = on;
    Prefs().SetLastRankedSetting(on);
    emit changed();
}

void NewGameOnline::addOpenSeat() {
    // Refused when the game can take no more seats or a friend has been invited, since open and
    // invited seats do not mix.
    if (!CanAddOpen()) {
        return;
    }
    ++game.config.playerCount;
    SetDefaultPlayerBoard();
    game.playerInstanceList.push_back({kOpenSeatName, PlayerType::Online, 0, 0});
    kinds.push_back(SeatKind::Open);
    // An open seat has no player, but the empty id keeps the list in step with kinds.
    seatIds.emplace_back();
    emit changed();
}

void NewGameOnline::showFriends(bool shown) {
    // Asking to show the list has no effect while inviting is not possible, for example once an
    // open seat exists.
    friendsShown = shown && CanInvite();
    if (friendsShown && friendList) {
        friendList->init();
        friendList->refresh();  // the held lists at once, without those seated meanwhile
    }
    emit changed();
}

void NewGameOnline::AddFriendToGame(const Online::Friend& player) {
    friendsShown = false;
    // Checked again at the moment of choosing, because the list may have been drawn before the
    // last seat change. The friend list closes either way.
    if (CanInvite() && !player.id.empty() && !IsSeated(player.id)) {
        ++game.config.playerCount;
        SetDefaultPlayerBoard();
        invites.push_back(player);
        game.playerInstanceList.push_back(
            {player.displayName, PlayerType::Online, FriendList::AvatarIndexOf(player.avatarCode), 0});
        kinds.push_back(SeatKind::Invited);
        seatIds.push_back(player.id);
    }
    emit changed();
}

void NewGameOnline::removeOnlineSeat(int index) {
    // Index 0 is the host; a negative index or one past the end from the view is ignored too.
    if (index <= 0 || index >= static_cast<int>(kinds.size())) {
        return;  // the host stays
    }
    const auto at = static_cast<std::size_t>(index);
    --game.config.playerCount;
    SetDefaultPlayerBoard();
    if (kinds[at] == SeatKind::Invited) {
        const std::string id = seatIds[at];
        // Invites do not include the host, so their positions differ from seat positions: seat 1
        // is the first invite. Matching by id avoids that offset.
        invites.erase(std::remove_if(invites.begin(), invites.end(),
                                     [&](const Online::Friend& invited) { return invited.id == id; }),
                      invites.end());
    }
    // The same index is erased from all three lists; leaving one out would give every later seat
    // the wrong kind, id or name.
    game.playerInstanceList.erase(game.playerInstanceList.begin() + index);
    kinds.erase(kinds.begin() + index);
    seatIds.erase(seatIds.begin() + index);
    emit changed();
}

void NewGameOnline::nextTimer() {
    game.timer = NextTimer(game.timer);
    Prefs().SetLastTimerSetting(game.timer);
    emit changed();
}

// Copies the starting seat as it stands in the configuration, so the value is the drawn one only
// after create has set it. The player count includes the host, and open seats reach the server
// only through that count.
Online::NewGameConfig NewGameOnline::RequestConfig() const {
    Online::NewGameConfig request;
    request.randomSeed = game.config.randomSeed;
    request.botCount = 0;
    request.playerCount = game.config.playerCount;
    request.startingPlayer = game.config.startingPlayer;
    request.maxWaitingTimeInMinutes = kMaxWaitingMinutes;
    request.maxPlayerGameTimeInMinutes = game.timer;
    request.linearTurnOrder = true;
    request.isRanked = game.isRanked;
    return request;
}

void NewGameOnline::create() {
    if (creating || !CanPlay()) {
        return;
    }
    // Runs before anything is sent or marked as creating, so a configuration the rules reject
    // leaves the page ready for changes.
    try {
        // Every device deals from this header, so the starting seat is fixed here, once.
        const Rules::TavRules rules(game.config);
        game.config.startingPlayer = rules.GetStartingPlayer(game.config.randomSeed);
    } catch (const std::exception& error) {
        qCWarning(LogNewGameOnline) << "cannot deal this configuration:" << error.what();
        if (menu) {
            ShowOnlineError(*menu, {Online::ErrorCode::INVALID_ENTRY});
        }
        return;
    }
    // Set before the request goes out; it blocks a second create until CreateDone clears it, so
    // one tap cannot make two games.
    creating = true;
    emit changed();
    game.isOnline = true;
    auto* data = Match::DataManager::Instance();
    data->SetCurrentGame(game);
    Online::DedicatedMetadata meta;
    // Written after the starting seat is fixed, as this text carries the configuration.
    // GameRecordFor reads the same entry when the lobby lists the game.
    meta.namedStringProperties[Wire::ConfigEntry] = Match::DataManager::ConfigAsString(game);
    // Holds invited friends only, and is therefore empty for a game with open seats.
    std::vector<std::string> ids;
    for (const Online::Friend& invited : invites) {
        ids.push_back(invited.id);
    }
    QPointer<NewGameOnline> self(this);
    client.CreateGame(RequestConfig(), ids, &meta,
                      [self](std::optional<Online::AsynchGame> made, Online::MaybeError error) {
                          if (self) {
                              self->CreateDone(made, error);
                          }
                      });
}

void NewGameOnline::CreateDone(const std::optional<Online::AsynchGame>& made, Online::MaybeError error) {
    creating = false;
    // A reply with neither an error nor a game also counts as a failure and is shown as
    // UNKNOWN_BACKEND.
    if (error || !made) {
        emit changed();
        // The page stays as it was, so the player may try again or change the game.
        if (menu) {
            ShowOnlineError(*menu, error.value_or(Online::OnlineError{Online::ErrorCode::UNKNOWN_BACKEND}));
        }
        return;
    }
    // The server's id becomes the save path, and the game is stored again so that the current game
    // carries it.
    game.savePath = made->id;
    Match::DataManager::Instance()->SetCurrentGame(game);
    const QString id = QString::fromStdString(made->id);
    // A local copy, because a slot on the signals below may destroy this page; after created is
    // emitted no member is read any more.
    QPointer<Menus::MenuLogic> menuRef = menu;
    emit changed();
    emit created(id);
    if (menuRef) {
        menuRef->GoTo(QString::fromLatin1(kOnlinePage));
    }
    // The new game is the player's own: their tab, fetched now rather than at the next poll.
    if (auto* lists = OnlineGameListsPage::Current()) {
        lists->switchTab(false);
    }
}

}  // namespace Tav::Lobby
