#pragma once

#include <array>
#include <string>

#include "Tiles.h"

namespace Tav::Rules {

class TavRules;
class TavPlayer;

// The dragon objective's scorer: rewrites every seat's dragon score from the current
// boards (never accumulated over turns). Runs at the deal, before every turn pass and
// after a replay.
class TavDragonResolver {
  public:
    explicit TavDragonResolver(TavRules& owner) : rules(owner) {}
    TavDragonResolver(const TavDragonResolver&) = delete;
    TavDragonResolver& operator=(const TavDragonResolver&) = delete;

    void CalculateDragons();

    // One seat's points for each objective; Power compares seats and is scored apart.
    int CalculateDragonOfHumility(int seat) const;
    int CalculateDragonOfTranquility(int seat) const;
    int CalculateDragonOfRighteousness(int seat) const;
    int CalculateDragonOfBravery(int seat) const;
    int CalculateDragonOfMajesty(int seat) const;
    int CalculateDragonOfHarmony(int seat) const;
    int CalculateDragonOfKnowledge(int seat) const;
    int CalculateDragonOfDevotion(int seat) const;
    int CalculateDragonOfFortitude(int seat) const;
    void CalculateDragonOfPower();

    // The highest sum of face values over the connected groups of one suit.
    static int FindHighestValueTileGroup(TileType type, const TavPlayer& player);

  private:
    void CalculateScoreGain(const std::array<int, 4>& values, const std::string& debug);
    const TavPlayer& Seat(int seat) const;

    TavRules& rules;
};

}  // namespace Tav::Rules
