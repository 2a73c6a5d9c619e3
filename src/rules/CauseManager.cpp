/*
 * Judges a player's cause against the match state and, if the rules allow it, carries it out,
 * answering with a list of consequences. CauseValidator checks that the cause is possible now and
 * comes from the active player, then Dispatch hands it to the method or spirit that deals with it.
 * The Manage methods shown here refuse by appending an InvalidCause consequence; otherwise they
 * change the state held by the rules, report what happened and usually set which causes are
 * possible next. Tiles pass from the castle to pickedCells, then to the player's board and
 * placedCells, where sets are looked for. Spirits reuse these methods through flags that waive
 * some checks, silence the ordinary consequence or change who sets the next causes.
 */
#include "CauseManager.h"

#include <algorithm>

#include "TavRules.h"
#include "spirits/SpiritDispatch.h"

namespace Tav::Rules {
namespace {

using TavConstants::MaxTileLevel;
constexpr int MinSetSize = 4;

}  // namespace

GeneralConsequence TavCauseManager::Make(int player, ConsequenceId id, std::vector<std::int32_t> parameters) {
    GeneralConsequence consequence;
    consequence.playerId = player;
    consequence.consequenceId = id;
    consequence.parameters = std::move(parameters);
    return consequence;
}

GeneralConsequence TavCauseManager::MakeWithIndexes(int player, ConsequenceId id,
                                                    std::vector<std::int32_t> parameters,
                                                    std::vector<CellIndex> cellIndexes) {
    auto consequence = Make(player, id, std::move(parameters));
    consequence.hasIndexes = true;
    consequence.cellIndexes = std::move(cellIndexes);
    return consequence;
}

// The refusal echoes the cause's id and parameters but not its cells; the variant below adds those
// for refusals that concern a particular cell.
GeneralConsequence TavCauseManager::GenerateInvalidCauseConsequence(const GeneralCause& cause,
                                                                    InvalidType type) const {
    auto refusal = Make(cause.playerId, ConsequenceId::InvalidCause, cause.parameters);
    refusal.invalidType = type;
    refusal.invalidCauseId = cause.causeId;
    return refusal;
}

GeneralConsequence TavCauseManager::GenerateInvalidCauseConsequenceWithIndexes(const GeneralCause& cause,
                                                                               InvalidType type) const {
    auto refusal = GenerateInvalidCauseConsequence(cause, type);
    refusal.hasIndexes = true;
    refusal.cellIndexes = cause.cellIndexes;
    return refusal;
}

// Callers may read cellIndexes[0] once this returns true. A cause without the index flag and one
// with the flag but an empty list get different refusals, and only the second echoes the index
// fields.
bool TavCauseManager::RequireIndexes(const GeneralCause& cause, ConsequenceList& list) const {
    if (!cause.hasIndexes) {
        list.push_back(GenerateInvalidCauseConsequence(cause, InvalidType::InvalidCauseClass));
        return false;
    }
    if (cause.cellIndexes.empty()) {
        list.push_back(GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::MissingCellIndex));
        return false;
    }
    return true;
}

ConsequenceList TavCauseManager::CauseValidator(GeneralCause& receivedCause, bool exportSnapshot,
                                                std::shared_ptr<const TavMatchState>* snapshot) {
    ConsequenceList list;
    CauseValidator(receivedCause, list);
    // The snapshot is made after the cause has been handled, so it comes after any change the
    // cause made, and a refused cause gets one as well. When exportSnapshot is false, the caller's
    // pointer is reset to null rather than left as it was.
    if (snapshot != nullptr) {
        *snapshot = exportSnapshot ? rules.CreateSnapshot() : nullptr;
    }
    return list;
}

void TavCauseManager::CauseValidator(GeneralCause& receivedCause, ConsequenceList& list) {
    const auto& state = rules.State();
    // Possibility is tested before the turn, so a cause that fails both tests is reported as
    // NonPossibleCause. Neither refusal changes the state.
    if (!state.IsPossible(receivedCause.causeId)) {
        list.push_back(GenerateInvalidCauseConsequence(receivedCause, InvalidType::NonPossibleCause));
        return;
    }
    // The methods behind Dispatch use playerId as an index into the statistics without testing it;
    // this comparison is what ties it to the active seat.
    if (receivedCause.playerId != state.activePlayer) {
        list.push_back(GenerateInvalidCauseConsequence(receivedCause, InvalidType::NonYourTurn));
        return;
    }
    Dispatch(receivedCause, list);
}

