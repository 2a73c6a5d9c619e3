#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Causes.h"
#include "rules/RulesConfig.h"

namespace Tav::Rules {
class TavRules;
}

namespace Tav::Server {

// What the referee made of a received cause list.
struct Verdict {
    enum class Kind { Accepted, Repeat, Diverged, Illegal, WrongSeat, Malformed };
    Kind kind = Kind::Malformed;
    std::string detail;
    // The position after the accepted list (also filled for a repeat).
    std::size_t causeCount = 0;
    int currentSeat = 0;
    bool over = false;
    std::vector<int> scores;
    std::vector<int> winners;
    // The seats that played the new causes, in order.
    std::vector<int> newCauseSeats;
};

// Replays turn events through the rules library: the stored list must be a prefix of the
// received one, and every new cause must be legal and belong to a seat the sender may play.
// Keeps the live rules of recent matches so a turn costs only its new causes.
class Referee {
  public:
    // May the sender play `seat` now, given the position before the cause?
    using SeatCheck = std::function<bool(int seat)>;

    Referee();
    ~Referee();
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;

    Verdict Judge(const std::string& matchKey, const Rules::TavRulesConfig& config, std::string_view stored,
                  std::string_view received, const SeatCheck& senderMayPlay);
    // The position of a stored list, for a match that has no event yet.
    Verdict Position(const std::string& matchKey, const Rules::TavRulesConfig& config,
                     std::string_view stored);
    void Forget(const std::string& matchKey);

  private:
    struct LiveMatch;
    LiveMatch* Prepared(const std::string& matchKey, const Rules::TavRulesConfig& config,
                        const std::vector<Rules::GeneralCause>& stored);
    static void ReadPosition(const Rules::TavRules& rules, Verdict& verdict);

    std::map<std::string, std::unique_ptr<LiveMatch>> live;
};

}  // namespace Tav::Server
