/*
 * Backs two menu pages, the list of saved local games and the details of one of them. Both reach
 * storage through Match::DataManager, whose current game carries the choice across: open() sets it
 * and the GameDetails constructor copies it. The list is read again when the menu comes back to
 * its page, so a deletion made from the details shows up there. On a first visit the tutorial
 * offer comes before the list.
 */
#include "menus/SavedGames.h"

#include <QPointer>
#include <algorithm>

#include "match/DataManager.h"
#include "menus/MenuLogic.h"
#include "menus/SettingChoices.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"
#include "rules/Powers.h"
#include "widgets/GameRow.h"

namespace Tav::Menus {

namespace {
constexpr char kListPage[] = "Offline";
constexpr char kNewGamePage[] = "NewGame";
constexpr char kDetailsOverlay[] = "#GameDetails";
}  // namespace

SavedGames::SavedGames(MenuLogic* menu_, QObject* parent) : QObject(parent), menu(menu_) {
    setObjectName(QStringLiteral("savedGames"));
    Platform::Preferences& store = menu->Runtime().GetPreferences();
    // A store without the key reads as 1, which counts as a first visit. The flag drops to 0
    // before the offer is answered, so quitting halfway does not bring it back.
    if (store.GetInt(kFirstTimeKey, 1) == 1) {
        store.SetInt(kFirstTimeKey, 0);
        OfferTutorial();
    } else {
        reload();
    }
    // Coming back from a game's details, the list may have lost that game.
    connect(menu, &MenuLogic::pageChanged, this, [this] {
        if (menu->LastPageIdentifier() == QLatin1String(kListPage)) {
            reload();
        }
    });
}

// A newcomer is asked once whether to learn first. However the note after a no is left (its
// button, the veil or the back key), the list comes up: the page is never left empty.
void SavedGames::OfferTutorial() {
    offering = true;
    PopupSetup offer;
    offer.title = QStringLiteral("POPUP_TUTORIAL_TITLE");
    offer.description = QStringLiteral("POPUP_TUTORIAL_CONTENT");
    offer.confirm = QStringLiteral("POPUP_BTN_CONFIRM");
    offer.cancel = QStringLiteral("POPUP_BTN_CANCEL");
    // The popup's callbacks may run after this object is gone; the QPointer is null by then, where
    // a captured this would dangle.
    QPointer<SavedGames> self(this);
    menu->OpenPopup(
        MenuLogic::kPopupTemplate, offer,
        [self] {
            if (self) {
                self->menu->StartTutorial();
            }
        },
        [self] {
            if (!self) {
                return;
            }
            // ClosePopup names no popup, so the offer has to go before the note is opened.
            self->menu->ClosePopup();
            PopupSetup note;
            note.title = QStringLiteral("POPUP_TUTORIAL_TITLE");
            note.description = QStringLiteral("POPUP_TUTORIAL_REJECTED_CONTENT");
            note.confirm = QStringLiteral("POPUP_BTN_CONFIRM");
            const PopupEvent done = [self] {
                if (self) {
                    self->menu->ClosePopup();
                    self->ShowList();
                }
            };
            self->menu->OpenPopup(MenuLogic::kPopupTemplate, note, done, done, true);
        },
        true);
    emit changed();
}

void SavedGames::ShowList() {
    // Cleared before reload(), whose changed signal then announces the rows and the end of the
    // offer together.
    offering = false;
    reload();
}

void SavedGames::reload() {
    games = Match::DataManager::Instance()->GetGameList();
    // Equal dates keep the order the data manager gave them, so rows do not swap places between
    // reloads.
    std::stable_sort(games.begin(), games.end(),
                     [](const auto& a, const auto& b) { return a.lastModDate > b.lastModDate; });
    emit changed();
}

QVariantList SavedGames::Rows() const {
    QVariantList rows;
    for (const Rules::GameInstance& game : games) {
        rows.append(Widgets::LocalGameRow(game, menu->Atlas()));
    }
    return rows;
}

void SavedGames::open(int row) {
    // Row numbers match positions in games as of the last reload. An empty list rejects every row,
    // since Count() is 0.
    if (row < 0 || row >= Count()) {
        return;
    }
    // Set before the page change, because GameDetails looks for the current game in its
    // constructor.
    Match::DataManager::Instance()->SetCurrentGame(games[static_cast<std::size_t>(row)]);
    menu->GoTo(kDetailsOverlay);
}

void SavedGames::newGame() {
    menu->GoTo(kNewGamePage);
}

GameDetails::GameDetails(MenuLogic* menu_, QObject* parent) : QObject(parent), menu(menu_) {
    setObjectName(QStringLiteral("gameDetails"));
    auto* data = Match::DataManager::Instance();
    // Without a current game the details keep a default-constructed one, and the stored picker
    // choices are left alone.
    if (!data->HasCurrentGame()) {
        return;
    }
    game = data->CurrentGame();
    SettingChoices::RememberShown(game.config);
}

QVariantList GameDetails::Seats() const {
    return Widgets::LocalSeatRows(game, menu->Atlas());
}
QString GameDetails::CastlePicture() const {
    return ArtUrl(menu->Atlas().menu.GetCastleSprite(LayoutId(), false));
}
QString GameDetails::DragonPicture() const {
    return ArtUrl(menu->Atlas().menu.GetDragonChoiceSprite(
        static_cast<Rules::DragonType>(game.config.availableDragons)));
}
QString GameDetails::SpiritPicture() const {
    return ArtUrl(menu->Atlas().menu.GetSpiritChoiceSprite(
        static_cast<Rules::SpiritType>(game.config.availableSpirit)));
}
QString GameDetails::PlayerCountPicture() const {
    return ArtUrl(menu->Atlas().menu.GetPlayerCountSprite(game.config.playerCount));
}
int GameDetails::DragonIndex() const {
    // The config stores the choice as a flag, which the pictures above take as it is; a list
    // position needs the flag's index. One helper serves dragons and spirits.
    return Rules::SpiritEnumExt::IndexOfFlag(game.config.availableDragons);
}
int GameDetails::SpiritIndex() const {
    return Rules::SpiritEnumExt::IndexOfFlag(game.config.availableSpirit);
}
void GameDetails::resume() {
    auto* data = Match::DataManager::Instance();
    // The mode lives in the shared data manager, so a value left by a tutorial would carry over
    // into this match.
    data->isTutorialMode = false;
    data->SetCurrentGame(game);
    menu->StartMatch();
}

void GameDetails::remove() {
    PopupSetup setup;
    setup.title = QStringLiteral("POPUP_DELETE_TITLE");
    setup.description = QStringLiteral("POPUP_DELETE_DESCR");
    setup.confirm = QStringLiteral("POPUP_BTN_DELETE");
    setup.cancel = QStringLiteral("POPUP_BTN_CANCEL");
    // The callbacks capture the menu and the path rather than this, so a confirmed deletion still
    // works when the details object is already gone.
    QPointer<MenuLogic> logic(menu);
    const QString path = QString::fromStdString(game.savePath);
    menu->OpenPopup(
        MenuLogic::kPopupTemplate, setup,
        [logic, path] {
            auto* data = Match::DataManager::Instance();
            data->DeleteGame(path);
            // Dropped along with the file, so that no later details page picks up the deleted
            // game. Both steps precede GoTo, since arriving at the list reads the saved games
            // again.
            data->ClearCurrentGame();
            if (logic) {
                logic->ClosePopup();
                logic->GoTo(kListPage);
            }
        },
        [logic] {
            if (logic) {
                logic->ClosePopup();
            }
        },
        true);
}

void GameDetails::close() {
    menu->GoTo(kListPage);
}

}  // namespace Tav::Menus
