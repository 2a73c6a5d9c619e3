#pragma once

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "RandomTurnPlanner.h"
#include "RecordingView.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "platform/Scheduler.h"

namespace Tav::Match::Testing {

// One match scene without a screen: a data folder of its own, a stepped clock, the recording
// view, and computer seats played by the random planner.
class MatchRig {
  public:
    explicit MatchRig(MatchSettings settings = {});
    ~MatchRig();

    // A game of the given seats; every seat a computer one unless said otherwise.
    static Rules::GameInstance Game(const Rules::TavRulesConfig& config,
                                    std::vector<Rules::PlayerType> seats);
    static Rules::GameInstance ComputerGame(const Rules::TavRulesConfig& config);

    // Makes `game` the current game and starts a fresh scene on it.
    void Open(const Rules::GameInstance& game);
    // The scene again on the current game, as a relaunch does.
    void Reopen();
    // Steps frames until `done` holds or `frames` have passed; gives the worker time between them.
    bool StepUntil(const std::function<bool()>& done, int frames);
    void StepFrames(int frames);
    // Opens and runs the game until its end has been played. False when it stalls.
    bool PlayToEnd(int frames = kMatchFrames);

    const Rules::TavMatchState& Live() const { return controller->Rulebook()->GetReadonlySnapshot(); }
    QString SaveFolderPath() const { return data->Saves().Path(); }
    QStringList SaveFiles() const { return data->Saves().List(); }
    std::string FileText(const QString& path) const;

    static constexpr int kMatchFrames = 200000;

    QTemporaryDir dir;
    std::unique_ptr<Platform::Preferences> preferences;
    std::unique_ptr<DataManager> data;
    Platform::Clock clock{Platform::ClockMode::Stepped};
    Platform::Scheduler scheduler{clock};
    RecordingView view;
    RandomTurnPlanner::Counters counters;
    RandomTurnPlanner::StepHook stepHook;
    bool computerPlayers = true;
    // Another planner for the computer seats than the random one.
    std::function<std::unique_ptr<ITurnPlanner>()> usePlanner;
    std::function<std::string(TutorialStep)> lessonSave;
    std::function<void(const Rules::TavMatchState&, bool)> sendTurn;
    int menuLoads = 0;
    MatchSettings settings;
    std::unique_ptr<MatchController> controller;
};

// The state after the first `count` causes of a match dealt from `config`, straight from the rules.
std::vector<std::shared_ptr<const Rules::TavMatchState>> StatesAlong(
    const Rules::TavRulesConfig& config, const std::vector<Rules::GeneralCause>& causes);

}  // namespace Tav::Match::Testing
