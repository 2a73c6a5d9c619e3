#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Causes.h"
#include "GameRecord.h"

namespace Tav::Rules {

// The one text form of a match: a configuration header of twelve fields closed by
// "$", then one entry per cause closed by "/". Serves save files, built-in lessons, the
// online game state (causes alone) and the online configuration (header alone).
namespace MatchText {

// The header of `game`. Names cannot carry the separators: any ",", "/" or "$" in a
// name is written as a look-alike character, so the format stays readable.
std::string ConfigAsString(const GameInstance& game);
// One entry per cause: player, cause id, first parameter and, for a cause with cell
// indexes, the first index's x, y and z.
std::string CausesToString(const std::vector<GeneralCause>& causes);
std::string SaveString(const GameInstance& game, const std::vector<GeneralCause>& causes);

// Fills the configuration, the seats and the active seat of `game` from the header of
// `load`; throws RulesDataError for a header that cannot be read.
void StringToConfig(std::string_view load, GameInstance& game);
// The causes of `load` (a save text, or a cause list alone). Entries with a wrong
// number of pieces are skipped; the first empty entry ends the list; a piece that is
// not a number makes the text unreadable (RulesDataError).
std::vector<GeneralCause> StringToCauses(std::string_view load);

// The name as a header can carry it.
std::string SafeName(std::string_view name);

}  // namespace MatchText
}  // namespace Tav::Rules
