#pragma once

#include "SetCandidates.h"
#include "SpiritTemplate.h"

namespace Tav::Rules {

// Lets one face-up Season, Wind or Dragon top count as another kind: it joins the
// connected tops of that kind next to it, and a group of four or more is turned face
// down as a set of that kind. One shrine may crown it, or two for a special kind.
struct SpiritOfChange : SpiritTemplateWithStep {
    static constexpr SpiritType Type = SpiritType::Change;
    static constexpr bool HasSteps = true;

    // Steps accepted since activation.
    static constexpr int AwaitingTile = 0;
    static constexpr int TileChosen = 1;
    static constexpr int SetMade = 2;
    static constexpr int OneShrinePlaced = 3;
    static constexpr int TwoShrinesPlaced = 4;

    // A special top starts at most one set per kind it can take, and each needs a
    // neighbour of that kind: at most one set per side of a stack, 72 on the 24 stacks.
    // A tile of kind T joins the set of each special top next to its group of T; a
    // connected group of n tops touches at most min(2n + 2, 24 - n) <= 16 other stacks,
    // so the members fill at most 16 * 24 places, and the starting tiles 72 more.
    static constexpr std::size_t MaxSets = 72;
    static constexpr std::size_t MaxSetPlaces = 16 * TavConstants::PlayerBoardSlots + MaxSets;
    using SetList = CandidateSetList<MaxSets, MaxSetPlaces>;

    // Candidate sets: the changeable tile first, then the tiles of the other kind in
    // fill order.
    SetList consolidable;
    int spiritStepsDone = 0;
    // The steps done at which the power closes itself: 3 after a set of Merchant,
    // Soldier or Farmer kind, 4 after one of a special kind; kept across activations.
    int maxSpiritSteps = 0;
    CellIndex choosenIndex = NoPlace;
    // The special tops that start at least one candidate set, each once, in scan order.
    PackedPlaceList changeable;

    bool IsSpiritActivable(TavRules& rules, TavPlayer::BoardStatus boardStatus);
    void DoActivate(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool DoResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSpiritStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);

    friend bool operator==(const SpiritOfChange&, const SpiritOfChange&) = default;

  private:
    bool ResolveChoiceStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveSetStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    bool ResolveShrineStep(TavRules& rules, const GeneralCause& cause, ConsequenceList& list);
    void FindCandidates(const CellGrid& grid, PlaceList& allChecked);
};

}  // namespace Tav::Rules
