/*
 * Lets the player pick an online avatar, with the preferences as the only store of the choice. A
 * pick is saved first, then shown in the lobby, then sent to the server, so the screen never waits
 * for the reply.
 */
#include "lobby/OnlineAvatarPicker.h"

#include <QPointer>

#include "lobby/OnlineAccess.h"
#include "lobby/OnlineLobby.h"
#include "match/DataManager.h"
#include "menus/MenuLogic.h"
#include "online/OnlineClient.h"
#include "widgets/Atlases.h"

namespace Tav::Lobby {

OnlineAvatarPicker::OnlineAvatarPicker(Menus::MenuLogic& menu_, OnlineAccess& access_, QObject* parent)
    : QObject(parent), menu(menu_), access(access_), under(menu_.LastPageIdentifier()) {
    setObjectName(QStringLiteral("onlineAvatarPicker"));
    // Opens on the page with the current choice: with fifteen a page, avatar 17 gives 17 / 15 =
    // page 1.
    currentPage = Selected() / kPageSize;
}

int OnlineAvatarPicker::Selected() const {
    const int stored = Match::DataManager::Instance()->GameSetup().LastAvatarOnline();
    // A stored value outside the known avatars reads as 0, which keeps the starting page in range.
    return stored >= 0 && stored < OnlineLobby::kAvatarCount ? stored : 0;
}

QVariantList OnlineAvatarPicker::Avatars() const {
    QVariantList pictures;
    // Returns the pictures of both pages; currentPage does not filter them here.
    for (int index = 0; index < OnlineLobby::kAvatarCount; ++index) {
        pictures.append(Menus::ArtUrl(Widgets::GetPlayerAvatar(menu.Atlas(), index, 0, true, false, true)));
    }
    return pictures;
}

QString OnlineAvatarPicker::PageLabel() const {
    return QStringLiteral("%1/%2").arg(currentPage + 1).arg(kPageCount);
}

void OnlineAvatarPicker::nextPage() {
    currentPage = (currentPage + 1) % kPageCount;
    emit changed();
}

void OnlineAvatarPicker::previousPage() {
    // Adding kPageCount keeps the remainder from going negative: from page 0, (0 + 2 - 1) % 2 = 1.
    currentPage = (currentPage + kPageCount - 1) % kPageCount;
    emit changed();
}

void OnlineAvatarPicker::choose(int index) {
    // Picking the current avatar again sends nothing.
    if (index < 0 || index >= OnlineLobby::kAvatarCount || index == Selected()) {
        return;
    }
    Match::DataManager::Instance()->GameSetup().SetLastAvatarOnline(index);
    if (OnlineLobby* lobby = OnlineLobby::Instance()) {
        lobby->ChangeAvatar(index);
    }
    emit changed();
    // The reply captures nothing and looks the lobby up afresh, so it works even after the picker
    // has closed.
    access.Client().UpdateAvatarCode(QString::number(index), [](Online::MaybeError failure) {
        if (OnlineLobby* lobby = OnlineLobby::Instance(); failure && lobby) {
            lobby->ShowErrorPopup(*failure);
        }
    });
}

void OnlineAvatarPicker::close() {
    // Falls back to the lobby when no earlier page is known or the picker itself was the last
    // page, which would otherwise lead back to itself.
    const QString back = under.isEmpty() || under == QLatin1String(kPageId)
                             ? QString::fromLatin1(OnlineLobby::kPageId)
                             : QLatin1Char('#') + under;
    menu.CloseOverlay(QString::fromLatin1(kPageId), back);
}

}  // namespace Tav::Lobby
