/*
 * Shows a player's friends and open requests, or the friends who can be invited, as one flat list
 * of rows. The data lives in FriendsService: init asks it to fetch, refresh rebuilds the rows from
 * what it holds, and Rows turns them into maps for the view. A tap on a row either hands the
 * friend to the invite callback or opens a question, whose answer goes through Act to the client
 * and comes back in QuestionAnswered. A successful answer or a sent request ends in init, so the
 * rows follow the server rather than being edited here. Callbacks hold a QPointer to the page,
 * because an answer can arrive after it is gone.
 */
#include "lobby/FriendList.h"

#include <QVariantMap>

#include "lobby/FriendListPopups.h"
#include "lobby/OnlineAccess.h"
#include "lobby/OnlineLobby.h"
#include "lobby/ProfileAccount.h"
#include "menus/MenuLogic.h"
#include "online/AsyncGame.h"
#include "online/FriendsService.h"
#include "platform/Lifetime.h"
#include "services/localization/LocalizationManager.h"
#include "widgets/Atlases.h"

namespace Tav::Lobby {

namespace {
// Header keys go to the view untranslated as titleKey, unlike the notes, which Rows translates
// itself.
constexpr char kReceivedHeader[] = "FRIENDSLIST_HEADER_RECEIVED";
constexpr char kFriendsHeader[] = "FRIENDSLIST_HEADER_FRIENDS";
constexpr char kSentHeader[] = "FRIENDSLIST_HEADER_SENT";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
}  // namespace

FriendList::FriendList(Menus::MenuLogic* menu_, Online::OnlineClient& client_,
                       Online::FriendsService& friends_, Mode mode_, QObject* parent)
    : QObject(parent), menu(menu_), client(client_), friends(friends_), mode(mode_) {
    setObjectName(mode == Mode::Profile ? QStringLiteral("friendList") : QStringLiteral("inviteList"));
    // Lists fetched by anyone (the lobby's badge too) redraw this page; a failed fetch says why.
    connect(&friends, &Online::FriendsService::ListsChanged, this, [this] {
        // Set before refresh, which shows nothing while a first fetch is running and no list has
        // arrived.
        loaded = true;
        errorText.clear();
        refresh();
    });
    // Without a lobby there is no avatar to follow, and Avatar gives an empty string.
    if (OnlineLobby* lobby = OnlineLobby::Instance()) {
        connect(lobby, &OnlineLobby::avatarChanged, this, &FriendList::changed);
    }
    connect(&friends, &Online::FriendsService::FetchErrorOccurred, this, [this](Online::OnlineError error) {
        errorText = OnlineErrorText(error);
        loading = false;
        emit changed();
    });
}

FriendList::~FriendList() = default;

QString FriendList::Avatar() const {
    const OnlineLobby* lobby = OnlineLobby::Instance();
    return lobby != nullptr ? lobby->Avatar() : QString();
}

void FriendList::openAvatarPicker() {
    if (menu) {
        menu->GoTo(QStringLiteral("#OnlineAvatar"));
    }
}

// The list is made first because the account is built with a pointer to it.
FriendList* FriendList::MakeProfilePage(Menus::MenuLogic& menu, OnlineAccess& access) {
    auto* list = new FriendList(&menu, access.Client(), access.Friends(), Mode::Profile);
    list->SetAccount(new ProfileAccount(&menu, ProfileAccount::RequestsOf(access), list));
    return list;
}

void FriendList::SetAccount(ProfileAccount* account_) {
    account = account_;
}

QObject* FriendList::Account() const {
    return account.data();
}

// Empty while there is no session.
QString FriendList::PlayerName() const {
    const auto& session = client.CurrentSession();
    return session ? Q(session->displayName) : QString();
}

// A code that yields no chosen avatar falls back to index 0.
int FriendList::AvatarIndexOf(const std::string& avatarCode) {
    return Online::ChosenAvatar(avatarCode).value_or(0);
}

// A call during a running fetch is dropped, so at most one fetch started by this page is under
// way. The rows already shown stay until refresh replaces them.
void FriendList::init() {
    if (fetching) {
        return;
    }
    fetching = true;
    errorText.clear();
    emit changed();
    QPointer<FriendList> self(this);
    friends.FetchData(
        [self] {
            if (self) {
                // Both flags have to change before refresh, or its early return would leave the
                // page empty.
                self->fetching = false;
                self->loaded = true;
                self->refresh();
            }
        },
        [self] {
            if (!self) {
                return;
            }
            self->fetching = false;
            self->loading = false;
            // An error text already set since the fetch began, as FetchErrorOccurred does, is more
            // exact and is kept; the timeout text only fills the gap.
            if (self->errorText.isEmpty()) {
                self->errorText = OnlineErrorText({Online::ErrorCode::TIMEOUT});
            }
            emit self->changed();
        });
}

// Rebuilds the rows from the lists the service holds, without asking the server. Calling it again
// is harmless, since the rows are cleared first.
void FriendList::refresh() {
    rows.clear();
    if (fetching && !loaded) {
        emit changed();
        return;  // nothing has arrived yet: the first fetch is still on its way
    }
    loading = false;
    if (mode == Mode::Profile) {
        const auto section = [this](const char* header, const std::vector<Online::Friend>& entries,
                                    Status status) {
            for (std::size_t at = 0; at < entries.size(); ++at) {
                // The header goes in with the first entry, so an empty list leaves no header. Two
                // received requests, no friends and one sent request give five rows: a header, two
                // entries, a header, one entry.
                if (at == 0) {
                    rows.push_back({QString::fromLatin1(header), {}, status});
                }
                rows.push_back({{}, entries[at], status});
            }
        };
        section(kReceivedHeader, friends.ReceivedRequests(), Status::Pending);
        section(kFriendsHeader, friends.Friends(), Status::Active);
        section(kSentHeader, friends.SentRequests(), Status::Sent);
    } else {
        for (const Online::Friend& entry : friends.Friends()) {
            // A friend who already has a seat is left out; with no seated callback set, all
            // friends are listed.
            if (!invite.seated || !invite.seated(entry.id)) {
                rows.push_back({{}, entry, Status::Invite});
            }
        }
    }
    emit changed();
}

// An empty headerKey marks an entry, so headers are not counted: the five rows of the example in
// refresh count as 3.
int FriendList::CountEntries() const {
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const Row& row) { return row.headerKey.isEmpty(); }));
}

