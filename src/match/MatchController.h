#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/DataManager.h"
#include "match/IGraphicManager.h"
#include "match/IInteractionManager.h"
#include "match/ITurnPlanner.h"
#include "match/TurnDispatcher.h"
#include "platform/Routine.h"
#include "rules/RulebookConsole.h"
#include "rules/TavRules.h"
#include "rules/util/ElementQueue.h"

namespace Tav::Match {

enum class LoggingInterface : int { TextFiles = 0, EngineConsole = 1, Both = 2 };

// How a scene runs its matches. The gameplay scene takes the defaults.
struct MatchSettings {
    // Computer seats move on their own after the consequence that hands them the turn.
    bool autoInvokeAI = true;
    // The view is redrawn from each snapshot instead of playing the consequence.
    bool bySnapShot = false;
    // Computer turns are planned on a worker thread; off plans them at once on the caller's.
    bool threadActive = true;
    // Matches in a developer batch; causes are stored and saved only when it is 1.
    int nGames = 1;
    LoggingInterface loggingInterface = LoggingInterface::TextFiles;
};

// What a match scene wires the controller to. The view is required; the rest may be missing.
struct MatchScene {
    explicit MatchScene(IGraphicManager& sceneView) : view(sceneView) {}

    IGraphicManager& view;
    IInteractionManager* input = nullptr;
    // Builds the computer players of a match; none leaves every seat to people.
    std::function<std::unique_ptr<ITurnPlanner>()> makePlanner;
    // The built-in save text of a tutorial lesson.
    std::function<std::string(TutorialStep)> lessonSave;
    // Leaves the match scene for the menus.
    std::function<void()> loadMenu;
    // A valid cause made on this device in an online match (its player's, or a computer seat's
    // that it plays); the whole cause list (DataManager::saveList) travels with it. Causes that
    // came from the backend are never sent back. A pass ends the turn.
    std::function<void(const Rules::TavMatchState& snapshot, bool isTurnEnd)> sendTurn;
    std::function<void()> playMatchMusic;
    std::function<void()> stopMusic;
};

// Runs one match scene: builds the match from the current game, validates every cause at once
// through the rules (cause queue, always open), hands the consequences to the view one at a time
// (consequence queue, gated by the view), saves a local game after every valid cause, rebuilds
// saved games and lessons by replay, and starts computer turns.
class MatchController : public QObject {
    Q_OBJECT
  public:
    using Consequence = Rules::GeneralConsequence;

    MatchController(DataManager& data, MatchScene scene, MatchSettings settings = {},
                    QObject* parent = nullptr);
    ~MatchController() override;

    // Chooses by the current game: tutorial lesson, saved game with causes, or a new match.
    void SceneStart();

    // A cause from a tap, a computer player or a replay: validated and applied at once.
    void EnqueueCause(const Rules::GeneralCause& cause);
    // A received cause list: only the causes beyond those this match has are applied. Returns the
    // last cause of the list.
    std::optional<Rules::GeneralCause> EnqueueCause(const std::string& causeListText);
    // Causes the backend holds and this match lacks: applied in order, never sent back.
    void EnqueueReceived(const std::vector<Rules::GeneralCause>& causes);
    // The view has played a consequence; the next may come.
    void GiveConsequenceClearance();
    // Releases the start consequences, once.
    void TriggerGameStart();

    bool IsLocalPlayerActive(const Rules::TavMatchState& snapshot) const;
    bool IsLocalPlayerActive() const;
    // The live active seat is not a person at this device.
    bool IsActivePlayerIA() const;

    // An online match binds its sender once the scene has dealt the match.
    void SetTurnSender(std::function<void(const Rules::TavMatchState&, bool)> sender) {
        scene.sendTurn = std::move(sender);
    }
    // The seats' types in the current game changed (an online seat taken over or given back):
    // the computer players are made anew, and the seat to move plays if it is now theirs.
    void RefreshComputerPlayers();
    // Shows a pop-up about the match; online errors come from outside the controller.
    void ReportProblem(MatchProblem problem);

