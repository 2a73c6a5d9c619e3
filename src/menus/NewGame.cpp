/*
 * Edits one Rules::GameInstance for the new-game page and hands it to the match on start. The
 * changing methods update the member game, some also write the matching preference, and they emit
 * changed so that bound properties are read again. Three things have to stay in step:
 * config.playerCount, the length of playerInstanceList, and occupiedSlots, which holds one slot
 * per human seat in seat order. A slot is the index under which a person's name and avatar are
 * stored, and it stays with that person when earlier seats are removed.
 */
#include "menus/NewGame.h"

#include <QDateTime>
#include <algorithm>

#include "match/DataManager.h"
#include "menus/MenuLogic.h"
#include "menus/SettingChoices.h"
#include "rules/Powers.h"
#include "rules/util/ListExt.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Menus {

namespace {
using Rules::PlayerType;

Match::GamePrefs& Prefs() {
    return Match::DataManager::Instance()->GameSetup();
}

// Returns a localization key, not a display name; Seats() translates it. A type other than medium
// or hard gets the easy key.
const char* ComputerName(PlayerType type) {
    switch (type) {
        case PlayerType::AI_MEDIUM:
            return "AI_NAME_MEDIUM";
        case PlayerType::AI_HARD:
            return "AI_NAME_HARD";
        default:
            return "AI_NAME_EASY";
    }
}
}  // namespace

// Opens with the host alone in seat 0, which matches the initial occupiedSlots of {0}, and fills
// the rest of the configuration from the stored choices.
NewGame::NewGame(MenuLogic* menu_, QObject* parent) : QObject(parent), menu(menu_) {
    setObjectName(QStringLiteral("newGame"));
    auto* data = Match::DataManager::Instance();
    data->saveList.clear();
    game.playerInstanceList.push_back(
        {Prefs().PlayerName(0).toStdString(), PlayerType::Human, Prefs().LastAvatar(0), 0});
    // The product needs 64 bits. The cast to unsigned below keeps its low 32 bits, so the value
    // passed on can be negative, and two pages opened one millisecond apart get values 10000
    // apart, modulo 2^32.
    const auto ticks = QDateTime::currentDateTime().toMSecsSinceEpoch() * 10000;
    game.config =
        Rules::TavRulesConfig::Make(static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks)), 1,
                                    Rules::TavRulesConfig::RandomStartingPlayer,
                                    Prefs().LastHintSetting() ? 1 : 0, SettingChoices::StoredLayout(),
                                    Rules::SpiritEnumExt::GetDragonFromIndex(SettingChoices::StoredDragon()),
                                    Rules::SpiritEnumExt::GetSpiritFromIndex(SettingChoices::StoredSpirit()));
    data->SetCurrentGame(game);
}

bool NewGame::IsAcceptableName(const QString& name) {
    static const QString kSeparators = QStringLiteral(",/$");
    if (name.trimmed().isEmpty()) {
        return false;
    }
    // Runs over the untrimmed name, so a tab at either end is refused although trimming would drop
    // it. " Anna " passes and setName() stores "Anna", while "Anna/Ben" is refused for its slash.
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) { return kSeparators.contains(c) || !c.isPrint(); });
}

// Builds one map per seat for the page. A human name is shown as typed; a computer's name is a key
// and goes through the text table, so a person who types a key's name still sees it unchanged.
QVariantList NewGame::Seats() const {
    QVariantList seats;
    const auto* texts = Services::LocalizationManager::Instance();
    // The bound is config.playerCount while the reads go to playerInstanceList, so both must have
    // been updated before changed is emitted.
    for (int index = 0; index < PlayerCount(); ++index) {
        const Rules::PlayerInstance& seat = game.playerInstanceList[static_cast<std::size_t>(index)];
        const bool human = seat.playerType == PlayerType::Human;
        const QString name = QString::fromStdString(seat.playerName);
        seats.append(QVariantMap{
            {QStringLiteral("name"), human ? name : texts->TextOrVerbatim(name)},
            {QStringLiteral("human"), human},
            {QStringLiteral("removable"), index > 0},
            {QStringLiteral("avatar"),
             ArtUrl(Widgets::GetPlayerAvatar(menu->Atlas(), seat.avatarIndex, human ? index : 0, true, true,
                                             false))},
        });
    }
    return seats;
}

