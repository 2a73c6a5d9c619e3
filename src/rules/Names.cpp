// Member names of the rules' enumerations, as logs and texts print them.
#include <array>
#include <string>

#include "Causes.h"
#include "Powers.h"
#include "TavConstants.h"
#include "Tiles.h"

namespace Tav {

// The enumeration's number is the position in the table, so the names must stand in the order of
// the LayoutName members. A number outside the table gives an empty string, not null, so the
// result can be printed directly. The table is static, so the returned pointer stays valid.
const char* LayoutNameText(LayoutName name) {
    static constexpr std::array<const char*, LayoutCount> Names = {
        "TheFourSeasons", "AThousandTowers",     "TheBarracks",       "ThePillarsOfCreations",
        "TheFortress",    "TheBlockHouse",       "ParadeGround",      "TheKeep",
        "TheDragonHead",  "MonasteryOfTheAbyss", "TheGatesOfDestiny", "TheForbiddenCity",
        "BaseLayout2P",   "BaseLayout3P",        "BaseLayout4P"};
    auto index = static_cast<int>(name);
    return index >= 0 && index < LayoutCount ? Names[static_cast<std::size_t>(index)] : "";
}

}  // namespace Tav

namespace Tav::Rules {
namespace {

// Ordered by tile code, not by the value of TileId: TileIdName converts with CodeFromTile first.
// Code 0 is "Empty", 1 to 18 are the three suits of six, 19 to 29 the seasons, winds and dragons,
// and 30 the shrine. A change to the codes must be repeated here.
constexpr std::array<std::string_view, 31> TileNames = {
    "Empty",   "Merchant1", "Merchant2", "Merchant3", "Merchant4", "Merchant5", "Merchant6", "Army1",
    "Army2",   "Army3",     "Army4",     "Army5",     "Army6",     "Farmer1",   "Farmer2",   "Farmer3",
    "Farmer4", "Farmer5",   "Farmer6",   "Season1",   "Season2",   "Season3",   "Season4",   "Wind1",
    "Wind2",   "Wind3",     "Wind4",     "Dragon1",   "Dragon2",   "Dragon3",   "Shrine"};

// Position 0 is "None"; the others follow the numbers that GetSpiritIndex returns, not the raw
// SpiritType values.
constexpr std::array<std::string_view, 11> SpiritNames = {"None",        "Beauty",   "Elegance", "Wind",
                                                          "Deception",   "Strength", "Change",   "Faith",
                                                          "Destruction", "Deep",     "Cunning"};
// Follows the numbers of GetDragonIndex in the same way, again with "None" at position 0.
constexpr std::array<std::string_view, 11> DragonNames = {
    "None",  "Humility", "Tranquility", "Righteousness", "Bravery",  "Majesty",
    "Power", "Harmony",  "Knowledge",   "Devotion",      "Fortitude"};

// Pairs the id with its text, so the order of the cause table carries no meaning and the ids need
// not be consecutive. A new cause may be added at any place in it, as long as the array size is
// raised too.
struct CauseName {
    CauseId id;
    std::string_view name;
};
constexpr std::array<CauseName, 12> CauseNames = {{{CauseId::FirstTilePick, "FirstTilePick"},
                                                   {CauseId::PairPickClosure, "PairPickClosure"},
                                                   {CauseId::ShrinePickClosure, "ShrinePickClosure"},
                                                   {CauseId::DiscardPickClosure, "DiscardPickClosure"},
                                                   {CauseId::TilePlaced, "TilePlaced"},
                                                   {CauseId::ShrinePlaced, "ShrinePlaced"},
                                                   {CauseId::SummonTheDragon, "SummonTheDragon"},
                                                   {CauseId::ActivateSpirit, "ActivateSpirit"},
                                                   {CauseId::SpiritEffect, "SpiritEffect"},
                                                   {CauseId::TurnPassed, "TurnPassed"},
                                                   {CauseId::SpiritStep, "SpiritStep"},
                                                   {CauseId::QuitConsolidation, "QuitConsolidation"}}};

// Read by position: the numeric value of a ConsequenceId picks the entry, so value 3 prints
// "CentralBoardDiscardPicked". A member inserted in the middle of the enumeration needs its name
// at the same place here; otherwise the later names shift, and the compiler does not report it.
constexpr std::array<std::string_view, 18> ConsequenceNames = {"InvalidCause",
                                                               "CentralBoardTilePicked",
                                                               "CentralBoardShrinePicked",
                                                               "CentralBoardDiscardPicked",
                                                               "PlayerBoardTilePlaced",
                                                               "PlayerBoardShrinePlaced",
                                                               "CentralBoardCountdownPicked",
                                                               "SpiritActivated",
                                                               "SpiritStep",
                                                               "SpiritEffect",
                                                               "TurnPassed",
                                                               "FinalRoundTrigger",
                                                               "GameEnd",
                                                               "PointEarned",
                                                               "SetConsolidated",
                                                               "Startgame",
                                                               "ConsolidationPhaseEnded",
                                                               "Reload"};

// Also read by position, from value 0, "NonYourTurn", to value 23, "UnavailableShrinePlaceIndex".
// The texts are plain output, and their spelling has no effect on the lookup.
constexpr std::array<std::string_view, 24> InvalidNames = {"NonYourTurn",
                                                           "NonPossibleCause",
                                                           "WrongTileIndex",
                                                           "NotHighestFloor",
                                                           "NotAvailableTile",
                                                           "NotIdenticalTile",
                                                           "NotAvailableShrine",
                                                           "NotAvailableCountdownToken",
                                                           "InvalidPlacedTileId",
                                                           "UnavailablePlaceIndex",
                                                           "ShrineOccupiedPlaceIndex",
                                                           "UnavailableSpiritUsed",
                                                           "UnmanagedCauseId",
                                                           "InvalidCauseClass",
                                                           "MissingParameters",
                                                           "MissingCellIndex",
                                                           "NoTileToPlace",
                                                           "NotJustConsolidated",
                                                           "NotDiscardable",
                                                           "NotDiscardableShrine",
                                                           "WrongStepOrder",
                                                           "WrongSpiritParameter",
                                                           "WrongSpiritCellIndex",
                                                           "UnavailableShrinePlaceIndex"};

// N is taken from the table passed in, so the bound always fits that table. A value outside it is
// printed as a number, which keeps it visible in a log: 18 with the 18 consequence names gives
// "18", and -1 gives "-1".
template <std::size_t N>
std::string NameAt(const std::array<std::string_view, N>& names, std::int32_t value) {
    if (value >= 0 && static_cast<std::size_t>(value) < N) {
        return std::string(names[static_cast<std::size_t>(value)]);
    }
    return std::to_string(value);
}

}  // namespace

// Membership is tested first because the code is then used as a position without a further bound
// check. A value that is no member gives an empty view. The names are string literals, so a
// returned view never dangles.
std::string_view TileIdName(TileId id) {
    return IsTileIdMember(Bits(id)) ? TileNames[static_cast<std::size_t>(CodeFromTile(id))]
                                    : std::string_view{};
}

// There is no fallback here: the lookup relies on GetSpiritIndex staying within 0 to 10, so a new
// spirit needs both an index and a name.
std::string_view SpiritTypeName(SpiritType spirit) {
    return SpiritNames[static_cast<std::size_t>(SpiritEnumExt::GetSpiritIndex(spirit))];
}

// Relies in the same way on GetDragonIndex staying within 0 to 10.
std::string_view DragonTypeName(DragonType dragon) {
    return DragonNames[static_cast<std::size_t>(SpiritEnumExt::GetDragonIndex(dragon))];
}

// Compares ids one by one, which is cheap for a table this short. It returns a string of its own,
// not a view, because the fallback text is built during the call.
std::string CauseIdName(CauseId id) {
    for (const auto& entry : CauseNames) {
        if (entry.id == id) {
            return std::string(entry.name);
        }
    }
    // An id without an entry prints its number, so text made from a list of causes still shows
    // that something was there.
    return std::to_string(static_cast<std::int32_t>(id));
}

// The cast gives the position in the table; numbers beyond the last name are handled by NameAt.
std::string ConsequenceIdName(ConsequenceId id) {
    return NameAt(ConsequenceNames, static_cast<std::int32_t>(id));
}
std::string InvalidTypeName(InvalidType type) {
    return NameAt(InvalidNames, static_cast<std::int32_t>(type));
}

}  // namespace Tav::Rules