void TavCauseManager::Dispatch(GeneralCause& cause, ConsequenceList& list) {
    auto& spirit = rules.State().activeSpirit;
    switch (cause.causeId) {
        case CauseId::FirstTilePick:
            ManageFirstTilePick(cause, list, false);
            return;
        case CauseId::PairPickClosure:
            ManagePairPickClosure(cause, list, false);
            return;
        case CauseId::ShrinePickClosure:
            ManageShrinePickClosure(cause, list);
            return;
        case CauseId::DiscardPickClosure:
            ManageDiscardPickClosure(cause, list);
            return;
        case CauseId::TilePlaced:
            // The -1 marks an ordinary placement; any other value selects the path for the spirit
            // of Strength.
            ManageTilePlaced(cause, list, -1);
            return;
        case CauseId::ShrinePlaced:
            ManageShrinePlaced(cause, list, false);
            return;
        case CauseId::SummonTheDragon:
            ManageSummonTheDragon(cause, list);
            return;
        case CauseId::ActivateSpirit:
            SpiritDispatch::DoActivate(spirit, rules, cause, list);
            return;
        case CauseId::SpiritEffect:
            SpiritDispatch::DoResolveSpirit(spirit, rules, cause, list);
            return;
        case CauseId::TurnPassed:
            // Runs first, so ManageTurnPassed starts with the dragons already calculated.
            rules.DragonResolver().CalculateDragons();
            ManageTurnPassed(cause, list);
            return;
        case CauseId::SpiritStep:
            TrySpiritStep(cause, list);
            return;
        case CauseId::QuitConsolidation:
            ManageQuitConsolidation(cause, list, false, false);
            return;
    }
    // Each case above returns, so this is reached only by an id that none of them names, for
    // instance a number cast to CauseId.
    list.push_back(GenerateInvalidCauseConsequence(cause, InvalidType::UnmanagedCauseId));
}

ConsequenceList TavCauseManager::GetStartGameConsequences() {
    ConsequenceList list;
    auto start = Make(rules.State().matchStateConfig.startingPlayer, ConsequenceId::Startgame);
    start.linkedSnapshot = rules.CreateSnapshot();
    list.push_back(std::move(start));
    // Dispatch calculates the dragons only when a turn is passed, so the first turn needs its own
    // call here.
    rules.DragonResolver().CalculateDragons();
    return list;
}

// Elegance waives the open long side but not the highest floor: with the highest floor at 2, a
// tile at level 1 is refused either way. On the Elegance path the next possible causes are left to
// the caller.
void TavCauseManager::ManageFirstTilePick(const GeneralCause& cause, ConsequenceList& list,
                                          bool isSpiritOfElegance) {
    if (!RequireIndexes(cause, list)) {
        return;
    }
    const auto& castle = rules.State().centralBoard;
    const CellIndex target = cause.cellIndexes[0];
    if (castle.IsCellNull(target)) {
        list.push_back(GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::WrongTileIndex));
        return;
    }
    if (target.z != castle.HighestFloor()) {
        list.push_back(GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::NotHighestFloor));
        return;
    }
    if (!isSpiritOfElegance && !castle.IsLongSideAvailable(target)) {
        list.push_back(GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::NotAvailableTile));
        return;
    }
    ExecuteFirstTilePick(cause, list, isSpiritOfElegance);
    if (!isSpiritOfElegance) {
        SetAfterFirstPickPossibleCauses();
    }
}

void TavCauseManager::ExecuteFirstTilePick(const GeneralCause& cause, ConsequenceList& list,
                                           bool isSpiritStep) {
    TakeCastleTile(cause, list, isSpiritStep, &TavPlayerStatistics::firstPickCounter);
}