// hintActive is an integer in the rules configuration, and Hints() counts only 1 as on.
void NewGame::SetHint(bool on) {
    Prefs().SetLastHintSetting(on);
    game.config.hintActive = on ? 1 : 0;
    emit changed();
}

// The configuration holds a flag rather than a list position, so the picker's index is derived
// from it on each read. chooseDragon() does the opposite conversion.
int NewGame::DragonIndex() const {
    return Rules::SpiritEnumExt::IndexOfFlag(game.config.availableDragons);
}
int NewGame::SpiritIndex() const {
    return Rules::SpiritEnumExt::IndexOfFlag(game.config.availableSpirit);
}

QString NewGame::CastlePicture() const {
    return ArtUrl(menu->Atlas().menu.GetCastleSprite(LayoutId(), false));
}
QString NewGame::DragonPicture() const {
    return ArtUrl(menu->Atlas().menu.GetDragonChoiceSprite(
        static_cast<Rules::DragonType>(game.config.availableDragons)));
}
QString NewGame::SpiritPicture() const {
    return ArtUrl(menu->Atlas().menu.GetSpiritChoiceSprite(
        static_cast<Rules::SpiritType>(game.config.availableSpirit)));
}
// The list depends on the seat count, which is why its property notifies through changed while the
// dragon and spirit lists are constant.
QVariantList NewGame::CastleChoices() const {
    QVariantList choices;
    const std::vector<int> layouts = SettingChoices::LayoutsFor(PlayerCount());
    const int rows = static_cast<int>(layouts.size());
    for (int layout : layouts) {
        // The map is built before it is appended, so choices.size() is still this row's own
        // zero-based position: 0 for the first castle, 1 for the second.
        choices.append(QVariantMap{
            {QStringLiteral("value"), layout},
            {QStringLiteral("scroll"), SettingChoices::PickerScroll(rows, static_cast<int>(choices.size()))},
            {QStringLiteral("nameKey"), QStringLiteral("CASTLE_%1").arg(layout)},
            {QStringLiteral("picture"), ArtUrl(menu->Atlas().menu.GetCastleSprite(layout, false))},
        });
    }
    return choices;
}

// A choice's value is its list position, which is what chooseDragon() expects back; the flag is
// looked up only to find the picture.
QVariantList NewGame::DragonChoices() const {
    QVariantList choices;
    for (int position = 0; position < kPowerCount; ++position) {
        choices.append(QVariantMap{
            {QStringLiteral("value"), position},
            {QStringLiteral("scroll"), SettingChoices::PickerScroll(kPowerCount, position)},
            {QStringLiteral("nameKey"), QStringLiteral("DRAGON_NAME_%1").arg(position)},
            {QStringLiteral("picture"),
             ArtUrl(menu->Atlas().menu.GetDragonChoiceSprite(
                 static_cast<Rules::DragonType>(Rules::SpiritEnumExt::GetDragonFromIndex(position))))},
        });
    }
    return choices;
}

QVariantList NewGame::SpiritChoices() const {
    QVariantList choices;
    for (int position = 0; position < kPowerCount; ++position) {
        choices.append(QVariantMap{
            {QStringLiteral("value"), position},
            {QStringLiteral("scroll"), SettingChoices::PickerScroll(kPowerCount, position)},
            {QStringLiteral("nameKey"), QStringLiteral("SPIRIT_NAME_%1").arg(position)},
            {QStringLiteral("picture"),
             ArtUrl(menu->Atlas().menu.GetSpiritChoiceSprite(
                 static_cast<Rules::SpiritType>(Rules::SpiritEnumExt::GetSpiritFromIndex(position))))},
        });
    }
    return choices;
}

