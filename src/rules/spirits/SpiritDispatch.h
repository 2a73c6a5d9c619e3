#pragma once

#include "SpiritPower.h"

namespace Tav::Rules {

class TavRules;

// Routes the turn machine's calls to the match's power, and answers the few questions
// the turn machine asks about the power's step state.
namespace SpiritDispatch {

SpiritPower Create(SpiritType type);
SpiritType TypeOf(const SpiritPower& spirit);
bool HasSteps(const SpiritPower& spirit);
SpiritTemplate* Frame(SpiritPower& spirit);
const SpiritTemplate* Frame(const SpiritPower& spirit);

bool IsSpiritActivable(SpiritPower& spirit, TavRules& rules, TavPlayer::BoardStatus status);
void DoActivate(SpiritPower& spirit, TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
bool DoResolveSpirit(SpiritPower& spirit, TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
bool ResolveSpiritStep(SpiritPower& spirit, TavRules& rules, const GeneralCause& cause,
                       ConsequenceList& list);

void SetTileDiscardOnly(SpiritPower& spirit, bool value);
// The power's steps done since activation; 0 for powers without that count.
int StepsDone(const SpiritPower& spirit);
void SetPersonalTargets(SpiritPower& spirit, const PlaceList& places);
// Elegance activated before the pick, with its first step taken: the closure of the
// pick then hands over to the power.
bool IsElegancePrePickAwaitingClosure(const SpiritPower& spirit);
bool IsStrengthDoneWithMainPhase(const SpiritPower& spirit);

}  // namespace SpiritDispatch
}  // namespace Tav::Rules
