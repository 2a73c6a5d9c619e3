#pragma once

#include <optional>

#include "SpiritTemplate.h"

namespace Tav::Rules {

// The Spirit of Wind: optionally turn one own face-up tile face down, then
// lift one own shrine and set it on another face-down top. Three steps at most; the
// last one closes the power.
struct SpiritOfWind : SpiritTemplateWithStep {
    static constexpr SpiritType Type = SpiritType::Wind;
    static constexpr bool HasSteps = true;

    // Step parameters, as received.
    static constexpr int StepParameter = 0;
    static constexpr int SkipParameter = 2;
    // Parameters of the SpiritStep consequences, for the presentation.
    static constexpr int FlippedConsequence = 0;
    static constexpr int LiftedConsequence = 1;
    static constexpr int PlacedConsequence = 2;
    static constexpr int SkippedConsequence = 3;

    // 0 until the shrine has been lifted, then 1.
    int spiritStepsDone = 0;
    // The optional flip was made or skipped, or could not be made.
    bool optionalStepDone = false;
    // Set at activation: the seat had no face-up non-shrine top to flip.
    bool cantFlip = false;
    // The shrine lifted in the second step, while the power holds it; its index is
    // where it stood.
    std::optional<Cell> removedShrine;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfWind&, const SpiritOfWind&) = default;

  private:
    bool IsWindActivable(const TavPlayer& player);
    bool ResolveSpiritOfWindFlipStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritOfWindSkipStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritOfWindRemoveShrineStep(TavRules& rules, const GeneralCause& cause,
                                             ConsequenceList& list);
    bool ResolveSpiritOfWindPlaceShrineStep(TavRules& rules, const GeneralCause& cause,
                                            ConsequenceList& list);
};

}  // namespace Tav::Rules
