/*
 * Runs debug matches of two seats on a simulator view and reports their state as text. The
 * constructor ties view and input together; the controller is built by the first NewMatch and
 * reused by later ones, so code that may run earlier checks for it. Causes go from the input to
 * the controller, while the computer's status comes back through a shared object polled on the
 * clock. The opponent setting is read when a match is created, so a running match keeps its seats.
 */
#include "DebugBoard.h"

#include <QDateTime>

#include "match/DataManager.h"
#include "match/MatchController.h"
#include "platform/Clock.h"
#include "rules/Powers.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::DevTools {

DebugBoard::DebugBoard(const QString& dataFolder, Platform::Preferences& preferences, QObject* parent)
    : QObject(parent),
      data(std::make_unique<Match::DataManager>(dataFolder, preferences)),
      view(std::make_unique<SimulatorGraphicManager>()),
      matchConfig(AI::AIConfig::Default()) {
    input = std::make_unique<SimulatorInteractionManager>(*view, [this](const Rules::GeneralCause& cause) {
        // The input exists before the first match does; causes raised until then are dropped.
        if (controller) {
            controller->EnqueueCause(cause);
        }
    });
    view->SetInput(input.get());
    connect(view.get(), &SimulatorGraphicManager::layoutChanged, this, &DebugBoard::statusChanged);
    connect(&view->TextPanels(), &DebugTextPanels::changed, this, &DebugBoard::statusChanged);
    connect(input.get(), &SimulatorInteractionManager::changed, this, &DebugBoard::statusChanged);
    if (auto* clock = Platform::Clock::Current()) {
        connect(clock, &Platform::Clock::Update, this, &DebugBoard::PollComputerStatus);
    }
}

QStringList DebugBoard::SeatStatus() const {
    QStringList texts;
    for (int seat = 0; seat < ComputerStatus::kSeats; ++seat) {
        texts.push_back(QString::fromStdString(computerStatus->Text(seat)));
    }
    return texts;
}

// Runs at clock updates but signals only when the version has changed. The version is read before
// the texts, so a change that lands in between is met at the next poll.
void DebugBoard::PollComputerStatus() {
    const unsigned version = computerStatus->Version();
    if (version != shownStatus) {
        shownStatus = version;
        emit seatStatusChanged();
    }
}

DebugBoard::~DebugBoard() {
    // The controller goes first: it was built on the data and the view, and the save is deleted
    // once it no longer plays.
    controller.reset();
    ForgetSave();
}

void DebugBoard::ForgetSave() {
    // A debug match is played once: its save only grows the folder.
    if (data->HasCurrentGame() && !data->CurrentGame().savePath.empty()) {
        data->DeleteGame(QString::fromStdString(data->CurrentGame().savePath));
    }
}

QString DebugBoard::SpiritName() const {
    // The match's own names of the spirits, in the player's language.
    return Services::LocalizationManager::Instance()->Text(
        QStringLiteral("SPIRIT_NAME_%1").arg(Rules::SpiritEnumExt::GetSpiritIndex(spirit)));
}

bool DebugBoard::Running() const {
    return controller && controller->HasRulebook();
}

QString DebugBoard::Status() const {
    if (!Running()) {
        return {};
    }
    const auto& live = controller->Rulebook()->GetReadonlySnapshot();
    if (live.IsOver()) {
        QStringList winners;
        for (const auto seat : live.Winners()) {
            winners.push_back(QString::number(seat));
        }
        return Services::LocalizationManager::Instance()->Format(QStringLiteral("DEV_BOARD_OVER"),
                                                                 {winners.join(QStringLiteral(", "))});
    }
    // Turns are counted from 0 and shown from 1, while the seat keeps its number from 0, as in the
    // names "Seat 0" and "Seat 1".
    return Services::LocalizationManager::Instance()->Format(
        QStringLiteral("DEV_BOARD_TURN"), {QString::number(live.TurnIndex() + 1),
                                           QString::number(live.ActivePlayer()), input->ExpectedCauseName()});
}

void DebugBoard::cycleSpirit() {
    const int index = Rules::SpiritEnumExt::GetSpiritIndex(spirit);
    // Steps through eleven indices, 0 to 10: 4 leads to 5, and 10 wraps to 0.
    SetSpirit(static_cast<Rules::SpiritType>(Rules::SpiritEnumExt::GetSpiritFromIndex((index + 1) % 11)));
}

void DebugBoard::toggleOpponent() {
    computerOpponent = !computerOpponent;
    emit settingsChanged();
}

void DebugBoard::newMatch() {
    // The mask keeps the low 31 bits of the time, so the seed fits std::int32_t and is not
    // negative.
    const auto seed = static_cast<std::int32_t>(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff);
    NewMatch(personality ? personality() : AI::AIConfig::Default(), seed);
}

void DebugBoard::NewMatch(const AI::AIConfig& config, std::int32_t seed) {
    // A copy: the sliders may move while the computer plans on its worker.
    matchConfig = config;
    // Must come before SetCurrentGame, since it deletes the save of whichever game is current.
    ForgetSave();
    computerStatus->Clear();
    Rules::GameInstance game;
    game.config = Rules::TavRulesConfig::Make(seed, 2, 0, 0, 0, 0, static_cast<std::int32_t>(spirit));
    game.playerInstanceList.push_back({"Seat 0", Rules::PlayerType::Human, 0, 0});
    game.playerInstanceList.push_back(
        {"Seat 1", computerOpponent ? Rules::PlayerType::AI_HARD : Rules::PlayerType::Human, 1, 0});
    data->SetCurrentGame(game);
    if (!controller) {
        Match::MatchScene scene(*view);
        scene.input = input.get();
        // Reads matchConfig when called, so a planner made later gets the settings of the latest
        // NewMatch.
        scene.makePlanner = [this] { return std::make_unique<DebugPlanner>(matchConfig, computerStatus); };
        Match::MatchSettings settings;
        settings.autoInvokeAI = true;
        controller = std::make_unique<Match::MatchController>(*data, std::move(scene), settings);
        view->SetBridge(controller.get(), settings.autoInvokeAI);
        controller->SceneStart();
    } else {
        controller->StartMatch();
        controller->TriggerGameStart();
    }
    emit statusChanged();
}

}  // namespace Tav::DevTools
