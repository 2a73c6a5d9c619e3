/*
 * Shows one online challenge and carries out what the player may do with it. A challenge from the
 * lobby's lists or from the server goes through Show and Refresh into BuildDetails, and the
 * property getters read only the resulting view. The actions send a request through OnlineAccess
 * or its client, with busy set from the request to its answer so that a second action cannot
 * start. Answers can arrive after the page is gone, so their callbacks hold it by QPointer and
 * check it first.
 */
#include "lobby/GameDetailsOnline.h"

#include "lobby/OnlineAccess.h"
#include "lobby/OnlineGameListsPage.h"
#include "match/DataManager.h"
#include "menus/MenuLogic.h"
#include "menus/SettingChoices.h"
#include "online/LobbyGamesService.h"
#include "online/OnlineClient.h"
#include "online/WireNames.h"
#include "rules/Powers.h"
#include "widgets/Atlases.h"
#include "widgets/GameRow.h"

namespace Tav::Lobby {

using Online::AsyncGamePlayer;
using Online::AsyncGameState;

// Walks the seats once, gathering flags, then picks a single action from them. With three seats,
// the player's own taken, one taken by a friend and one still INVITED, seated and awaited are both
// true: the action is Play, but disabled until the invitation is settled.
std::optional<DetailsView> BuildDetails(const Online::AsynchGame& game, const std::string& myId) {
    auto record = GameRecordFor(game, myId, SeatNames::OpenSeat);
    if (!record) {
        return std::nullopt;
    }
    DetailsView view;
    bool invited = false;
    bool seated = false;
    bool awaited = false;
    bool openSeat = false;
    const auto& scores = game.data.metaScores;
    for (std::size_t seat = 0; seat < record->playerInstanceList.size(); ++seat) {
        const auto& entry = record->playerInstanceList[seat];
        // One index reads both lists, so the record must keep the challenge's seat order and have
        // no more seats than expectedPlayers.
        const AsyncGamePlayer& player = game.expectedPlayers[seat];
        DetailsSeat shown;
        shown.name = entry.playerName;
        shown.avatar = entry.avatarIndex;
        shown.me = entry.playerType == Rules::PlayerType::Human;
        shown.nameKey = player.state == AsyncGamePlayer::State::OPEN || player.PlayedByComputer();
        shown.invited = player.state == AsyncGamePlayer::State::INVITED;
        shown.open = player.state == AsyncGamePlayer::State::OPEN;
        const bool playing = !shown.invited && player.state != AsyncGamePlayer::State::OPEN;
        // The score stays 0 for an invited or open seat, and also when the challenge has no scores
        // or fewer scores than seats.
        if (playing && scores && seat < scores->size()) {
            shown.score = (*scores)[seat];
        }
        awaited = awaited || shown.invited || player.state == AsyncGamePlayer::State::OPEN;
        openSeat = openSeat || player.state == AsyncGamePlayer::State::OPEN;
        // A player who DECLINED counts as neither invited nor seated, so Join is offered if a seat
        // is open and nothing otherwise.
        if (shown.me) {
            invited = invited || shown.invited;
            seated = seated || (!shown.invited && player.state != AsyncGamePlayer::State::DECLINED);
        }
        view.seats.push_back(std::move(shown));
    }
    // The order matters: an invited player gets Accept even when another seat is open, and a
    // seated player is never offered Join.
    if (invited) {
        view.action = DetailsAction::Accept;
        view.actionEnabled = true;
    } else if (seated) {
        view.action = DetailsAction::Play;
        view.actionEnabled = !awaited;
    } else if (openSeat) {
        view.action = DetailsAction::Join;
        view.actionEnabled = true;
    }
    view.canWithdraw = seated && game.state == AsyncGameState::RUNNING;
    // Moved only now, because the loop above reads the seats through references into the record.
    view.record = std::move(*record);
    return view;
}

namespace {

// A game the server handed back after a join: which of the player's lists it now belongs to.
AsyncGameState StateAfterJoining(const Online::AsynchGame& game) {
    if (game.backendState == Wire::StateRunning) {
        return AsyncGameState::RUNNING;
    }
    if (game.backendState == Wire::StateComplete) {
        return AsyncGameState::COMPLETE;
    }
    return game.includesInvites ? AsyncGameState::INVITE_OUT : AsyncGameState::WAITING;
}

}  // namespace

GameDetailsOnline::GameDetailsOnline(Menus::MenuLogic* menu_, OnlineAccess& online_, QObject* parent)
    : QObject(parent), menu(menu_), online(online_) {
    setObjectName(QStringLiteral("gameDetailsOnline"));
    if (const auto* data = Match::DataManager::Instance();
        data != nullptr && data->HasCurrentGame() && data->CurrentGame().isOnline) {
        challengeId = data->CurrentGame().savePath;
    }
    // A player joining or a game starting re-reads one list: show the game as it is now.
    connect(&online.Lobby(), &Online::LobbyGamesService::RefreshAvailable, this, [this] {
        // While a request runs, the list's copy is ignored, so it cannot replace the game halfway
        // through an accept or join.
        if (!busy) {
            FromLobby();
        }
    });
    FromLobby();
}

void GameDetailsOnline::FromLobby() {
    const LobbyLists lists = LobbyLists::From(online.Lobby());
    // A game that is in none of the lists any more stays on show as last known. Refresh runs only
    // if there was never one, to publish the empty view.
    if (const auto* found = lists.Find(challengeId)) {
        Show(*found);
    } else if (!game) {
        Refresh();
    }
}

void GameDetailsOnline::Show(const Online::AsynchGame& shown) {
    challengeId = shown.id;
    game = shown;
    Refresh();
}

void GameDetailsOnline::Refresh() {
    // Without a game, or with one whose configuration does not read, the view is empty and the
    // getters fall back to their defaults.
    view = game ? BuildDetails(*game, online.Client().PlayerId()) : std::nullopt;
    if (view) {
        Menus::SettingChoices::RememberShown(view->record.config);
    }
    emit changed();
}

QVariantList GameDetailsOnline::Seats() const {
    QVariantList seats;
    // The pictures come from the menu's atlas, so without the menu there are no seats to give,
    // even when a view exists.
    if (!view || !menu) {
        return seats;
    }
    int index = 0;
    for (const DetailsSeat& seat : view->seats) {
        seats.append(QVariantMap{
            {QStringLiteral("name"), QString::fromStdString(seat.name)},
            {QStringLiteral("nameKey"), seat.nameKey},
            {QStringLiteral("invited"), seat.invited},
            {QStringLiteral("score"), seat.score},
            {QStringLiteral("me"), seat.me},
            {QStringLiteral("avatar"),
             Menus::ArtUrl(seat.open ? QString::fromLatin1(Widgets::kOpenSeatPicture)
                                     : Widgets::GetPlayerAvatar(menu->Atlas(), seat.avatar, index, true,
                                                                false, seat.avatar >= 0))},
        });
        ++index;
    }
    return seats;
}

QString GameDetailsOnline::CastlePicture() const {
    return view && menu ? Menus::ArtUrl(menu->Atlas().menu.GetCastleSprite(LayoutId(), false)) : QString();
}
QString GameDetailsOnline::DragonPicture() const {
    return view && menu ? Menus::ArtUrl(menu->Atlas().menu.GetDragonChoiceSprite(
                              static_cast<Rules::DragonType>(view->record.config.availableDragons)))
                        : QString();
}
QString GameDetailsOnline::SpiritPicture() const {
    return view && menu ? Menus::ArtUrl(menu->Atlas().menu.GetSpiritChoiceSprite(
                              static_cast<Rules::SpiritType>(view->record.config.availableSpirit)))
                        : QString();
}
QString GameDetailsOnline::PlayerCountPicture() const {
    return view && menu
               ? Menus::ArtUrl(menu->Atlas().menu.GetPlayerCountSprite(view->record.config.playerCount))
               : QString();
}
int GameDetailsOnline::DragonIndex() const {
    return view ? Rules::SpiritEnumExt::IndexOfFlag(view->record.config.availableDragons) : 0;
}
int GameDetailsOnline::SpiritIndex() const {
    return view ? Rules::SpiritEnumExt::IndexOfFlag(view->record.config.availableSpirit) : 0;
}

QString GameDetailsOnline::ActionKey() const {
    switch (view ? view->action : DetailsAction::None) {
        case DetailsAction::Accept:
            return QStringLiteral("ONLINE_INVITATION_BTN_ACCEPT");
        case DetailsAction::Join:
            return QStringLiteral("ONLINE_OPENGAME_BTN_JOIN");
        case DetailsAction::Play:
            return QStringLiteral("GAMEDETAIL_BTN_PLAY");
        case DetailsAction::None:
            break;
    }
    // Reached both when no action is on offer and when there is no view at all.
    return QStringLiteral("ONLINE_DETAILS_FULL");
}

void GameDetailsOnline::SetBusy(bool value) {
    busy = value;
    // ActionEnabled and CanWithdraw depend on busy as well, so this signal also updates the
    // buttons bound to them.
    emit changed();
}

void GameDetailsOnline::act() {
    // Checked here as well as in the property, since a second tap can arrive before the page has
    // redrawn; it finds busy set and does nothing.
    if (!view || !view->actionEnabled || busy) {
        return;
    }
    switch (view->action) {
        case DetailsAction::Accept:
            return Accept(true);
        case DetailsAction::Join:
            return Accept(false);
        case DetailsAction::Play:
            return Play();
        case DetailsAction::None:
            break;
    }
}

// Accepting an invitation and joining an open seat are one request; the answer carries no
// names, so the page then reads the whole game again.
void GameDetailsOnline::Accept(bool invited) {
    SetBusy(true);
    QPointer<GameDetailsOnline> self(this);
    // A copy, so that the second request asks for the same game as the first.
    const std::string id = challengeId;
    auto answered = [self, id, invited](std::optional<Online::AsynchGame>, Online::MaybeError error) {
        if (!self) {
            return;
        }
        if (error) {
            self->SetBusy(false);
            // The seat went to someone else, or the game is gone: the lobby shows what is left.
            if (!invited || error->type == Online::ErrorCode::JOIN_FAILED) {
                return self->ShowError(*error, [self] {
                    if (self) {
                        self->BackToLobby();
                    }
                });
            }
            // Any other failed accept leaves the view as it was, so the player can try Accept
            // again from here.
            return self->ShowError(*error);
        }
        // Busy stays set through this second request; only its answer releases the page.
        self->online.Client().GetChallenge(
            id, [self](std::optional<Online::AsynchGame> fresh, Online::MaybeError e) {
                if (!self) {
                    return;
                }
                self->SetBusy(false);
                if (fresh) {
                    // Set before Show, because BuildDetails reads state for canWithdraw: a backend
                    // state of StateRunning becomes RUNNING, and a seated player may then
                    // withdraw.
                    fresh->state = StateAfterJoining(*fresh);
                    self->Show(*fresh);
                } else if (e) {
                    self->ShowError(*e);
                }
                // Done even if reading the game failed, because the accept or join itself went
                // through and the lists have changed.
                if (auto* lists = OnlineGameListsPage::Current()) {
                    lists->refresh();
                }
            });
    };
    if (invited) {
        online.Client().AcceptInvite(id, std::move(answered));
    } else {
        online.Client().JoinChallenge(id, std::move(answered));
    }
}

void GameDetailsOnline::Play() {
    SetBusy(true);
    QPointer<GameDetailsOnline> self(this);
    online.OpenGame(challengeId, [self](Online::MaybeError error) {
        if (!self) {
            return;  // the match scene is on its way
        }
        self->SetBusy(false);
        if (error) {
            self->ShowError(*error);
        }
    });
}

void GameDetailsOnline::withdraw() {
    // CanWithdraw is false while busy, so the question does not open during another request.
    if (!CanWithdraw() || !menu) {
        return;
    }
    Menus::PopupSetup setup;
    setup.title = QStringLiteral("POPUP_DELETEGAME_TITLE");
    setup.description = QStringLiteral("POPUP_DELETEGAME_CONTENT");
    setup.confirm = QStringLiteral("POPUP_DELETEGAME_BTN");
    setup.cancel = QStringLiteral("POPUP_BTN_CANCEL");
    QPointer<GameDetailsOnline> self(this);
    menu->OpenPopup(
        Menus::MenuLogic::kPopupTemplate, setup,
        [self] {
            // The question goes first, so that an error is never hidden behind it.
            if (self && self->menu) {
                self->menu->ClosePopup();
                self->SendWithdraw();
            }
        },
        [self] {
            if (self && self->menu) {
                self->menu->ClosePopup();
            }
        },
        true);
}

void GameDetailsOnline::SendWithdraw() {
    SetBusy(true);
    QPointer<GameDetailsOnline> self(this);
    online.Client().WithdrawChallenge(challengeId, [self](Online::MaybeError error) {
        if (!self) {
            return;
        }
        self->SetBusy(false);
        if (error) {
            // The player may not know whether the game was left: the lists say how it stands.
            if (auto* lists = OnlineGameListsPage::Current()) {
                lists->refresh();
            }
            return self->ShowError(*error);
        }
        self->BackToLobby();
    });
}

// If the menu is gone, no pop-up opens and `after` does not run.
void GameDetailsOnline::ShowError(Online::OnlineError error, std::function<void()> after) {
    if (!menu) {
        return;
    }
    Menus::PopupSetup setup;
    setup.title = QStringLiteral("POPUP_ERROR_TITLE");
    // The pop-up reads an error's name as the key of its text.
    setup.description = QString::fromUtf8(Online::ErrorName(error.type).data(),
                                          static_cast<qsizetype>(Online::ErrorName(error.type).size()));
    setup.confirm = QStringLiteral("POPUP_BTN_CONFIRM");
    QPointer<Menus::MenuLogic> logic(menu);
    // Confirming and dismissing share this handler, so `after` follows either one. It holds the
    // menu rather than the page, so the notice can still be closed once the page is gone; `after`
    // therefore has to check for the page itself. The pop-up closes first, so a page change made
    // in `after` does not happen beneath it.
    const Menus::PopupEvent dismissed = [logic, after] {
        if (logic) {
            logic->ClosePopup();
        }
        if (after) {
            after();
        }
    };
    menu->OpenPopup(Menus::MenuLogic::kPopupTemplate, setup, dismissed, dismissed, true);
}

void GameDetailsOnline::BackToLobby() {
    // The lists page may not exist, in which case only the menu changes page.
    if (auto* lists = OnlineGameListsPage::Current()) {
        lists->switchTab(false);  // polls at once
    }
    if (menu) {
        menu->GoTo(kLobbyPage);
    }
}

// Unlike BackToLobby, this leaves the lists' tab as it is and asks for no poll. A request already
// sent is not cancelled here.
void GameDetailsOnline::close() {
    if (menu) {
        menu->GoTo(kLobbyPage);
    }
}

}  // namespace Tav::Lobby
