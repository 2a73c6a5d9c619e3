#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "presentation/flow/GameOverSummary.h"
#include "presentation/flow/MatchClocks.h"
#include "presentation/flow/MatchEndAwards.h"
#include "presentation/flow/TurnOrderIntro.h"
#include "rules/Causes.h"
#include "rules/GameRecord.h"
#include "rules/TavRules.h"

namespace Tav::Match {
class MatchController;
class DataManager;
}  // namespace Tav::Match

namespace Tav::Presentation {

class MatchViews;

// How a match opens and closes on screen: the turn-order intro and its start button, a resumed
// match rebuilt in whatever phase it was cut, and the end: the awards (once), the summary and,
// online, the word to the server that the results were seen.
class MatchFlow : public QObject {
    Q_OBJECT
  public:
    // What the app wires: the online client's side of a finished match. Missing parts are skipped.
    struct Hooks {
        // Tells the server this player has seen the results of the challenge; `done` gets the
        // error code, or nothing on success.
        std::function<void(const std::string& challengeId,
                           std::function<void(std::optional<int> error)> done)>
            acknowledgeResult;
        // The online client's back-off after a throttled request: waits, then calls `resend`.
        std::function<Platform::Routine(std::function<void()> resend)> waitForResend;
        std::function<void(int errorCode)> showOnlineError;
        // Rebuilds the spirit widgets and modes for a state in the middle of a spirit's steps.
        std::function<void(const Rules::TavMatchState& state)> resumeSpiritStep;
        // Whoever keeps the achievements: called once per finished match, when its save is gone.
        std::function<void(const MatchEndAwards& awards)> matchEndAwarded;
        // Called once when the player finishes the last lesson.
        std::function<void()> lessonsGraduated;
    };
    static constexpr int kThrottled = 5;

    // What the director lends: its views, its controller and the seats of the game.
    struct Context {
        QQuickItem* root = nullptr;
        MatchViews* views = nullptr;
        QPointer<Match::MatchController> controller;
        std::vector<Rules::PlayerInstance> seats;
        // An online game: its people's avatars are online avatar codes.
        bool online = false;
        const Rules::TavRules* rules = nullptr;
        // Redraws every view from a state at once and arms the input for it.
        std::function<void(const Rules::TavMatchState& state)> redraw;
        // Starts the match: the controller's start consequences and the castle's build skipped.
        std::function<void()> startMatch;
    };

    MatchFlow(Context context, Hooks hooks, QObject* parent);

    // Starts the intro with the match as it stands once the set-up has finished.
    void OpenIntro();
    // The match began without the start button (a lesson, a test): the intro goes at once.
    void CloseIntro();

    // Someone else plays the seat from now on: the summary names them.
    void ShowSeat(int seat, const Rules::PlayerInstance& player);

    Platform::Routine Reload(Rules::GeneralConsequence consequence,
                             std::shared_ptr<const Rules::TavMatchState> snapshot);
    Platform::Routine GameEnd(std::shared_ptr<const Rules::TavMatchState> snapshot);

    [[nodiscard]] MatchClocks* Clocks() const { return clocks; }
    [[nodiscard]] TurnOrderIntro& Intro() { return *intro; }
    [[nodiscard]] GameOverSummary& Summary() { return *summary; }

  signals:
    // Once per finished match, when its save is gone: what the person at this device has earned.
    void MatchEndAwarded(const Tav::Presentation::MatchEndAwards& awards);

  private:
    Platform::Routine IntroSequence();
    void Acknowledge(const std::string& challengeId);
    void Acknowledged(const std::string& challengeId, std::optional<int> error);
    bool IsLocal(int seat) const;
    void MarkDealer(const Rules::TavMatchState& state);
    void ShowSeatBoard(int seat);

    Context context;
    Hooks hooks;
    TurnOrderIntro* intro = nullptr;
    GameOverSummary* summary = nullptr;
    MatchClocks* clocks = nullptr;
    bool awarded = false;
};

}  // namespace Tav::Presentation
