#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Causes.h"
#include "Player.h"

namespace Tav::Rules {

class TavRules;
struct TavPlayerStatistics;
class TavMatchState;
struct Cell;

// The turn machine: the only thing that changes a dealt match. Every cause gets its
// consequences or exactly one refusal, and a refusal changes nothing: each handler
// makes all its tests before it changes anything. Holds no state of its own.
class TavCauseManager {
  public:
    explicit TavCauseManager(TavRules& owner) : rules(owner) {}
    TavCauseManager(const TavCauseManager&) = delete;
    TavCauseManager& operator=(const TavCauseManager&) = delete;

    // The entry point. May rewrite parameter 0 of a TilePlaced cause (the tile index
    // when one picked tile is left), so that the cause stored afterwards replays alike.
    ConsequenceList CauseValidator(GeneralCause& receivedCause, bool exportSnapshot = false,
                                   std::shared_ptr<const TavMatchState>* snapshot = nullptr);
    // The same, appending to a caller's list (the sandbox reuses one list).
    void CauseValidator(GeneralCause& receivedCause, ConsequenceList& list);

    ConsequenceList GetStartGameConsequences();

    GeneralConsequence GenerateInvalidCauseConsequence(const GeneralCause& cause, InvalidType type) const;
    GeneralConsequence GenerateInvalidCauseConsequenceWithIndexes(const GeneralCause& cause,
                                                                  InvalidType type) const;

    // Handlers, reused by the powers through their flags.
    void ManageFirstTilePick(const GeneralCause& cause, ConsequenceList& list, bool isSpiritOfElegance);
    void ManagePairPickClosure(const GeneralCause& cause, ConsequenceList& list, bool isSpiritOfElegance);
    void ManageShrinePickClosure(const GeneralCause& cause, ConsequenceList& list);
    void ManageDiscardPickClosure(const GeneralCause& cause, ConsequenceList& list);
    bool ManageTilePlaced(GeneralCause& cause, ConsequenceList& list, int spiritOfStrength);
    bool ManageShrinePlaced(const GeneralCause& cause, ConsequenceList& list, bool usingSpirit);
    void ManageSummonTheDragon(const GeneralCause& cause, ConsequenceList& list);
    void TrySpiritStep(const GeneralCause& cause, ConsequenceList& list);
    bool TryConsolidate(const GeneralCause& cause, ConsequenceList& list, const Cell& cellRef, int minSize);
    void ManageQuitConsolidation(const GeneralCause& cause, ConsequenceList& list, bool isSpiritOfStrength,
                                 bool isSpiritOfStrengthSkip);
    void ManageTurnPassed(const GeneralCause& cause, ConsequenceList& list);

    void ExecuteFirstTilePick(const GeneralCause& cause, ConsequenceList& list, bool isSpiritStep);
    void ExecutePairPickClosure(const GeneralCause& cause, ConsequenceList& list, bool isSpirit);
    void PlaceTile(const GeneralCause& cause, ConsequenceList& list, const Cell& tile, bool isSpiritStrength);
    void PlaceShrine(const GeneralCause& cause, ConsequenceList& list, bool isSpirit);

    // Possible-cause sets: each replaces the list.
    void SetStartTurnPossibleCauses();
    void SetAfterFirstPickPossibleCauses();
    void SetAfterPairClosurePossibleCauses();
    void SetAfterShrineClosurePossibleCauses();
    void SetPassTurnPossibleCauses();
    void SetPlaceShrineOrQuitConsolidationCauses();
    void SetSpiritStepOrQuitConsolidationCauses();
    void SetSpiritStepOrSpiritEffectCauses();
    void SetSpiritOfWindStep();
    void SetSpiritOfStrengthStep();
    void SetSpiritActivationPossibleCauses();
    void SetSpiritOfBeautyAfterConsolidation();
    void SetSpiritOfChangeOrCunningAfterConsolidation(int possibleShrines);
    void SetGameOverPossibleCauses();
    void SavePreSpiritPossibleCauses();
    void RestorePreSpiritPossibleCauses();

    // The winner, or nothing on an unbroken tie.
    [[nodiscard]] std::vector<int> GetWinners() const;
    void LogScore(int localId) const;

    // Adds ActivateSpirit when the match has a power that the active seat may use now.
    void OfferPower();

    // Tests shared by the handlers: the record kind and a present, non-empty index list.
    bool RequireIndexes(const GeneralCause& cause, ConsequenceList& list) const;

    static GeneralConsequence Make(int player, ConsequenceId id, std::vector<std::int32_t> parameters = {});
    static GeneralConsequence MakeWithIndexes(int player, ConsequenceId id,
                                              std::vector<std::int32_t> parameters,
                                              std::vector<CellIndex> cellIndexes);

  private:
    void Dispatch(GeneralCause& cause, ConsequenceList& list);
    void TakeCastleTile(const GeneralCause& cause, ConsequenceList& list, bool isSpirit,
                        int TavPlayerStatistics::*counter);
    void TryPlacedSets(const GeneralCause& cause, ConsequenceList& list, bool strengthPath);

    TavRules& rules;
};

}  // namespace Tav::Rules
