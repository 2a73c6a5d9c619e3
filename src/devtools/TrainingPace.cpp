/*
 * A small state machine, stepped once per frame, decides when the computer may act. The
 * notification methods only set flags and, for an ended turn, take times; Frame and its helpers
 * read them. A key press or an action request stays noted until it is used, so a key pressed early
 * lets the next wait pass at once. Each true result uses up one action request.
 */
#include "TrainingPace.h"

#include <sstream>

namespace Tav::DevTools {
namespace {

std::string Seconds(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

TrainingPace::TrainingPace(PaceSettings paceSettings, std::function<double()> clock)
    : settings(paceSettings), now(std::move(clock)) {
    turnStart = actionStart = now();
}

void TrainingPace::TurnEnded() {
    turnEnded = true;
    const double time = now();
    // The next turn starts at the same reading: a turn from 10.0 to 13.5 is 3.5 long. A pause in
    // TurnCheck restarts the new turn later.
    endedTurn = time - turnStart;
    turnStart = time;
}

// Leaves the key press set; the caller clears it when it moves on. With waitForKey off a pause
// costs only a frame.
bool TrainingPace::WaitingForKey() {
    if (settings.waitForKey && !keyPressed) {
        status = "waiting for key...";
        return true;
    }
    return false;
}

bool TrainingPace::Frame(int activeSeat, const std::string& computerStatus) {
    switch (where) {
        case Where::Ended:
            return false;
        case Where::Start:
            // Outside single steps a key starts the match, once; the match follows one frame later.
            where = Where::Top;
            if (settings.step != PaceStep::EveryStep && settings.waitForKey) {
                if (!keyPressed) {
                    where = Where::Start;
                    status = "waiting for key...";
                    return false;
                }
                keyPressed = false;
                return false;
            }
            break;
        case Where::AtTurnCheck:
            return TurnCheck(activeSeat, computerStatus);
        case Where::AtAction:
            return Action(computerStatus);
        case Where::Top:
            break;
    }
    // Tested before needsAction, so a finished match ends the pacing even while an action is still
    // asked for.
    if (gameEnded) {
        status = "GAME ENDED";
        lines.emplace_back("GAME ENDED!");
        where = Where::Ended;
        return false;
    }
    if (!needsAction) {
        status = "Humans playing...";
        return false;
    }
    if (settings.step == PaceStep::EveryStep) {
        if (WaitingForKey()) {
            return false;
        }
        keyPressed = false;
        where = Where::AtTurnCheck;
        return false;
    }
    return TurnCheck(activeSeat, computerStatus);
}

bool TrainingPace::TurnCheck(int activeSeat, const std::string& computerStatus) {
    where = Where::Top;
    const bool pauses = turnEnded && (settings.step == PaceStep::EveryTurn ||
                                      (settings.step == PaceStep::EveryTurnCycle && activeSeat == 0));
    if (!pauses) {
        return Action(computerStatus);
    }
    // The state is Top again by now, so the next frame repeats the whole check until a key comes.
    if (WaitingForKey()) {
        return false;
    }
    turnEnded = false;
    keyPressed = false;
    // Keeps the wait for the key out of the new turn's length.
    turnStart = now();
    where = Where::AtAction;
    return false;
}

bool TrainingPace::Action(const std::string& computerStatus) {
    where = Where::Top;
    needsAction = false;
    const double time = now();
    status = computerStatus;
    if (settings.timeIt) {
        // Since the previous action was let go: the time the computer and the view took for it.
        lines.push_back("Time to perform action: " + Seconds(time - actionStart));
        if (endedTurn) {
            lines.push_back("Time to perform whole turn: " + Seconds(*endedTurn));
        }
    }
    endedTurn.reset();
    // A turn that did not pause is over once its end was seen.
    turnEnded = false;
    actionStart = time;
    return true;
}

}  // namespace Tav::DevTools
