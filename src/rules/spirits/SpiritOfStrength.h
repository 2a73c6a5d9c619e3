#pragma once

#include "SpiritTemplate.h"

namespace Tav::Rules {

// The Spirit of Strength: lift one or two tops off the own board and place
// them again, earliest taken first; the moved tiles are then consolidated and the new
// sets crowned, all inside the power.
//
// Every step leaves the tiles in hand placeable: a take or a placement after which
// they could not all go down again is refused, so the power can always be finished.
// No step allocates beyond the consequences it adds: the search runs the two takes and
// two placements on sandbox copies more than any other sequence.
struct SpiritOfStrength : SpiritTemplateWithStep {
    static constexpr SpiritType Type = SpiritType::Strength;
    static constexpr bool HasSteps = true;

    // Step parameters, as received: 0 takes, places or crowns, by the phase; 2 stops
    // after one take.
    static constexpr int StepParameter = 0;
    static constexpr int StopParameter = 2;
    // Parameters of the SpiritStep consequences, for the presentation.
    static constexpr int TakeAnotherConsequence = -2;
    static constexpr int TakeLastConsequence = 0;
    static constexpr int PlacedConsequence = 1;
    static constexpr int StoppedConsequence = 2;
    static constexpr int ShrineConsequence = 3;

    // The places the tiles in hand were taken from, in the order taken.
    PlaceList graphicHelper;
    // Every taken tile is down again (or the board held a single stack).
    bool isDoneWithMainPhase = false;
    // Takes still allowed: 2 after activation.
    int possibleTakeStep = 0;
    // Taken tiles still to place.
    int possiblePlaceStep = 0;
    // Non-empty stacks at the last activability test, less 1 after a discard payment.
    int tileCounter = 0;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfStrength&, const SpiritOfStrength&) = default;

  private:
    bool IsStrengthActivable(const TavPlayer& player);
    bool ResolveSpiritOfStrengthTakeTileStep(TavRules& rules, const GeneralCause& cause,
                                             ConsequenceList& list);
    bool ResolveSpiritOfStrengthPlaceTileStep(TavRules& rules, const GeneralCause& cause,
                                              ConsequenceList& list);
    bool ResolveSpiritOfStrengthStopStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritOfStrengthShrineStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    void GetGraphicIncludedHelper(const TavPlayer& player, bool isPicking);
};

}  // namespace Tav::Rules