// Both picks move the tile the same way; only the statistics counter differs.
void TavCauseManager::TakeCastleTile(const GeneralCause& cause, ConsequenceList& list, bool isSpirit,
                                     int TavPlayerStatistics::*counter) {
    auto& state = rules.State();
    const CellIndex target = cause.cellIndexes[0];
    // Copied before Remove empties the cell, because the value is still needed for the statistics.
    // The dereference relies on the caller having ruled out an empty cell.
    const Cell picked = *state.centralBoard.GetCellReadOnly(target);
    // The order of pushes matters: the first pick becomes pickedCells[0], the tile that
    // ManagePairPickClosure compares the second one with.
    state.pickedCells.push_back(picked);
    state.centralBoard.Remove(target);
    auto& statistics = state.statistics.playerStatistics[static_cast<std::size_t>(cause.playerId)];
    ++(statistics.*counter);
    statistics.AddTakenTileId(picked.value);
    // A spirit's pick changes the state and counters in the same way but is not reported here.
    if (!isSpirit) {
        list.push_back(
            MakeWithIndexes(cause.playerId, ConsequenceId::CentralBoardTilePicked, {}, cause.cellIndexes));
    }
}

// Unlike the first pick, the closing tile may lie on any floor, but its top and a long side must
// both be open. Elegance waives both of these, yet never the match with the first tile.
void TavCauseManager::ManagePairPickClosure(const GeneralCause& cause, ConsequenceList& list,
                                            bool isSpiritOfElegance) {
    if (!RequireIndexes(cause, list)) {
        return;
    }
    const auto& state = rules.State();
    const auto& castle = state.centralBoard;
    const CellIndex target = cause.cellIndexes[0];
    if (castle.IsCellNull(target)) {
        list.push_back(GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::WrongTileIndex));
        return;
    }
    if (!isSpiritOfElegance && (!castle.IsTopSideAvailable(target) || !castle.IsLongSideAvailable(target))) {
        list.push_back(GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::NotAvailableTile));
        return;
    }
    // The empty test comes first because it guards pickedCells[0]. If the first tile has value 7,
    // only a target of value 7 passes.
    if (state.pickedCells.empty() || castle.GetCellValue(target) != state.pickedCells[0].value) {
        list.push_back(GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::NotIdenticalTile));
        return;
    }
    ExecutePairPickClosure(cause, list, isSpiritOfElegance);
    if (!isSpiritOfElegance) {
        SetAfterPairClosurePossibleCauses();
    }
}

void TavCauseManager::ExecutePairPickClosure(const GeneralCause& cause, ConsequenceList& list,
                                             bool isSpirit) {
    TakeCastleTile(cause, list, isSpirit, &TavPlayerStatistics::pairCounter);
}

// Takes a shrine from the common stock in place of a second tile. The first tile stays in
// pickedCells and still has to be placed, whereas a discard clears it.
void TavCauseManager::ManageShrinePickClosure(const GeneralCause& cause, ConsequenceList& list) {
    auto& state = rules.State();
    if (state.remainingShrines < 1) {
        list.push_back(GenerateInvalidCauseConsequence(cause, InvalidType::NotAvailableShrine));
        return;
    }
    --state.remainingShrines;
    ++state.MutablePlayer(cause.playerId).shrinesQuantity;
    list.push_back(Make(cause.playerId, ConsequenceId::CentralBoardShrinePicked));
    ++state.statistics.playerStatistics[static_cast<std::size_t>(cause.playerId)].takenShrinesCounter;
    // When Elegance is waiting for this closure, the spirit resolves with the same cause instead
    // of the ordinary next causes being set. The shrine's consequence is already in the list, so
    // it comes before whatever the spirit adds.
    if (SpiritDispatch::IsElegancePrePickAwaitingClosure(state.activeSpirit)) {
        SpiritDispatch::DoResolveSpirit(state.activeSpirit, rules, cause, list);
    } else {
        SetAfterShrineClosurePossibleCauses();
    }
}

void TavCauseManager::ManageDiscardPickClosure(const GeneralCause& cause, ConsequenceList& list) {
    auto& state = rules.State();
    ++state.statistics.playerStatistics[static_cast<std::size_t>(cause.playerId)].discardCounter;
    // With the picked tile gone there is nothing to place, which is why the ordinary path below
    // goes straight to passing the turn.
    state.pickedCells.clear();
    state.MutablePlayer(cause.playerId).playerScore.AddDiscard();
    list.push_back(Make(cause.playerId, ConsequenceId::CentralBoardDiscardPicked));
    list.push_back(Make(cause.playerId, ConsequenceId::PointEarned, {1}));
    if (SpiritDispatch::IsElegancePrePickAwaitingClosure(state.activeSpirit)) {
        SpiritDispatch::DoResolveSpirit(state.activeSpirit, rules, cause, list);
    } else {
        SetPassTurnPossibleCauses();
    }
}

