/*
 * Appends each consequence to a list that tests read back, waits kPlayFrames frames, then gives
 * the attached controller clearance unless holdClearance is set.
 */
#include "RecordingView.h"

#include <algorithm>

#include "match/MatchController.h"

namespace Tav::Match::Testing {

void RecordingView::Init(const Rules::TavRules& rules, bool isNewGame) {
    (void)rules;
    (void)isNewGame;
    ++inits;
}

Platform::Routine RecordingView::ApplyConsequence(Rules::GeneralConsequence consequence) {
    // Recorded ahead of the wait, so a test can find the consequence before its two frames are
    // over.
    played.push_back({consequence.consequenceId, consequence.playerId, consequence.linkedSnapshot});
    co_await Platform::Frames(kPlayFrames);
    if (controller != nullptr && !holdClearance) {
        controller->GiveConsequenceClearance();
    }
}

void RecordingView::ApplyMatchStateSnapshot(const Rules::TavMatchState& state) {
    (void)state;
    ++redraws;
}

int RecordingView::Count(Rules::ConsequenceId id) const {
    return static_cast<int>(
        std::count_if(played.begin(), played.end(), [id](const Played& p) { return p.id == id; }));
}

}  // namespace Tav::Match::Testing
