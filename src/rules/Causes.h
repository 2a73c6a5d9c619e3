#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CellIndex.h"

namespace Tav::Rules {

class TavMatchState;

enum class CauseId : std::int32_t {
    FirstTilePick = 0,
    PairPickClosure = 1,
    ShrinePickClosure = 2,
    DiscardPickClosure = 4,
    TilePlaced = 8,
    ShrinePlaced = 16,
    SummonTheDragon = 32,
    ActivateSpirit = 64,
    SpiritEffect = 128,
    TurnPassed = 256,
    SpiritStep = 512,
    QuitConsolidation = 1024,
};

enum class ConsequenceId : std::int32_t {
    InvalidCause = 0,
    CentralBoardTilePicked = 1,
    CentralBoardShrinePicked = 2,
    CentralBoardDiscardPicked = 3,
    PlayerBoardTilePlaced = 4,
    PlayerBoardShrinePlaced = 5,
    CentralBoardCountdownPicked = 6,
    SpiritActivated = 7,
    SpiritStep = 8,
    SpiritEffect = 9,
    TurnPassed = 10,
    FinalRoundTrigger = 11,
    GameEnd = 12,
    PointEarned = 13,
    SetConsolidated = 14,
    Startgame = 15,
    ConsolidationPhaseEnded = 16,
    Reload = 17,
};

enum class InvalidType : std::int32_t {
    NonYourTurn = 0,
    NonPossibleCause = 1,
    WrongTileIndex = 2,
    NotHighestFloor = 3,
    NotAvailableTile = 4,
    NotIdenticalTile = 5,
    NotAvailableShrine = 6,
    NotAvailableCountdownToken = 7,
    InvalidPlacedTileId = 8,
    UnavailablePlaceIndex = 9,
    ShrineOccupiedPlaceIndex = 10,
    UnavailableSpiritUsed = 11,
    UnmanagedCauseId = 12,
    InvalidCauseClass = 13,
    MissingParameters = 14,
    MissingCellIndex = 15,
    NoTileToPlace = 16,
    NotJustConsolidated = 17,
    NotDiscardable = 18,
    NotDiscardableShrine = 19,
    WrongStepOrder = 20,
    WrongSpiritParameter = 21,
    WrongSpiritCellIndex = 22,
    UnavailableShrinePlaceIndex = 23,
};

// Member names; an unknown value prints as its number.
std::string CauseIdName(CauseId id);
std::string ConsequenceIdName(ConsequenceId id);
std::string InvalidTypeName(InvalidType type);

// One seat's request to the rules. `hasIndexes` tells the record kinds apart: a cause
// that must name a place is refused when it was sent without cell indexes at all.
struct GeneralCause {
    std::int32_t playerId = 0;
    CauseId causeId = CauseId::FirstTilePick;
    std::vector<std::int32_t> parameters;
    bool hasIndexes = false;
    std::vector<CellIndex> cellIndexes;

    static GeneralCause Plain(int player, CauseId id, std::vector<std::int32_t> parameters = {});
    static GeneralCause WithIndexes(int player, CauseId id, std::vector<std::int32_t> parameters,
                                    std::vector<CellIndex> cellIndexes);

    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] std::string ToCompactString() const;

    friend bool operator==(const GeneralCause&, const GeneralCause&) = default;
};

// One effect of an accepted cause, or the refusal of a cause. All consequences of one
// cause share the snapshot of the match taken right after it.
struct GeneralConsequence {
    std::shared_ptr<const TavMatchState> linkedSnapshot;
    std::int32_t playerId = 0;
    ConsequenceId consequenceId = ConsequenceId::InvalidCause;
    std::vector<std::int32_t> parameters;
    bool hasIndexes = false;
    std::vector<CellIndex> cellIndexes;
    // Only for refusals.
    InvalidType invalidType = InvalidType::NonYourTurn;
    CauseId invalidCauseId = CauseId::FirstTilePick;

    [[nodiscard]] bool IsInvalid() const { return consequenceId == ConsequenceId::InvalidCause; }
    [[nodiscard]] int FirstParameter(int fallback = 0) const {
        return parameters.empty() ? fallback : parameters[0];
    }
    [[nodiscard]] std::string ToString() const;
};

using ConsequenceList = std::vector<GeneralConsequence>;

bool ContainsInvalid(const ConsequenceList& list);

}  // namespace Tav::Rules
