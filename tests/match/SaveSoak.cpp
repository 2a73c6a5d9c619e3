// Plays computer-only matches without end, saving after every move, for the kill test: started
// on a data folder, it resumes the newest save there, plays it out, deletes it as the game-over
// screen does and begins another, until it is killed.
#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>

#include "MatchRig.h"

using namespace Tav;

namespace {
constexpr int kMatchFrames = 400000;
}

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 3) {
        return 2;
    }
    const QString dataFolder = QString::fromLocal8Bit(argv[1]);
    int seed = std::atoi(argv[2]);

    Platform::Preferences preferences(dataFolder + QStringLiteral("/preferences.ini"));
    Match::DataManager data(dataFolder, preferences);
    Platform::Clock clock(Platform::ClockMode::Stepped);
    Platform::Scheduler scheduler(clock);
    for (;;) {
        auto games = data.GetGameList();
        std::sort(games.begin(), games.end(),
                  [](const auto& a, const auto& b) { return a.lastModDate > b.lastModDate; });
        if (!games.empty()) {
            data.SetCurrentGame(games.front());
        } else {
            const int players = 2 + seed % 3;
            const int spirits[] = {0, 1, 4, 8, 32, 64, 256};
            data.SetCurrentGame(Match::Testing::MatchRig::ComputerGame(Rules::TavRulesConfig::Make(
                seed, players, -1, 0, seed % 15, seed % 2 == 0 ? 8 : 0, spirits[seed % 7])));
            ++seed;
        }
        Match::Testing::RecordingView view;
        Match::MatchScene scene(view);
        scene.makePlanner = [] { return std::make_unique<Match::Testing::RandomTurnPlanner>(); };
        Match::MatchController controller(data, std::move(scene));
        view.Attach(&controller);
        controller.SceneStart();
        controller.TriggerGameStart();
        for (int frame = 0; frame < kMatchFrames && !view.Saw(Rules::ConsequenceId::GameEnd); ++frame) {
            clock.AdvanceFrame();
        }
        if (controller.SavingBlocked() || !view.Saw(Rules::ConsequenceId::GameEnd)) {
            return 1;  // the kill test reads every file afterwards and says which
        }
        data.DeleteGame(QString::fromStdString(data.CurrentGame().savePath));
    }
}
