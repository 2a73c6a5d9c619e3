/*
 * Runs one match scene headless: the data, view and planner around a real controller, with time
 * moved by hand. Opening a game stores it as the current one, then builds a new controller wired
 * to the recording view and starts the scene. From there nothing advances until a stepping call
 * moves the clock, and the first consequence waits for the start to be triggered. StatesAlong
 * needs no scene: it replays causes on a fresh deal, giving tests a second account to compare
 * with.
 */
#include "MatchRig.h"

#include <QFile>
#include <thread>

#include "RulesFixture.h"

namespace Tav::Match::Testing {

namespace {
// Lets a worker that is planning get on between two frames of the stepped clock.
constexpr auto kWorkerPause = std::chrono::microseconds(200);
}  // namespace

MatchRig::MatchRig(MatchSettings matchSettings)
    : preferences(std::make_unique<Platform::Preferences>(dir.filePath(QStringLiteral("preferences.ini")))),
      data(std::make_unique<DataManager>(dir.path(), *preferences)),
      settings(matchSettings) {}

MatchRig::~MatchRig() {
    // The controller goes first, while the data, view and counters that it and its callbacks refer
    // to still exist.
    controller.reset();
}

Rules::GameInstance MatchRig::Game(const Rules::TavRulesConfig& config,
                                   std::vector<Rules::PlayerType> seats) {
    Rules::GameInstance game;
    game.config = config;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        // The cast comes before the minus because negating an unsigned index would wrap; seats 0
        // and 1 get -1 and -2.
        game.playerInstanceList.push_back(
            {"Seat" + std::to_string(i + 1), seats[i], -static_cast<int>(i) - 1, 0});
    }
    return game;
}

Rules::GameInstance MatchRig::ComputerGame(const Rules::TavRulesConfig& config) {
    static const Rules::PlayerType kinds[] = {Rules::PlayerType::AI_EASY, Rules::PlayerType::AI_MEDIUM,
                                              Rules::PlayerType::AI_HARD, Rules::PlayerType::AI_MEDIUM};
    // The table has four kinds, so playerCount must not exceed 4; three seats get easy, medium and
    // hard.
    return Game(config, std::vector<Rules::PlayerType>(kinds, kinds + config.playerCount));
}

void MatchRig::Open(const Rules::GameInstance& game) {
    data->SetCurrentGame(game);
    Reopen();
}

void MatchRig::Reopen() {
    controller.reset();
    view = RecordingView{};
    MatchScene scene(view);
    // A planner set by the test wins even when computerPlayers is false; with neither, makePlanner
    // keeps the scene's default.
    if (usePlanner) {
        scene.makePlanner = usePlanner;
    } else if (computerPlayers) {
        scene.makePlanner = [this] { return std::make_unique<RandomTurnPlanner>(&counters, stepHook); };
    }
    scene.loadMenu = [this] { ++menuLoads; };
    scene.lessonSave = lessonSave;
    scene.sendTurn = sendTurn;
    controller = std::make_unique<MatchController>(*data, std::move(scene), settings);
    // Attached before the scene starts, so the view already knows its controller when the first
    // consequence arrives.
    view.Attach(controller.get());
    controller->SceneStart();
}

void MatchRig::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.AdvanceFrame();
    }
}

bool MatchRig::StepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) {
            return true;
        }
        // Stepped frames cost almost no real time, so without this pause the frame budget could
        // run out while a search is still working.
        if (controller && controller->IsThinking()) {
            std::this_thread::sleep_for(kWorkerPause);
        }
        clock.AdvanceFrame();
    }
    return done();
}

bool MatchRig::PlayToEnd(int frames) {
    controller->TriggerGameStart();
    return StepUntil([this] { return view.Saw(Rules::ConsequenceId::GameEnd); }, frames);
}

std::string MatchRig::FileText(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

std::vector<std::shared_ptr<const Rules::TavMatchState>> StatesAlong(
    const Rules::TavRulesConfig& config, const std::vector<Rules::GeneralCause>& causes) {
    auto rules = Rules::Testing::Deal(config);
    // The deal itself is entry 0, so entry k is the state after k causes, and back() is valid even
    // for an empty list.
    std::vector<std::shared_ptr<const Rules::TavMatchState>> states{rules->CreateSnapshot()};
    for (const auto& cause : causes) {
        (void)Rules::Testing::Send(*rules, cause);
        states.push_back(rules->CreateSnapshot());
    }
    return states;
}

}  // namespace Tav::Match::Testing
