#include "match/MatchController.h"

#include <QDateTime>

#include "ai/SimpleEngines.h"
#include "match/MatchLog.h"
#include "platform/Scheduler.h"
#include "rules/CastleLayout.h"
#include "rules/MatchText.h"
#include "rules/Simulator.h"

namespace Tav::Match {

using Rules::CauseId;
using Rules::ConsequenceId;
using Rules::GeneralCause;

namespace {

// The seat's turn by drawn legal causes, planned in a sandbox of the live match: what a
// computer seat plays when its planner failed or returned nothing.
std::vector<GeneralCause> FallbackTurn(const Rules::TavRules& live, int seat) {
    const auto& state = live.GetReadonlySnapshot();
    if (state.IsOver() || state.ActivePlayer() != seat) {
        return {};
    }
    qCWarning(LogMatch) << "the computer player of seat" << seat
                        << "planned no turn; it plays drawn legal causes this turn";
    Rules::Simulator sandbox(live);
    try {
        return AI::SimpleTurn(sandbox.Rulebook(), seat,
                              state.MatchStateConfig().randomSeed + state.TurnIndex());
    } catch (const std::exception& error) {
        qCWarning(LogMatch).noquote() << "the drawn turn of seat" << seat << "failed too:" << error.what();
        return {};
    }
}

// A text-buffer console that owns its text: sandboxes may keep it after this controller is gone.
std::shared_ptr<Rules::IRulebookConsole> SharedTextConsole() {
    struct Owned {
        std::string text;
        Rules::TextFileLogger console{&text};
    };
    auto owned = std::make_shared<Owned>();
    return {owned, &owned->console};
}

}  // namespace

MatchController::MatchController(DataManager& dataManager, MatchScene matchScene, MatchSettings matchSettings,
                                 QObject* parent)
    : QObject(parent), data(dataManager), scene(std::move(matchScene)), settings(matchSettings) {}

MatchController::~MatchController() {
    dispatcher.Cancel();
}

void MatchController::SceneStart() {
    // The consoles stay silent until a developer enables them; with Both, none is made and the
    // sandbox console stays the one the last scene put in place.
    if (settings.loggingInterface == LoggingInterface::EngineConsole) {
        logger = std::make_unique<Rules::EngineConsoleLogger>();
        Rules::SetSandboxConsole(std::make_shared<Rules::EngineConsoleLogger>());
    } else if (settings.loggingInterface == LoggingInterface::TextFiles) {
        logger = std::make_unique<Rules::TextFileLogger>(&loggerText);
        Rules::SetSandboxConsole(SharedTextConsole());
    }

    const bool online = data.HasCurrentGame() && data.CurrentGame().isOnline;
    if (online) {
        // The opening screen fetched the challenge: its causes rebuild the match, and the online
        // side catches up with the server once the rules exist.
        if (data.CurrentGame().onlineCauses.empty()) {
            StartMatch();
        } else {
            Load();
            // A finished match has no order of play to wait for: its end shows at once.
            if (HasRulebook() && rulebook->GetReadonlySnapshot().IsOver()) {
                TriggerGameStart();
                scene.view.SetTurnOrderSummaryVisible(false);
            }
        }
    } else if (data.isTutorialMode) {
        data.SetCurrentGame(Rules::GameInstance{});
        LoadTutorial();
        scene.view.SkipCentralBoardAnimation();
        TriggerGameStart();
        scene.view.SetTurnOrderSummaryVisible(false);
    } else {
        bool hasCauses = false;
        bool unreadable = false;
        if (data.HasCurrentGame() && !data.CurrentGame().playerInstanceList.empty()) {
            if (const auto text = data.ReadSave(QString::fromStdString(data.CurrentGame().savePath))) {
                try {
                    hasCauses = !Rules::MatchText::StringToCauses(*text).empty();
                } catch (const Rules::RulesDataError&) {
                    unreadable = true;
                }
            }
        }
        if (unreadable) {
            savingBlocked = true;
            ReportProblem({MatchProblemKind::SaveUnreadable, data.CurrentGame().savePath, true});
            return;
        }
        if (hasCauses) {
            Load();
        } else {
            StartMatch();
        }
    }
    if (!online) {
        scene.view.HideClocks();
    }
    if (scene.playMatchMusic) {
        scene.playMatchMusic();
    }
    if (logger && HasRulebook()) {
        const auto& config = rulebook->Config();
        logger->Line("### Game Configuration ###");
        logger->Line("Random Seed = {0}", config.randomSeed);
        logger->Line("Starting Player = {0}", config.startingPlayer);
        logger->Line("Player Count = {0}", config.playerCount);
        logger->Line("Current Layout Id = {0}", config.boardLayoutId);
    }
    if (IsDeveloperScene()) {
        TriggerGameStart();
    }
}

void MatchController::StartMatch() {
    if (!data.HasCurrentGame()) {
        qCInfo(LogMatch) << "no game to start";
        return;
    }
    auto& config = data.CurrentGame().config;
    if (config.randomSeed == Rules::TavRulesConfig::InvalidRandomSeed) {
        // The low 32 bits of the clock; the first save records the seed, so a resume deals alike.
        config.randomSeed = static_cast<std::int32_t>(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff);
    }
    try {
        startGameConsequences = SetupGame(true);
    } catch (const Rules::RulesDataError& error) {
        savingBlocked = true;
        ReportProblem({MatchProblemKind::SaveUnreadable, error.what(), true});
        return;
    }
    scene.view.BuildCentralBoard(rulebook->GetReadonlySnapshot(), true);
    EnqueueStartConsequences();
    CreatePlanner();
}

std::vector<MatchController::Consequence> MatchController::SetupGame(bool isNewGame) {
    // Whatever the last set-up left running belongs to another match.
    dispatcher.Cancel();
    if (auto* scheduler = Platform::Scheduler::Current()) {
        scheduler->StopAll(this);
    }
    data.saveList.clear();
    ++matchSerial;
    appliedCauses = 0;
    triggeredStart = false;
    startGameConsequences.clear();
    causeBuffer = std::make_unique<Brimwick::Utils::ElementQueue<GeneralCause>>(
        [this](const GeneralCause& cause) { ProcessCause(cause); }, true);
    consequenceBuffer = std::make_unique<Brimwick::Utils::ElementQueue<Consequence>>(
        [this](const Consequence& consequence) { ProcessConsequence(consequence); }, false);
    rulebook.reset();
    auto rules = std::make_unique<Rules::TavRules>(data.CurrentGame().config, logger.get());
    auto start = rules->Prepare();
    rulebook = std::move(rules);
    scene.view.Init(*rulebook, isNewGame);
    if (scene.input != nullptr) {
        scene.input->Bind(*rulebook);
    }
    return start;
}

void MatchController::EnqueueStartConsequences() {
    for (const auto& consequence : startGameConsequences) {
        EnqueueConsequence(consequence, consequence.linkedSnapshot);
    }
}

void MatchController::CreatePlanner() {
    planner = scene.makePlanner ? scene.makePlanner() : nullptr;
    if (planner) {
        planner->Init(data.CurrentGame());
    }
}

void MatchController::TriggerGameStart() {
    if (triggeredStart || !consequenceBuffer) {
        return;
    }
    triggeredStart = true;
    // One clearance: a rebuilt match that is over plays its end after its rebuild, when the view
    // has finished the first and clears the next.
    consequenceBuffer->GiveClearance();
}

void MatchController::EnqueueCause(const GeneralCause& cause) {
    if (causeBuffer) {
        causeBuffer->EnqueueElement(cause);
    }
}

std::optional<GeneralCause> MatchController::EnqueueCause(const std::string& causeListText) {
    std::vector<GeneralCause> received;
    try {
        received = Rules::MatchText::StringToCauses(causeListText);
    } catch (const Rules::RulesDataError& error) {
        qCInfo(LogMatch).noquote() << "received causes cannot be read:" << error.what();
        return std::nullopt;
    }
    if (data.saveList.size() < received.size()) {
        const auto first = received.begin() + static_cast<std::ptrdiff_t>(data.saveList.size());
        EnqueueReceived({first, received.end()});
    }
    if (received.empty()) {
        return std::nullopt;
    }
    return received.back();
}

void MatchController::EnqueueReceived(const std::vector<GeneralCause>& causes) {
    const bool outer = receiving;
    receiving = true;
    for (const auto& cause : causes) {
        EnqueueCause(cause);
    }
    receiving = outer;
}

void MatchController::GiveConsequenceClearance() {
    if (consequenceBuffer) {
        consequenceBuffer->GiveClearance();
    }
}

void MatchController::ProcessCause(const GeneralCause& received) {
    // A deal that failed leaves the queues without rules: a late tap or a received list finds
    // no match to play on.
    if (!rulebook) {
        qCInfo(LogMatch) << "a cause came while no match is dealt; it is dropped";
        return;
    }
    if (scene.input != nullptr) {
        scene.input->BlockAllInteractions(false);
    }
    // The rules may rewrite the cause so that it replays alike: store what they were given.
    GeneralCause cause = received;
    std::shared_ptr<const Rules::TavMatchState> snapshot;
    auto consequences = rulebook->CauseManager().CauseValidator(cause, true, &snapshot);
    const auto& live = rulebook->GetReadonlySnapshot();
    if (data.HasCurrentGame()) {
        auto& seats = data.CurrentGame().playerInstanceList;
        for (int seat = 0; seat < live.PlayerCount() && seat < static_cast<int>(seats.size()); ++seat) {
            seats[static_cast<std::size_t>(seat)].playerScore = live.Player(seat).PlayerScore();
        }
    }
    const bool valid = !Rules::ContainsInvalid(consequences);
    if (valid) {
        ++appliedCauses;
    }
    if (valid && !isReloading) {
        if (settings.nGames == 1) {
            StoreSentCause(cause);
        }
        const bool local = data.HasCurrentGame() && !data.CurrentGame().isOnline;
        // Causes made here are sent: the player's, and those of the computer seats this device plays.
        if (!local && !receiving && IsSentSeat(cause.playerId) && scene.sendTurn) {
            scene.sendTurn(*snapshot, cause.causeId == CauseId::TurnPassed);
        }
        if (settings.nGames == 1 && local && !data.isTutorialMode && !savingBlocked) {
            if (data.Save(snapshot->ActivePlayer())) {
                saveProblemShown = false;
            } else if (!saveProblemShown) {
                // Once per run of failures: the player knows, and the next success is silent again.
                saveProblemShown = true;
                ReportProblem({MatchProblemKind::SaveNotWritten, data.CurrentGame().savePath, false});
            }
        }
    }
    for (auto& consequence : consequences) {
        if (applyGraphic || (IsDeveloperScene() && settings.nGames >= 1)) {
            EnqueueConsequence(std::move(consequence), snapshot);
        }
    }
}

void MatchController::StoreSentCause(const GeneralCause& cause) {
    if (logger) {
        logger->Line("Generated simple Cause -> {0}", cause.ToString());
    }
    data.saveList.push_back(cause);
}

void MatchController::EnqueueConsequence(Consequence consequence,
                                         const std::shared_ptr<const Rules::TavMatchState>& snapshot) {
    consequence.linkedSnapshot = snapshot;
    consequenceBuffer->EnqueueElement(std::move(consequence));
}

void MatchController::ProcessConsequence(const Consequence& consequence) {
    // Only a developer batch lets consequences run on without the view's clearance.
    if (!settings.autoInvokeAI || (settings.nGames == 1 && !IsDeveloperScene())) {
        consequenceBuffer->RevokeClearance();
    }
    Platform::Start(this, DispatchConsequence(consequence));
}

Platform::Routine MatchController::DispatchConsequence(Consequence consequence) {
    if (logger) {
        logger->Line("Printing {0}", consequence.ToString());
    }
    if (applyGraphic) {
        if (settings.bySnapShot && consequence.linkedSnapshot) {
            scene.view.ApplyMatchStateSnapshot(*consequence.linkedSnapshot);
        } else {
            co_await scene.view.ApplyConsequence(consequence);
        }
        emit ConsequencePlayed(consequence);
    }
    if (consequence.consequenceId == ConsequenceId::TurnPassed) {
        emit TurnEnded();
    } else if (consequence.consequenceId == ConsequenceId::GameEnd) {
        emit GameEnded();
    }
    // The live match may be ahead of what was just played: a computer turn starts once the
    // consequence that handed it the turn has been shown.
    if (rulebook && !rulebook->GetReadonlySnapshot().IsOver() && IsActivePlayerIA()) {
        emit WaitingForAI();
        const auto id = consequence.consequenceId;
        if (settings.autoInvokeAI && (id == ConsequenceId::TurnPassed || id == ConsequenceId::Startgame ||
                                      id == ConsequenceId::Reload)) {
            InvokeAIAction();
        }
    }
}

void MatchController::InvokeAIAction() {
    if (!planner || !rulebook) {
        return;
    }
    const int seat = rulebook->GetReadonlySnapshot().ActivePlayer();
    if (!planner->IsAI(seat)) {
        return;
    }
    if (!settings.threadActive) {
        auto copy = rulebook->CopyRulebook();
        std::vector<GeneralCause> causes;
        try {
            causes = planner->ChooseCauses(*copy, seat, {});
        } catch (const std::exception& error) {
            qCWarning(LogMatch).noquote()
                << "the computer player of seat" << seat << "failed:" << error.what();
        }
        if (causes.empty()) {
            causes = FallbackTurn(*rulebook, seat);
        }
        ApplyComputerTurn(causes);
        return;
    }
    const TurnDispatcher::Ticket ticket{matchSerial, appliedCauses, seat};
    if (!dispatcher.Run(*planner, *rulebook, seat, ticket)) {
        qCInfo(LogMatch) << "a computer turn is already being planned; seat" << seat << "waits for it";
        return;
    }
    Platform::Start(this, AwaitComputerTurn());
}

Platform::Routine MatchController::AwaitComputerTurn() {
    // Polled once a frame on the main thread; the worker only fills the dispatcher's slot.
    co_await Platform::Until([this] { return dispatcher.HasResult(); });
    auto result = dispatcher.TakeResult();
    if (!result || !rulebook) {
        co_return;
    }
    const TurnDispatcher::Ticket now{matchSerial, appliedCauses,
                                     rulebook->GetReadonlySnapshot().ActivePlayer()};
    if (result->ticket != now) {
        qCInfo(LogMatch) << "a computer turn planned for an earlier position was dropped";
        if (settings.autoInvokeAI && !rulebook->GetReadonlySnapshot().IsOver()) {
            InvokeAIAction();
        }
        co_return;
    }
    // A planner that failed or found nothing must not leave the seat waiting in silence.
    if (result->failed || result->causes.empty()) {
        ApplyComputerTurn(FallbackTurn(*rulebook, result->ticket.seat));
        co_return;
    }
    ApplyComputerTurn(result->causes);
}

void MatchController::ApplyComputerTurn(const std::vector<GeneralCause>& causes) {
    if (causes.empty()) {
        qCInfo(LogMatch) << "the computer player found no cause to play";
    }
    for (const auto& cause : causes) {
        EnqueueCause(cause);
    }
    if (planner && data.HasCurrentGame()) {
        planner->Init(data.CurrentGame());
    }
}

void MatchController::RefreshComputerPlayers() {
    // A turn being planned uses the players on the worker; when it lands, they are made anew
    // from the seats (ApplyComputerTurn).
    if (!rulebook || dispatcher.IsBusy()) {
        return;
    }
    if (!planner) {
        CreatePlanner();
    } else if (data.HasCurrentGame()) {
        planner->Init(data.CurrentGame());
    }
    if (settings.autoInvokeAI && !rulebook->GetReadonlySnapshot().IsOver()) {
        InvokeAIAction();
    }
}

bool MatchController::IsSentSeat(int seat) const {
    if (IsHumanSeat(seat)) {
        return true;
    }
    if (!data.HasCurrentGame()) {
        return false;
    }
    const auto& seats = data.CurrentGame().playerInstanceList;
    return seat >= 0 && seat < static_cast<int>(seats.size()) &&
           Rules::IsComputer(seats[static_cast<std::size_t>(seat)].playerType);
}

bool MatchController::IsHumanSeat(int seat) const {
    if (!data.HasCurrentGame() || seat < 0) {
        return false;
    }
    const auto& seats = data.CurrentGame().playerInstanceList;
    return seat < static_cast<int>(seats.size()) &&
           seats[static_cast<std::size_t>(seat)].playerType == Rules::PlayerType::Human;
}

bool MatchController::IsLocalPlayerActive(const Rules::TavMatchState& snapshot) const {
    return IsHumanSeat(snapshot.ActivePlayer());
}

bool MatchController::IsLocalPlayerActive() const {
    return rulebook && IsLocalPlayerActive(rulebook->GetReadonlySnapshot());
}

bool MatchController::IsActivePlayerIA() const {
    return rulebook && !IsHumanSeat(rulebook->GetReadonlySnapshot().ActivePlayer());
}

void MatchController::Save() {
    if (data.isTutorialMode || savingBlocked || !data.HasCurrentGame()) {
        return;
    }
    if (!data.Save(-1)) {
        ReportProblem({MatchProblemKind::SaveNotWritten, data.CurrentGame().savePath, false});
    }
}

void MatchController::ReportProblem(MatchProblem problem) {
    scene.view.ShowProblem(problem);
}

void MatchController::LeaveScene() {
    // A search must not outlive the scene it plans for.
    dispatcher.Cancel();
    if (auto* scheduler = Platform::Scheduler::Current()) {
        scheduler->StopAll(this);
    }
}

void MatchController::Menu() {
    LeaveScene();
    data.ClearCurrentGame();
    if (scene.loadMenu) {
        scene.loadMenu();
    }
}

void MatchController::Quit() {
    LeaveScene();
    if (scene.stopMusic) {
        scene.stopMusic();
    }
    data.LeaveTutorial();
    data.ClearCurrentGame();
    if (scene.loadMenu) {
        scene.loadMenu();
    }
}

}  // namespace Tav::Match