// Makes exactly one map per row, headers included and in the same order, because tapRow uses the
// view's index directly on rows.
QVariantList FriendList::Rows() const {
    QVariantList list;
    const auto* texts = Services::LocalizationManager::Instance();
    for (const Row& row : rows) {
        if (!row.headerKey.isEmpty()) {
            list.append(
                QVariantMap{{QStringLiteral("header"), true}, {QStringLiteral("titleKey"), row.headerKey}});
            continue;
        }
        const bool rated = row.status == Status::Invite || row.status == Status::Active;
        QString note;
        if (row.status == Status::Pending) {
            note = texts->Text(QStringLiteral("FRIENDSLIST_LABEL_RECEIVED"));
        } else if (row.status == Status::Sent) {
            note = texts->Text(QStringLiteral("FRIENDSLIST_LABEL_SENT"));
        } else if (rated) {
            // A negative rating means unranked; 0 is still a rating and shows as ELO 0.
            note = row.entry.elo >= 0 ? QStringLiteral("ELO %1").arg(row.entry.elo)
                                      : texts->Text(QStringLiteral("FRIENDSLIST_LABEL_UNRANKED"));
        }
        QString avatar;
        // The atlas comes from the menu, so without one the avatar stays empty.
        if (menu) {
            avatar = Menus::ArtUrl(Widgets::GetPlayerAvatar(
                menu->Atlas(), AvatarIndexOf(row.entry.avatarCode), 0, true, false, true));
        }
        list.append(QVariantMap{
            {QStringLiteral("header"), false},
            {QStringLiteral("id"), Q(row.entry.id)},
            {QStringLiteral("name"), Q(row.entry.displayName)},
            {QStringLiteral("avatar"), avatar},
            {QStringLiteral("note"), note},
            {QStringLiteral("status"), static_cast<int>(row.status)},
        });
    }
    return list;
}