// Returns true once a tile has been placed and false after a refusal. The cause is not const
// because a missing or outdated tile index is corrected in it, and PlaceTile then reports the
// corrected parameters.
bool TavCauseManager::ManageTilePlaced(GeneralCause& cause, ConsequenceList& list, int spiritOfStrength) {
    auto& state = rules.State();
    if (state.pickedCells.empty()) {
        list.push_back(GenerateInvalidCauseConsequence(cause, InvalidType::NoTileToPlace));
        return false;
    }
    if (!RequireIndexes(cause, list)) {
        return false;
    }
    const CellIndex at = cause.cellIndexes[0];
    const auto& player = state.Player(cause.playerId);
    // The bounds come first so that the board is not asked about cells outside it. Above level 0
    // the cell directly below must hold something that is not upside: level 2 needs such a tile at
    // level 1.
    const bool placeable = at.x >= 0 && at.x < TavConstants::PlayerBoardSizeX && at.y >= 0 &&
                           at.y < TavConstants::PlayerBoardSizeY && at.z >= 0 && at.z <= MaxTileLevel &&
                           TavPlayer::IsCellInPlayerLayout(at) && player.IsCellNull(at) &&
                           (at.z == 0 || (!player.IsCellNull({at.x, at.y, at.z - 1}) &&
                                          !player.GetCellReadOnly({at.x, at.y, at.z - 1})->isUpside));
    if (!placeable) {
        list.push_back(GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::UnavailablePlaceIndex));
        return false;
    }
    const bool strengthPath = spiritOfStrength != -1;
    int tileIndex = 0;
    if (strengthPath) {
        // EraseAt moves a remaining tile to position 0, so with one tile left the requested
        // position no longer counts.
        tileIndex = state.pickedCells.size() == 1 ? 0 : spiritOfStrength;
    } else {
        // A cause from a file or a peer may lack the tile index; the rules name it.
        if (cause.parameters.empty()) {
            if (state.pickedCells.size() != 1) {
                list.push_back(
                    GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::MissingParameters));
                return false;
            }
            cause.parameters.push_back(0);
        }
        // After tile 0 of a pair is placed, the other moves from position 1 to 0; a cause that
        // still names 1 is turned into 0 here.
        if (state.pickedCells.size() == 1) {
            cause.parameters[0] = 0;
        }
        tileIndex = cause.parameters[0];
    }
    // The index may come from outside and be any integer. The negative test has to precede the
    // cast, which would turn -1 into a huge unsigned number.
    if (tileIndex < 0 || static_cast<std::size_t>(tileIndex) >= state.pickedCells.size()) {
        list.push_back(GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::InvalidPlacedTileId));
        return false;
    }

    // A copy, since the entry is erased below. No check that can refuse follows, so the placement
    // and the erasure go together.
    const Cell tile = state.pickedCells[static_cast<std::size_t>(tileIndex)];
    PlaceTile(cause, list, tile, strengthPath);
    state.pickedCells.EraseAt(static_cast<std::size_t>(tileIndex));

    // While Strength is not done with its main phase, neither the set check nor the next causes
    // are dealt with here.
    if (strengthPath && !SpiritDispatch::IsStrengthDoneWithMainPhase(state.activeSpirit)) {
        return true;
    }
    // Another tile still waits, so the possible causes stay as they are and sets are looked for
    // after the last tile, with the whole pair on the board.
    if (!state.pickedCells.empty()) {
        return true;
    }
    TryPlacedSets(cause, list, strengthPath);
    return true;
}

