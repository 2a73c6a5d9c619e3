#pragma once

#include <cstdint>
#include <functional>

#include "../Causes.h"
#include "../Player.h"
#include "../Powers.h"
#include "../util/InlineVector.h"

namespace Tav::Rules {

class TavRules;

// Castle places a power's step may target: at most every tile of the castle.
using CastlePlaceList = Brimwick::Utils::InlineVector<CellIndex, TavConstants::TotalTilesNumber>;

// A board place stored in three bytes, for the powers' candidate sets, which must stay
// small because every copy of a state carries them.
struct BoardPlace {
    std::int8_t x = -1;
    std::int8_t y = -1;
    std::int8_t z = -1;
    static BoardPlace From(CellIndex index) {
        return {static_cast<std::int8_t>(index.x), static_cast<std::int8_t>(index.y),
                static_cast<std::int8_t>(index.z)};
    }
    [[nodiscard]] CellIndex ToIndex() const { return {x, y, z}; }
    friend bool operator==(const BoardPlace&, const BoardPlace&) = default;
};
using CompactPlaceList = Brimwick::Utils::InlineVector<BoardPlace, TavConstants::PlayerBoardSlots>;

// What all ten powers share. Powers are plain values held inside the match state (so
// states copy without allocation); their behaviour takes the rules object they run in.
// A power derives from this and adds its own step fields; SpiritDispatch routes the
// turn machine's calls to the power of the match.
struct SpiritTemplate {
    // The active seat's face-up, non-shrine tops that may be discarded to pay.
    PlaceList discardableToPass;
    // Targets of the current step, for the input layer: castle places and board places.
    CastlePlaceList graphicIncludedCentral;
    PlaceList graphicIIncludedPersonal;
    // Set by the turn machine after a first pick when the power may only be paid by
    // discarding a tile.
    bool tileDiscardOnly = false;

    [[nodiscard]] bool TileDiscardOnly() const { return tileDiscardOnly; }
    [[nodiscard]] const PlaceList& DiscardableToPass() const { return discardableToPass; }

    friend bool operator==(const SpiritTemplate&, const SpiritTemplate&) = default;
};

// Powers that run through SpiritStep causes.
struct SpiritTemplateWithStep : SpiritTemplate {
    friend bool operator==(const SpiritTemplateWithStep&, const SpiritTemplateWithStep&) = default;
};

namespace SpiritFrame {

using ActivabilityTest = std::function<bool(TavPlayer::BoardStatus)>;

// The payment shared by every power (parameter 0: 0 a reserve shrine, 1 discard the
// face-up tile at cell index 0). On success marks the power used this turn and adds
// SpiritActivated; on failure adds one refusal and changes nothing.
// `protectLastShrine` refuses a shrine payment of the seat's only shrine.
bool TakePayment(SpiritTemplate& power, TavRules& rules, const GeneralCause& cause, ConsequenceList& list,
                 bool protectLastShrine, const ActivabilityTest& isActivable);

// After an accepted payment: saves the possible causes when asked and switches them to
// the power's own first cause.
void EnterPower(TavRules& rules, bool savePossibleCauses);

template <typename Power>
bool Activate(Power& power, TavRules& rules, const GeneralCause& cause, ConsequenceList& list,
              bool savePossibleCauses, bool protectLastShrine = false) {
    auto isActivable = [&power, &rules](TavPlayer::BoardStatus status) {
        return power.IsSpiritActivable(rules, status);
    };
    if (!TakePayment(power, rules, cause, list, protectLastShrine, isActivable)) {
        return false;
    }
    EnterPower(rules, savePossibleCauses);
    return true;
}

// Closes the power: restores the possible causes saved at payment when asked and adds
// the SpiritEffect consequence.
bool ResolveSpirit(TavRules& rules, const GeneralCause& cause, ConsequenceList& list,
                   bool restorePossibleCauses);

// Adds the SpiritStep consequence of an accepted step; `customParameter` -1 passes the
// cause's own parameters.
void GenerateStepConsequence(const GeneralCause& cause, ConsequenceList& list, int customParameter);

// Positions of the seat's face-up tops that are not shrines, x then y.
PlaceList FaceUpTiles(const TavPlayer& player);

// The checks every power makes first: nothing to pay with, a board of shrines only, or the
// power already used this turn.
bool MayUse(const TavPlayer& player, TavPlayer::BoardStatus boardStatus);

}  // namespace SpiritFrame

}  // namespace Tav::Rules