// Ignores taps on headers and indexes outside the rows, which a view can still send just after the
// list has shrunk.
void FriendList::tapRow(int index) {
    if (index < 0 || index >= static_cast<int>(rows.size()) ||
        !rows[static_cast<std::size_t>(index)].headerKey.isEmpty()) {
        return;
    }
    // A copy, not a reference: the picked callback may lead to a refresh, which clears rows.
    const Row row = rows[static_cast<std::size_t>(index)];
    if (row.status == Status::Invite) {
        if (invite.picked) {
            invite.picked(row.entry);
        }
        return;
    }
    OpenQuestion(row.entry, row.status);
}

// One question at a time: while its popup view exists, further taps do nothing.
void FriendList::OpenQuestion(const Online::Friend& entry, Status status) {
    if (!menu || question) {
        return;
    }
    Menus::PopupSetup setup;
    setup.playerName = Q(entry.displayName);
    // Remove is the default and serves the Active case. An empty onCancel means that cancelling
    // sends nothing; only a received request sets it, since its cancel button declines.
    Action onConfirm = Action::Remove;
    std::optional<Action> onCancel;
    switch (status) {
        case Status::Pending:
            setup.title = QStringLiteral("FRIENDSLIST_BTN_ADD");
            setup.description = QStringLiteral("FRIENDSLIST_POPUP_ADD_DESCR");
            setup.confirm = QStringLiteral("FRIENDSLIST_POPUP_ADD_BTN_ACCEPT");
            setup.cancel = QStringLiteral("FRIENDSLIST_POPUP_ADD_BTN_DECLINE");
            onConfirm = Action::Accept;
            onCancel = Action::Decline;
            break;
        case Status::Active:
            setup.title = QStringLiteral("FRIENDSLIST_POPUP_REMOVE_TITLE");
            setup.description = QStringLiteral("FRIENDSLIST_POPUP_REMOVE_DESCR");
            setup.confirm = QStringLiteral("FRIENDSLIST_POPUP_REMOVE_BTN_REMOVE");
            setup.cancel = QStringLiteral("POPUP_BTN_CANCEL");
            break;
        case Status::Sent:
            setup.title = QStringLiteral("FRIENDSLIST_POPUP_UNSEND_TITLE");
            setup.description = QStringLiteral("FRIENDSLIST_POPUP_UNSEND_DESCR");
            setup.confirm = QStringLiteral("POPUP_BTN_CONFIRM");
            setup.cancel = QStringLiteral("POPUP_BTN_CANCEL");
            onConfirm = Action::Withdraw;
            break;
        // Invitations are answered in tapRow and have no question.
        case Status::Invite:
            return;
    }
    // The lambdas take their own copy of the entry, so the question stays tied to this friend even
    // if the rows are rebuilt while it is open.
    QPointer<FriendList> self(this);
    auto confirm = [self, onConfirm, entry] {
        if (self) {
            self->Act(onConfirm, entry);
        }
    };
    auto cancel = [self, onCancel, entry] {
        if (!self) {
            return;
        }
        if (onCancel) {
            // Declining is a request like any other, so the popup stays until the server has
            // answered.
            self->Act(*onCancel, entry);
        } else if (!self->acting) {
            // Left without acting: the lists may have moved on meanwhile.
            if (self->question) {
                Platform::Destroy(self->question.data());
            }
            self->init();
        }
    };
    if (Menus::GenericPopup* popup =
            menu->OpenPopup(Menus::MenuLogic::kPopupTemplate, setup, confirm, cancel, true)) {
        question = popup->View();
    }
}

