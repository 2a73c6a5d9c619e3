#pragma once

#include <QVariantList>
#include <QVariantMap>

#include "online/AsyncGame.h"
#include "rules/GameRecord.h"

namespace Tav::Widgets {

struct Atlases;

// The picture of a seat nobody has taken yet.
inline constexpr char kOpenSeatPicture[] = "Sprites/Avatars/guest";

// One game as a row of a list, for the row template `Widgets/GameRow.qml`, wherever the list is:
// the saved games, the lobby's lists and the list of other games over a match.
//
// Every row has "castle", "dragon" and "spirit" (pictures, empty when not in play), "divider"
// (both powers in play) and "seats": per seat "name", "nameKey" (true when the name is a text key
// the row localizes, never a person's name), "avatar", "turn" (the marker of the seat to move)
// and "me" (the signed-in player's seat of an online game).
QVariantMap GameRowSettings(const Rules::TavRulesConfig& config, const Atlases& atlases);

// A save's seats, names of computers already in the current language; with "score" for the details.
QVariantList LocalSeatRows(const Rules::GameInstance& game, const Atlases& atlases);
// A save as a row: its seats and "date", when it was last played.
QVariantMap LocalGameRow(const Rules::GameInstance& game, const Atlases& atlases);
// An online game as a row: "id", "ranked" and seats told apart by the challenge's players (their
// state, never their names: a person may call themselves anything), `record` being that game as
// a game record with one seat per player.
QVariantMap OnlineGameRow(const Rules::GameInstance& record, const Online::AsynchGame& game,
                          const Atlases& atlases);

}  // namespace Tav::Widgets