QString NewGame::PlayerCountPicture() const {
    return ArtUrl(menu->Atlas().menu.GetPlayerCountSprite(PlayerCount()));
}

// Reads the new seat count, so callers change config.playerCount first. Going from two seats to
// three selects layout 13, and going back to two restores the stored layout. With one seat the
// layout is left as it is.
void NewGame::SetDefaultPlayerBoard() {
    switch (PlayerCount()) {
        case 2:
            game.config.boardLayoutId = SettingChoices::StoredLayout();
            break;
        case 3:
            game.config.boardLayoutId = kBaseLayout3p;
            break;
        case kMaxSeats:
            game.config.boardLayoutId = kBaseLayout4p;
            break;
        default:
            break;
    }
}

void NewGame::addPlayer() {
    if (PlayerCount() >= kMaxSeats) {
        return;
    }
    ++game.config.playerCount;
    SetDefaultPlayerBoard();
    // A free slot is certain here: the four slots are split between the two lists, and fewer than
    // four seats are taken. freeSlots is kept sorted, so its front is the lowest free slot.
    const int slot = Brimwick::Ext::GetAndRemoveAt(freeSlots, 0);
    occupiedSlots.push_back(slot);
    game.playerInstanceList.push_back(
        {Prefs().PlayerName(slot).toStdString(), PlayerType::Human, Prefs().LastAvatar(slot), 0});
    emit changed();
}

// A computer seat takes no slot, so occupiedSlots stays untouched and is shorter than the seat
// list from here on.
void NewGame::addComputer() {
    if (PlayerCount() >= kMaxSeats) {
        return;
    }
    ++game.config.playerCount;
    SetDefaultPlayerBoard();
    // The key, not its text of the moment: the name then follows the language wherever it shows.
    game.playerInstanceList.push_back({ComputerName(PlayerType::AI_EASY), PlayerType::AI_EASY, -1, 0});
    emit changed();
}

// Counts the people seated before index, which gives the position in occupiedSlots. With host,
// computer and person in seats 0, 1 and 2, SlotEntry(2) is 1, because the computer is skipped.
int NewGame::SlotEntry(int index) const {
    int humansBefore = 0;
    for (int seat = 0; seat < index; ++seat) {
        const PlayerType type = game.playerInstanceList[static_cast<std::size_t>(seat)].playerType;
        humansBefore += type == PlayerType::Human || type == PlayerType::Online ? 1 : 0;
    }
    return humansBefore;
}

void NewGame::removeSeat(int index) {
    if (PlayerCount() <= 1 || index <= 0 || index >= PlayerCount()) {
        return;  // the host stays
    }
    --game.config.playerCount;
    SetDefaultPlayerBoard();
    // The slot has to be released before the seat is erased, since SlotEntry() counts over the
    // seat list. Its value is also copied to freeSlots before the erase, which invalidates the
    // iterator.
    if (game.playerInstanceList[static_cast<std::size_t>(index)].playerType == PlayerType::Human) {
        const auto entry = occupiedSlots.begin() + SlotEntry(index);
        freeSlots.push_back(*entry);
        occupiedSlots.erase(entry);
        // Keeps the lowest slot in front. If slot 1 is released while 3 is free, the list goes
        // from {3, 1} to {1, 3}, and the next addPlayer() brings back the name stored for slot 1.
        std::sort(freeSlots.begin(), freeSlots.end());
    }
    game.playerInstanceList.erase(game.playerInstanceList.begin() + index);
    emit changed();
}

