#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <thread>

#include "MatchSceneFixture.h"
#include "match/AIPlanner.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "platform/Preferences.h"
#include "presentation/director/MatchScreen.h"
#include "presentation/director/TavGraphicManager.h"
#include "rules/MatchText.h"
#include "rules/TavRules.h"

namespace Tav::Testing {

// A whole match played by computer seats through the rules alone, with the state after each cause.
struct PlayedRecord {
    Rules::GameInstance game;
    std::vector<Rules::GeneralCause> causes;
    std::vector<std::shared_ptr<const Rules::TavMatchState>> states;  // states[n]: after n causes
};

inline Rules::GameInstance ComputerGame(const Rules::TavRulesConfig& config,
                                        std::vector<Rules::PlayerType> kinds = {}) {
    // The fourth is named as the new-game screen names a computer seat: by its text key.
    static const char* kNames[] = {"Ayla", "Bruno", "Chen", "AI_NAME_HARD"};
    Rules::GameInstance game;
    game.config = config;
    for (int i = 0; i < config.playerCount; ++i) {
        const auto seat = static_cast<std::size_t>(i);
        game.playerInstanceList.push_back(
            {kNames[i], seat < kinds.size() ? kinds[seat] : Rules::PlayerType::AI_EASY, -1, 0});
    }
    return game;
}

inline PlayedRecord PlayRecord(const Rules::GameInstance& game) {
    PlayedRecord record{game, {}, {}};
    Rules::TavRules rules(game.config, nullptr);
    rules.Prepare();
    record.states.push_back(rules.CreateSnapshot());
    // Every seat is planned by a computer, people included: the record is only the causes.
    auto planned = game;
    for (auto& seat : planned.playerInstanceList) {
        if (!Rules::IsComputer(seat.playerType)) {
            seat.playerType = Rules::PlayerType::AI_MEDIUM;
        }
    }
    Match::AIPlanner planner;
    planner.Init(planned);
    while (!rules.GetReadonlySnapshot().IsOver()) {
        auto copy = rules.CopyRulebook();
        const int seat = rules.GetReadonlySnapshot().ActivePlayer();
        const auto causes = planner.ChooseCauses(*copy, seat, {});
        if (causes.empty()) {
            ADD_FAILURE() << "no cause for seat " << seat;
            break;
        }
        for (auto cause : causes) {
            rules.CauseManager().CauseValidator(cause, false);
            record.causes.push_back(cause);
            record.states.push_back(rules.CreateSnapshot());
        }
    }
    return record;
}

// The match scene as the app wires it, over a game of the test's choosing and its own data folder.
struct FlowScene {
    QTemporaryDir dir;
    std::unique_ptr<Platform::Preferences> preferences;
    std::unique_ptr<Match::DataManager> data;
    std::unique_ptr<AppHarness> app;
    int menuLoads = 0;
    std::vector<Presentation::MatchEndAwards> awards;
    Presentation::MatchFlow::Hooks hooks;

    FlowScene() {
        preferences = std::make_unique<Platform::Preferences>(dir.filePath("preferences.ini"));
        data = std::make_unique<Match::DataManager>(dir.path(), *preferences);
    }

    // A save of the record's first `count` causes, as the match would have left it then.
    QString WriteSave(const PlayedRecord& record, std::size_t count, Rules::GameInstance game) {
        game.activePlayer = record.states[count]->ActivePlayer();
        const std::vector<Rules::GeneralCause> prefix(record.causes.begin(),
                                                      record.causes.begin() + static_cast<long>(count));
        const QString path = data->Saves().NewSavePath(QDateTime::currentDateTime());
        EXPECT_FALSE(data->Saves().Write(path, Rules::MatchText::SaveString(game, prefix)).has_value());
        return path;
    }

    void Open(Rules::GameInstance game, QSize window) {
        data->SetCurrentGame(std::move(game));
        AppHarness::Options options;
        options.window = window;
        options.wire = [this](Platform::Runtime& runtime) {
            Services::Install(runtime);
            runtime.GetScenes().Register(kMatchScene, "Scenes/Match", [this](QQuickItem& root) {
                Presentation::SetUpMatchScene(
                    root, *data, [this] { ++menuLoads; }, hooks);
                if (auto* flow = root.findChild<Presentation::TavGraphicManager*>()->Flow()) {
                    QObject::connect(
                        flow, &Presentation::MatchFlow::MatchEndAwarded,
                        [this](const Presentation::MatchEndAwards& earned) { awards.push_back(earned); });
                }
            });
        };
        options.scene = kMatchScene;
        app = std::make_unique<AppHarness>(options);
    }

    Presentation::TavGraphicManager* Director() const {
        auto* root = Root();
        return root ? root->findChild<Presentation::TavGraphicManager*>() : nullptr;
    }
    Match::MatchController* Controller() const {
        auto* root = Root();
        return root ? root->findChild<Match::MatchController*>() : nullptr;
    }
    Presentation::MatchFlow& Flow() const { return *Director()->Flow(); }
    QQuickItem* Root() const { return app ? app->Runtime().GetScenes().Root(kMatchScene) : nullptr; }

    bool IntroArmed() { return Flow().Intro().IsArmed(); }
    // Waits for the intro's button and taps it as a finger would.
    bool Start() {
        if (!app->StepUntil([this] { return IntroArmed(); }, 5, "the start button to be armed")) {
            return false;
        }
        // The last card settles before a finger reaches the button. Off screen a click now and
        // then does not reach the window (the first of a run, mostly): a player would tap again.
        app->Step(0.3);
        for (int attempt = 0; attempt < 3 && !Flow().Intro().IsLeaving(); ++attempt) {
            app->Tap("introStartButton");
            app->StepFrames(2);
        }
        return Flow().Intro().IsLeaving();
    }

    bool PlayToEnd(double deadline) {
        return app->StepUntil(
            [this] {
                auto* controller = Controller();
                if (controller->IsThinking()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                return controller->Rulebook()->GetReadonlySnapshot().IsOver() &&
                       controller->PendingConsequences() == 0 && !controller->IsThinking();
            },
            deadline, "the match to end on screen");
    }
};

}  // namespace Tav::Testing
