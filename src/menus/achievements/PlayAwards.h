#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <vector>

#include "rules/Causes.h"
#include "rules/GameRecord.h"

namespace Tav::Match {
class DataManager;
class MatchController;
}  // namespace Tav::Match

namespace Tav::Menus {

class AchievementKeeper;

// Turns what a match shows into achievement progress for the people at this device: tiles they
// place, large sets, spirit activations, and the match's end.
class PlayAwards : public QObject {
    Q_OBJECT
  public:
    using SeatTypes = std::function<std::vector<Rules::PlayerType>()>;

    PlayAwards(AchievementKeeper& keeper, SeatTypes seats, QObject* parent = nullptr);

    // One consequence as the screen has just shown it, with the match right after it.
    void Shown(const Rules::GeneralConsequence& consequence);

  private:
    bool IsLocal(int seat) const;
    // Tiles the people here placed since the last look, the Spirit of Strength's included.
    void CountPlacements(const Rules::TavMatchState& state, bool baseline);
    void MatchEnded(const Rules::TavMatchState& state);

    AchievementKeeper& keeper;
    SeatTypes seats;
    std::vector<Rules::PlayerType> seatTypes;
    std::array<int, 4> placed{};
    // A match opened already over shows its end again; that earns nothing twice.
    bool openedOver = false;
    bool endCounted = false;
};

// Awards from every consequence the controller shows, for as long as the controller lives.
void AwardFromPlay(Match::MatchController& controller, const Match::DataManager& data);

}  // namespace Tav::Menus