// Cycles a computer seat from easy to medium to hard and back to easy. Human seats are left alone.
void NewGame::changeDifficulty(int index) {
    if (index < 0 || index >= PlayerCount()) {
        return;
    }
    Rules::PlayerInstance& seat = game.playerInstanceList[static_cast<std::size_t>(index)];
    if (!Rules::IsComputer(seat.playerType)) {
        return;
    }
    static constexpr PlayerType kNext[] = {PlayerType::AI_MEDIUM, PlayerType::AI_HARD, PlayerType::AI_EASY};
    // Relies on easy, medium and hard having the values 1, 2 and 3, in that order. An easy seat
    // reads entry 0 and becomes medium.
    seat.playerType = kNext[static_cast<int>(seat.playerType) - 1];
    seat.playerName = ComputerName(seat.playerType);
    // Computer avatars are the negated type, in line with the -1 that addComputer() gives an easy
    // seat; medium gets -2 and hard -3.
    seat.avatarIndex = -static_cast<int>(seat.playerType);
    emit changed();
}

bool NewGame::setName(int index, const QString& name) {
    if (index < 0 || index >= PlayerCount() ||
        game.playerInstanceList[static_cast<std::size_t>(index)].playerType != PlayerType::Human) {
        return false;
    }
    if (!IsAcceptableName(name)) {
        emit changed();  // the field shows the kept name again
        return false;
    }
    const QString kept = name.trimmed();
    // The name is remembered under the person's slot, not the seat index. The two differ once a
    // computer sits in between or an earlier person has been removed.
    Prefs().SetPlayerName(occupiedSlots[static_cast<std::size_t>(SlotEntry(index))], kept);
    game.playerInstanceList[static_cast<std::size_t>(index)].playerName = kept.toStdString();
    emit changed();
    return true;
}

void NewGame::chooseLayout(int layoutId) {
    game.config.boardLayoutId = SettingChoices::ClampLayout(layoutId);
    // Only a castle chosen for up to two seats is remembered, since SetDefaultPlayerBoard()
    // restores the stored one for two. A choice made for three or four seats lasts until the seat
    // count changes.
    if (PlayerCount() <= 2) {
        Prefs().SetLastChosenBoard(game.config.boardLayoutId);
    }
    emit changed();
}

void NewGame::chooseDragon(int listPosition) {
    const int position = SettingChoices::ClampPower(listPosition);
    // The preference takes the list position, while the configuration below takes the flag for it.
    // Storing the flag would break the constructor, which converts the stored value from a
    // position.
    Prefs().SetLastChosenDragon(position);
    game.config.availableDragons = Rules::SpiritEnumExt::GetDragonFromIndex(position);
    emit changed();
}

void NewGame::chooseSpirit(int listPosition) {
    const int position = SettingChoices::ClampPower(listPosition);
    Prefs().SetLastChosenSpirit(position);
    game.config.availableSpirit = Rules::SpiritEnumExt::GetSpiritFromIndex(position);
    emit changed();
}

void NewGame::stepLayout(int step) {
    const std::vector<int> layouts = SettingChoices::LayoutsFor(PlayerCount());
    const auto at = std::find(layouts.begin(), layouts.end(), LayoutId());
    // A layout that is not in the list for this seat count is treated as the first entry, so the
    // step starts from there.
    const int index = at == layouts.end() ? 0 : static_cast<int>(at - layouts.begin());
    const int count = static_cast<int>(layouts.size());
    chooseLayout(layouts[static_cast<std::size_t>(SettingChoices::Wrap(index + step, count))]);
}
// Steps by list position and goes through chooseDragon(), so a step is remembered just like a
// direct choice.
void NewGame::stepDragon(int step) {
    chooseDragon(SettingChoices::Wrap(DragonIndex() + step, kPowerCount));
}
void NewGame::stepSpirit(int step) {
    chooseSpirit(SettingChoices::Wrap(SpiritIndex() + step, kPowerCount));
}

// Does nothing with a single seat. Otherwise the edited game is made current before Save() and
// StartMatch() run, because the edits since the constructor went to the member only.
void NewGame::start() {
    if (!CanPlay()) {
        return;
    }
    auto* data = Match::DataManager::Instance();
    data->saveList.clear();
    game.savePath.clear();
    data->SetCurrentGame(game);
    data->Save(-1);
    menu->StartMatch();
}

}  // namespace Tav::Menus