    // Leaves for the menus: from the game-over summary, and from an error.
    void Menu();
    void Quit();
    // The save button: outside a lesson, the current game with no seat to move recorded.
    void Save();

    // Rebuilds the current game from its save file; a lesson from its built-in text.
    void Load();
    void LoadTutorial();
    // A new match from the current game.
    void StartMatch();

    const Rules::TavRules* Rulebook() const { return rulebook.get(); }
    bool HasRulebook() const { return rulebook != nullptr; }
    // The match's record can no longer be saved over: its file holds what this match is not.
    bool SavingBlocked() const { return savingBlocked; }
    bool IsThinking() const { return dispatcher.IsBusy(); }
    // The match's computer players, none when every seat is a person's.
    const ITurnPlanner* Planner() const { return planner.get(); }
    std::size_t PendingConsequences() const { return consequenceBuffer ? consequenceBuffer->Count() : 0; }
    bool IsTutorialMode() const { return data.isTutorialMode; }
    TutorialStep Lesson() const { return data.tutorialStep; }

  signals:
    void WaitingForAI();
    void TurnEnded();
    void GameEnded();
    // A consequence has been shown on screen; replays of a stored match show none.
    void ConsequencePlayed(const Rules::GeneralConsequence& consequence);

  private:
    std::vector<Consequence> SetupGame(bool isNewGame);
    void ProcessCause(const Rules::GeneralCause& cause);
    void StoreSentCause(const Rules::GeneralCause& cause);
    void EnqueueConsequence(Consequence consequence,
                            const std::shared_ptr<const Rules::TavMatchState>& snapshot);
    void ProcessConsequence(const Consequence& consequence);
    Platform::Routine DispatchConsequence(Consequence consequence);
    void InvokeAIAction();
    Platform::Routine AwaitComputerTurn();
    void ApplyComputerTurn(const std::vector<Rules::GeneralCause>& causes);
    void CreatePlanner();
    void EnqueueStartConsequences();
    // The start consequences of a rebuilt match: Reload (Startgame with nothing replayed), then
    // GameEnd when it is over.
    void BuildReloadConsequences(bool replayed);
    // What Load and LoadTutorial share once the causes are in.
    void FinishReload(bool replayed, bool sound);
    // Where an online match's animated replay begins: just past the local player's last pass.
    // Nothing when the player is inside their own turn or has never passed.
    static std::optional<std::size_t> ReplaySplit(const std::vector<Rules::GeneralCause>& causes,
                                                  const Rules::GameInstance& game);
    // Feeds stored causes; false at the first that the rules refuse.
    bool Replay(const std::vector<Rules::GeneralCause>& causes);
    void LeaveScene();
    bool IsHumanSeat(int seat) const;
    // A seat whose causes made here go to the backend: a person here, or a computer.
    bool IsSentSeat(int seat) const;
    bool IsDeveloperScene() const { return scene.view.IsDeveloperView(); }

    DataManager& data;
    MatchScene scene;
    MatchSettings settings;

    // The rules' console; the one of their simulation copies is process-wide (Rules::SandboxConsole).
    std::unique_ptr<Rules::IRulebookConsole> logger;
    std::string loggerText;

    std::unique_ptr<Rules::TavRules> rulebook;
    std::unique_ptr<Brimwick::Utils::ElementQueue<Rules::GeneralCause>> causeBuffer;
    std::unique_ptr<Brimwick::Utils::ElementQueue<Consequence>> consequenceBuffer;
    std::vector<Consequence> startGameConsequences;
    bool applyGraphic = true;
    bool isReloading = false;
    bool receiving = false;
    bool triggeredStart = false;
    bool savingBlocked = false;
    // A failed save was reported; the next failure in a row is not reported again.
    bool saveProblemShown = false;

    // Counts set-ups and valid causes, so that a computer turn planned for an earlier position is
    // recognised when it comes back.
    std::uint64_t matchSerial = 0;
    std::uint64_t appliedCauses = 0;

    std::unique_ptr<ITurnPlanner> planner;
    // Declared after the planner: destroyed first, it ends the search that uses the planner.
    TurnDispatcher dispatcher;
};

}  // namespace Tav::Match