// Tries the first two placed tiles in turn for a set of at least MinSetSize. If no set leaves a
// shrine to be placed, the turn can be passed.
void TavCauseManager::TryPlacedSets(const GeneralCause& cause, ConsequenceList& list, bool strengthPath) {
    auto& state = rules.State();
    const auto& player = state.Player(cause.playerId);
    for (std::size_t entry = 0; entry < std::min<std::size_t>(state.placedCells.size(), 2); ++entry) {
        if (TryConsolidate(cause, list, state.PlacedCell(entry), MinSetSize)) {
            ++state.turnConsolidationCounter;
            // A shrine needs both a permitted placement and one in hand. With 2 placements but 0
            // shrines the loop goes on to the second tile.
            if (player.availableToPlaceShrine >= 1 && player.shrinesQuantity >= 1) {
                if (strengthPath) {
                    SetSpiritStepOrQuitConsolidationCauses();
                } else {
                    SetPlaceShrineOrQuitConsolidationCauses();
                }
                // Going on would reach SetPassTurnPossibleCauses and overwrite the shrine choice
                // just offered.
                return;
            }
        }
    }
    SetPassTurnPossibleCauses();
}

void TavCauseManager::PlaceTile(const GeneralCause& cause, ConsequenceList& list, const Cell& tile,
                                bool isSpiritStrength) {
    auto& state = rules.State();
    const CellIndex at = cause.cellIndexes[0];
    // The cell returned by SetCell, not the picked tile passed in, goes into placedCells, which
    // TryPlacedSets reads later. This record is made for Strength too, although its placement is
    // not reported here.
    Cell placed = state.MutablePlayer(cause.playerId).SetCell(at, tile);
    ++state.statistics.playerStatistics[static_cast<std::size_t>(cause.playerId)].placedTileCounter;
    if (!isSpiritStrength) {
        list.push_back(MakeWithIndexes(cause.playerId, ConsequenceId::PlayerBoardTilePlaced, cause.parameters,
                                       cause.cellIndexes));
    }
    state.placedCells.push_back(PlacedEntry{placed, static_cast<std::int8_t>(cause.playerId), true});
}

// Returns false when refused. Otherwise usingSpirit decides whether the next causes are set here
// or left to the spirit.
bool TavCauseManager::ManageShrinePlaced(const GeneralCause& cause, ConsequenceList& list, bool usingSpirit) {
    auto& state = rules.State();
    auto& player = state.MutablePlayer(cause.playerId);
    if (player.shrinesQuantity <= 0) {
        list.push_back(GenerateInvalidCauseConsequence(cause, InvalidType::NotAvailableShrine));
        return false;
    }
    if (!RequireIndexes(cause, list)) {
        return false;
    }
    const CellIndex at = cause.cellIndexes[0];
    // A level from a cause may be the lowest integer: nothing lies below level 0 anyway.
    const CellIndex below{at.x, at.y, at.z > 0 ? at.z - 1 : -1};
    const bool onBoard = at.x >= 0 && at.x < TavConstants::PlayerBoardSizeX && at.y >= 0 &&
                         at.y < TavConstants::PlayerBoardSizeY;
    if (!onBoard || !player.IsCellNull(at)) {
        list.push_back(
            GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::UnavailableShrinePlaceIndex));
        return false;
    }
    // The shrine needs a tile directly under it that is not upside, and the next check asks that
    // this tile belong to what was just consolidated.
    auto under = player.GetCellReadOnly(below);
    if (!under || under->isUpside) {
        list.push_back(
            GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::UnavailableShrinePlaceIndex));
        return false;
    }
    if (!player.justConsolidated.Contains(below)) {
        list.push_back(GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::NotJustConsolidated));
        return false;
    }

    const auto spirit = SpiritDispatch::TypeOf(state.activeSpirit);
    // Ends an ordinary shrine phase: with two or more placed tiles it goes through
    // ManageQuitConsolidation, otherwise directly to passing the turn.
    auto finishPhase = [&](bool strength) {
        if (state.placedCells.size() >= 2) {
            ManageQuitConsolidation(cause, list, strength, false);
        } else {
            SetPassTurnPossibleCauses();
        }
    };
    if (player.availableToPlaceShrine >= 1 && player.shrinesQuantity >= 1) {
        --player.availableToPlaceShrine;
        --player.shrinesQuantity;
        PlaceShrine(cause, list, usingSpirit);
        // Worked out again after both counters have dropped: 2 placements and 1 shrine become 1
        // and 0, so no further shrine is offered.
        const bool more = player.availableToPlaceShrine >= 1 && player.shrinesQuantity >= 1;
        if (more) {
            if (!usingSpirit) {
                SetPlaceShrineOrQuitConsolidationCauses();
            } else if (spirit == SpiritType::Beauty) {
                SetSpiritOfBeautyAfterConsolidation();
            } else if (spirit == SpiritType::Cunning || spirit == SpiritType::Strength ||
                       spirit == SpiritType::Change) {
                // The power sets its own next step.
            } else if (state.placedCells.size() >= 2) {
                // Any other spirit ends the phase here, even though another shrine could still be
                // placed.
                ManageQuitConsolidation(cause, list, true, false);
            } else {
                SetPassTurnPossibleCauses();
            }
        } else if (!usingSpirit) {
            finishPhase(false);
        } else if (spirit == SpiritType::Faith) {
            SetPassTurnPossibleCauses();
        } else if (spirit == SpiritType::Strength) {
            // With fewer than two placed tiles no next causes are set here for Strength, nor are
            // they for spirits without a branch of their own.
            if (state.placedCells.size() >= 2) {
                ManageQuitConsolidation(cause, list, true, false);
            }
        }
        return true;
    }
    // Reached when no placement is left: no shrine is set down, the phase ends and the result is
    // still true.
    if (state.placedCells.size() >= 2) {
        ManageQuitConsolidation(cause, list, usingSpirit, false);
    } else {
        SetPassTurnPossibleCauses();
    }
    return true;
}

