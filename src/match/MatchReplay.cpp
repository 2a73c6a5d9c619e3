// Rebuilding a match from its stored causes: the deal again, then every cause through the rules
// with the view off and nothing stored or saved again.
#include "match/MatchController.h"
#include "match/MatchLog.h"
#include "rules/CastleLayout.h"
#include "rules/MatchText.h"

namespace Tav::Match {

using Rules::ConsequenceId;
using Rules::GeneralCause;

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
    applyGraphic = false;
    const bool sound = Replay(causes);
    isReloading = false;
    if (!online) {
        // The replay wrote the rules' scores into the seats; the file's are the ones to show.
        Rules::MatchText::StringToConfig(text, data.CurrentGame());
    }
    data.CurrentGame().savePath = path;
    applyGraphic = true;
    FinishReload(!causes.empty(), sound);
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
