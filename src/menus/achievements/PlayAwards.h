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

// Turns what a match shows during play into achievement progress for the people at this device:
// tiles they place, large sets, spirit activations. The match's end is the flow's to award, in the
// step that deletes its save.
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

    AchievementKeeper& keeper;
    SeatTypes seats;
    std::vector<Rules::PlayerType> seatTypes;
    // Tiles placed by seat at the last look; a resumed match counts from where it stands.
    std::array<int, 4> placed{};
};

// Awards from every consequence the controller shows, for as long as the controller lives.
void AwardFromPlay(Match::MatchController& controller, const Match::DataManager& data);

}  // namespace Tav::Menus