void TavCauseManager::PlaceShrine(const GeneralCause& cause, ConsequenceList& list, bool isSpirit) {
    auto& state = rules.State();
    auto& player = state.MutablePlayer(cause.playerId);
    const CellIndex at = cause.cellIndexes[0];
    player.SetCell(at, Cell::ShrineCell(at));
    // Points equal the level up to 3: level 1 gives 1, while levels 3 and 4 both give 3. The score
    // receives the uncapped level.
    const int points = std::min(at.z, 3);
    player.playerScore.AddShrineAtLevel(at.z);
    if (!isSpirit) {
        list.push_back(MakeWithIndexes(cause.playerId, ConsequenceId::PlayerBoardShrinePlaced, {points},
                                       cause.cellIndexes));
    }
    // Sent for spirits as well, unlike the placement consequence above.
    list.push_back(Make(cause.playerId, ConsequenceId::PointEarned, {points}));
}

void TavCauseManager::ManageSummonTheDragon(const GeneralCause& cause, ConsequenceList& list) {
    auto& state = rules.State();
    if (state.remainingCountdownToken <= 0) {
        list.push_back(GenerateInvalidCauseConsequence(cause, InvalidType::NotAvailableCountdownToken));
        return;
    }
    --state.remainingCountdownToken;
    auto& player = state.MutablePlayer(cause.playerId);
    ++player.countdownTokenQuantity;
    ++state.statistics.playerStatistics[static_cast<std::size_t>(cause.playerId)].dragonTokenCounter;
    player.playerScore.AddDragonToken();
    SetPassTurnPossibleCauses();
    list.push_back(Make(cause.playerId, ConsequenceId::CentralBoardCountdownPicked));
    // True when, before this token was taken, as many were left as there are players: with 4
    // players, on going from 4 to 3. The count only falls here, so the equality holds for one
    // summons and the final round is announced once.
    if (state.remainingCountdownToken + 1 == state.PlayerCount()) {
        state.lastRoundTriggered = true;
        list.push_back(Make(cause.playerId, ConsequenceId::FinalRoundTrigger));
    }
    list.push_back(Make(cause.playerId, ConsequenceId::PointEarned, {2}));
}

// A spirit without steps and a step that fails both end below. The general refusal is added only
// if the list holds none yet, so a more precise one from the spirit is kept.
void TavCauseManager::TrySpiritStep(const GeneralCause& cause, ConsequenceList& list) {
    auto& spirit = rules.State().activeSpirit;
    if (SpiritDispatch::HasSteps(spirit) && SpiritDispatch::ResolveSpiritStep(spirit, rules, cause, list)) {
        return;
    }
    if (!ContainsInvalid(list)) {
        list.push_back(
            cause.hasIndexes && !cause.cellIndexes.empty()
                ? GenerateInvalidCauseConsequenceWithIndexes(cause, InvalidType::WrongSpiritCellIndex)
                : GenerateInvalidCauseConsequence(cause, InvalidType::WrongSpiritParameter));
    }
}

}  // namespace Tav::Rules
