#pragma once

#include <memory>
#include <span>

#include "Causes.h"
#include "MatchState.h"
#include "TavRules.h"

namespace Tav::Rules {

// A private copy of a match's rules on which causes are tried and undone. Every user
// follows one pattern: force the sandbox to a known state, apply a batch, read the
// result, and force it again before the next use. It never touches the match it was
// copied from, and its rule logs go to the sandbox console.
class Simulator {
  public:
    explicit Simulator(const TavRules& rules) { Reset(rules); }

    // Drops whatever the sandbox held and copies `rules` afresh.
    void Reset(const TavRules& rules);

    // Makes the sandbox's state equal to `state`, a full state of the same match (same
    // configuration, layout and power), by copying into the sandbox's own objects: the
    // search forces it before every candidate, so this allocates nothing.
    void ForceState(const TavMatchState& state);

    // Applies the causes in order through the sandbox's entry point, which may rewrite them
    // as it does any cause. A refused cause changes nothing and the batch goes on.
    // `consequences` ends with the last cause's consequences only; an empty batch leaves
    // it as it was. Returns the sandbox's live state, not a copy: the next ForceState or
    // batch changes it.
    const TavMatchState& SimulateCauseBatch(std::span<GeneralCause> causeBatch,
                                            ConsequenceList& consequences);

    [[nodiscard]] const TavMatchState& State() const { return simulatorRulebook->GetReadonlySnapshot(); }
    // The copy itself, for work beyond causes: a search that scores the dragon on the state
    // it reached, a drawn turn played out on it.
    [[nodiscard]] TavRules& Rulebook() { return *simulatorRulebook; }
    [[nodiscard]] const TavRules& Rulebook() const { return *simulatorRulebook; }

  private:
    std::unique_ptr<TavRules> simulatorRulebook;
};

}  // namespace Tav::Rules
