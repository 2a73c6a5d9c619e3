// Rebuilding a match from its stored causes: the deal again, then every cause through the rules
// with the view off and nothing stored or saved again. An online match then shows what the
// other seats played since this player's last pass, move by move.
#include "match/MatchController.h"

#include <algorithm>

#include "match/MatchLog.h"
#include "rules/CastleLayout.h"
#include "rules/MatchText.h"

namespace Tav::Match {

using Rules::ConsequenceId;
using Rules::GeneralCause;

std::optional<std::size_t> MatchController::ReplaySplit(const std::vector<GeneralCause>& causes,
                                                        const Rules::GameInstance& game) {
    const auto& seats = game.playerInstanceList;
    const auto human = std::find_if(seats.begin(), seats.end(), [](const auto& seat) {
        return seat.playerType == Rules::PlayerType::Human;
    });
    if (human == seats.end() || causes.empty()) {
        return std::nullopt;
    }
    const int local = static_cast<int>(human - seats.begin());
    // In the middle of their own turn the player saw everything before it.
    if (game.activePlayer == local && causes.back().playerId == local) {
        return std::nullopt;
    }
    for (std::size_t i = causes.size(); i-- > 0;) {
        if (causes[i].playerId == local && causes[i].causeId == Rules::CauseId::TurnPassed) {
            return i + 1 < causes.size() ? std::optional<std::size_t>(i + 1) : std::nullopt;
        }
    }
    // Never passed: this device has no earlier view of the match to take up from.
    return std::nullopt;
}

bool MatchController::Replay(const std::vector<GeneralCause>& causes) {
    for (std::size_t i = 0; i < causes.size(); ++i) {
        // The list stays the stored one, whatever the rules say of an entry.
        data.saveList.push_back(causes[i]);
        const auto before = appliedCauses;
        EnqueueCause(causes[i]);
        if (appliedCauses == before) {
            qCInfo(LogMatch).noquote() << "stored cause" << i << "refused:" << causes[i].ToString().c_str();
            // What follows a refused cause belongs to another match: stop here.
            data.saveList.insert(data.saveList.end(), causes.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                 causes.end());
            return false;
        }
    }
    return true;
}

void MatchController::Load() {
    if (!data.HasCurrentGame()) {
        return;
    }
    const std::string path = data.CurrentGame().savePath;
    const bool online = data.CurrentGame().isOnline;
    isReloading = true;
    std::vector<GeneralCause> causes;
    std::string text;
    try {
        if (online) {
            text = data.CurrentGame().onlineCauses;
        } else {
            text = data.ReadSave(QString::fromStdString(path)).value_or(std::string());
            // The file is the record: its header deals the match, with its seats, saved scores and
            // seat to move, whatever the list that opened it read earlier.
            Rules::GameInstance stored = data.CurrentGame();
            Rules::MatchText::StringToConfig(text, stored);
            data.SetCurrentGame(std::move(stored));
        }
        causes = Rules::MatchText::StringToCauses(text);
        startGameConsequences = SetupGame(false);
    } catch (const Rules::RulesDataError& error) {
        isReloading = false;
        savingBlocked = true;
        ReportProblem({MatchProblemKind::SaveUnreadable, error.what(), true});
        return;
    }
    // The other seats' moves since this player's last pass are shown after the rebuild.
    std::vector<GeneralCause> shown;
    if (online && data.Options().ReplayEnabled()) {
        if (const auto split = ReplaySplit(causes, data.CurrentGame())) {
            shown.assign(causes.begin() + static_cast<std::ptrdiff_t>(*split), causes.end());
            causes.resize(*split);
        }
    }
    applyGraphic = false;
    bool sound = Replay(causes);
    isReloading = false;
    if (!online) {
        // The replay wrote the rules' scores into the seats; the file's are the ones to show.
        Rules::MatchText::StringToConfig(text, data.CurrentGame());
    }
    data.CurrentGame().savePath = path;
    applyGraphic = true;
    if (!sound) {
        // The rest would follow a refused cause: the list stays whole, nothing more is played.
        data.saveList.insert(data.saveList.end(), shown.begin(), shown.end());
        shown.clear();
    }
    FinishReload(!causes.empty(), sound);
    if (!shown.empty()) {
        // Played on screen behind the rebuilt position; still nothing is stored, sent or saved.
        isReloading = true;
        Replay(shown);
        isReloading = false;
    }
}

void MatchController::LoadTutorial() {
    isReloading = true;
    const std::string text = scene.lessonSave ? scene.lessonSave(data.tutorialStep) : std::string();
    std::vector<GeneralCause> causes;
    try {
        if (!data.HasCurrentGame()) {
            data.SetCurrentGame(Rules::GameInstance{});
        }
        Rules::MatchText::StringToConfig(text, data.CurrentGame());
        startGameConsequences = SetupGame(false);
        causes = Rules::MatchText::StringToCauses(text);
    } catch (const Rules::RulesDataError& error) {
        isReloading = false;
        savingBlocked = true;
        ReportProblem({MatchProblemKind::SaveUnreadable, error.what(), true});
        return;
    }
    applyGraphic = false;
    const bool sound = Replay(causes);
    isReloading = false;
    applyGraphic = true;
    FinishReload(!causes.empty(), sound);
}

void MatchController::FinishReload(bool replayed, bool sound) {
    if (sound) {
        CreatePlanner();
    } else {
        // The file holds a move this match refuses: it is another match's record. Keep it as it is,
        // and let no computer play on from a position nobody saved.
        savingBlocked = true;
        planner.reset();
        ReportProblem({MatchProblemKind::StoredCauseRefused, data.CurrentGame().savePath, true});
    }
    scene.view.SetInitDone(false);
    // The dragon standings are not recomputed here: the replay already reproduced them as they
    // stood after the last cause, and a fresh count would differ from the match that was cut.
    BuildReloadConsequences(replayed);
    scene.view.BuildCentralBoard(rulebook->GetReadonlySnapshot(), true);
    EnqueueStartConsequences();
}

void MatchController::BuildReloadConsequences(bool replayed) {
    const auto& live = rulebook->GetReadonlySnapshot();
    Consequence start;
    start.consequenceId = replayed ? ConsequenceId::Reload : ConsequenceId::Startgame;
    start.playerId = live.ActivePlayer();
    start.linkedSnapshot = rulebook->CreateSnapshot();
    startGameConsequences = {start};
    if (live.IsOver()) {
        Consequence end = start;
        end.consequenceId = ConsequenceId::GameEnd;
        end.linkedSnapshot = rulebook->CreateSnapshot();
        startGameConsequences.push_back(std::move(end));
    }
}

}  // namespace Tav::Match