// Sends the chosen action and leaves the popup open; each of the four requests reports to the same
// handler, which clears acting.
void FriendList::Act(Action action, const Online::Friend& entry) {
    if (acting) {
        return;  // one answer at a time: a second tap must not send the request twice
    }
    acting = true;
    QPointer<FriendList> self(this);
    auto done = [self](Online::MaybeError error) {
        if (self) {
            self->QuestionAnswered(error);
        }
    };
    switch (action) {
        case Action::Accept:
            client.AcceptFriendshipRequest(entry.id, done);
            break;
        case Action::Decline:
            client.DeclineFriendshipRequest(entry.id, done);
            break;
        case Action::Remove:
            client.RemoveFriend(entry.id, done);
            break;
        case Action::Withdraw:
            client.CancelFriendshipRequest(entry.id, done);
            break;
    }
}

void FriendList::QuestionAnswered(Online::MaybeError error) {
    // Cleared first, on failure too, or no further answer could be sent.
    acting = false;
    if (error) {
        // Said over the question, which stays for another try or a cancel.
        if (menu) {
            ShowOnlineError(*menu, *error);
        }
        return;
    }
    if (question) {
        // ClosePopup is used only when the question is the current popup, as it could otherwise
        // close a different one; in that case the question's view is destroyed directly.
        if (menu && menu->CurrentPopup() == question) {
            menu->ClosePopup();
        } else {
            Platform::Destroy(question.data());
        }
    }
    init();
}

// Opens the name popup once; while it exists, another call does nothing.
void FriendList::openAddFriend() {
    if (!menu || addFriend) {
        return;
    }
    Menus::PopupSetup setup;
    setup.title = QStringLiteral("FRIENDSLIST_ADD_TITLE");
    setup.description = QStringLiteral("FRIENDSLIST_ADD_DESCR");
    setup.confirm = QStringLiteral("FRIENDSLIST_BTN_SEND");
    setup.cancel = QStringLiteral("POPUP_BTN_CANCEL");
    QPointer<FriendList> self(this);
    addFriend = InputPopup::Open(
        *menu, kAddFriendPopup, setup,
        [self] {
            if (self) {
                self->SendFriendRequest();
            }
        },
        [self] {
            // Cancel is ignored while a request is running, so its answer still finds the popup to
            // report in.
            if (self && self->addFriend && !self->addFriend->IsBusy()) {
                self->addFriend->Close();
            }
        });
    if (addFriend) {
        addFriend->SetFeedback({});
        // The field starts without a name, so confirming waits for the first edit.
        addFriend->SetConfirmable(false);
        connect(addFriend, &InputPopup::edited, this, [this] {
            if (addFriend) {
                // Spaces alone do not count as a name. This also enables confirming again after a
                // refused name has been edited.
                addFriend->SetConfirmable(!addFriend->FieldText("inputField").trimmed().isEmpty());
            }
        });
    }
}

void FriendList::SendFriendRequest() {
    // Checked again here, so a repeated confirm cannot send a second request while one is running.
    if (!addFriend || addFriend->IsBusy()) {
        return;
    }
    const QString name = addFriend->FieldText("inputField").trimmed();
    if (name.isEmpty()) {
        return;
    }
    // Set before the request goes out, so that confirm and cancel are both held off until the
    // callback clears it.
    addFriend->SetBusy(true);
    addFriend->SetFeedback({});
    QPointer<FriendList> self(this);
    client.SendFriendshipRequestWithUserName(name, [self](Online::MaybeError error) {
        // Either the page or just the popup may be gone by now; both are needed to show the
        // result.
        if (!self || !self->addFriend) {
            return;
        }
        self->addFriend->SetBusy(false);
        if (error) {
            self->addFriend->SetFeedback(OnlineErrorText(*error));
            self->addFriend->SetConfirmable(false);  // until the name is edited
            return;
        }
        self->addFriend->Close();
        self->init();
    });
}

}  // namespace Tav::Lobby
