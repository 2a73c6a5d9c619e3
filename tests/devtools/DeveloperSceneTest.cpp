// The developer bench run as a player of it would: real pointer events on scene 3.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <algorithm>

#include "../app/MenuSteps.h"
#include "app/App.h"
#include "devtools/DeveloperBench.h"
#include "harness/AppHarness.h"
#include "match/AIPlanner.h"
#include "match/MatchController.h"
#include "platform/SceneIds.h"

using Tav::DevTools::DeveloperBench;
using Tav::Testing::AppHarness;

namespace {

AppHarness::Options Bench(QSize window) {
    AppHarness::Options options;
    options.wire = Tav::App::Wire;
    options.scene = Tav::Platform::kDeveloperScene;
    options.window = window;
    return options;
}

// The console's lines, as a developer reading it sees them, from construction to Take.
class ConsoleLines {
  public:
    ConsoleLines() : previous(qInstallMessageHandler(&ConsoleLines::Hear)) { active = this; }
    ~ConsoleLines() {
        qInstallMessageHandler(previous);
        active = nullptr;
    }
    ConsoleLines(const ConsoleLines&) = delete;
    ConsoleLines& operator=(const ConsoleLines&) = delete;
    std::vector<QString> Take() { return std::move(lines); }

  private:
    static void Hear(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (active != nullptr) {
            active->lines.push_back(message);
            if (active->previous != nullptr) {
                active->previous(type, context, message);
            }
        }
    }
    static inline ConsoleLines* active = nullptr;
    QtMessageHandler previous;
    std::vector<QString> lines;
};

}  // namespace

// A slider moved and saved is what every difficulty plays in the next match; a 100-match series
// then runs with it, and its log goes to files on request.
TEST(DeveloperScene, SliderSeriesAndLogFiles) {
    AppHarness app(Bench({1920, 1080}));
    app.Step(0.2);
    auto* bench = app.Find("developerScene")->findChild<DeveloperBench*>();
    ASSERT_NE(bench, nullptr);
    app.Screenshot("landscape");

    auto* slider = app.Find("slider_pairPickPreference");
    const QPointF point = slider->mapToScene({slider->width() * 0.75, slider->height() / 2});
    app.TapAt(point);
    app.Step(0.1);
    const double moved = bench->Values().at(0).toDouble();
    EXPECT_GT(moved, 0.5);
    EXPECT_EQ(app.Find("pairPickPreferenceValue")->property("text").toString(), bench->label(moved));
    for (const auto& personality : bench->Config().playerPersonalities) {
        EXPECT_NE(personality.pairPickPreference, static_cast<float>(moved));
    }
    app.Tap("tuningSave");
    app.Step(0.1);
    for (const auto& personality : bench->Config().playerPersonalities) {
        EXPECT_FLOAT_EQ(personality.pairPickPreference, static_cast<float>(moved));
        EXPECT_GT(personality.consolidationTargetDynamic.max, 0);
    }

    ConsoleLines heard;
    app.Tap("runSeries");
    app.StepFrames(1);
    EXPECT_FALSE(app.Find("runSeries")->isEnabled());
    // The series plays on a worker in real time, not on the stepped clock.
    QElapsedTimer waited;
    waited.start();
    while (bench->Running() && waited.elapsed() < 300000) {
        QThread::msleep(20);
        app.StepFrames(1);
    }
    ASSERT_FALSE(bench->Running());
    // Every line of the series went to the console, the seats named by their types.
    const auto console = heard.Take();
    auto printed = [&](const QString& text) {
        return std::count_if(console.begin(), console.end(),
                             [&](const QString& message) { return message.contains(text); });
    };
    EXPECT_EQ(printed(QStringLiteral("#DATA# STARTING GAME ")), 99);
    EXPECT_EQ(printed(QStringLiteral("#DATA# PRINTING DATA FOR Player 0 with personality = AI_HARD")), 1);
    EXPECT_EQ(printed(QStringLiteral("#DATA# PRINTING DATA FOR Player 1 with personality = AI_MEDIUM")), 1);
    EXPECT_NE(
        bench->Report().indexOf(QStringLiteral("PRINTING DATA FOR Player 1 with personality = AI_MEDIUM")),
        -1);
    app.Tap("writeLogs");
    app.Step(0.1);
    const auto logs = QDir(app.DataDir()).entryList({QStringLiteral("SimulatorLog*.txt")});
    ASSERT_EQ(logs.size(), 1);
    QFile log(QDir(app.DataDir()).filePath(logs.front()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // 100 matches: 99 of them lead to the next, every line tagged.
    EXPECT_EQ(text.count(QStringLiteral("#DATA# STARTING GAME ")), 99);
    EXPECT_TRUE(text.contains(QStringLiteral("#DATA# STARTING GAME 98\n")));
    EXPECT_EQ(text.count(QStringLiteral("#DATA# PRINTING DATA FOR Player ")), 2);
    app.Screenshot("after-series");

    app.Tap("tuningDefault");
    app.Step(0.1);
    EXPECT_FLOAT_EQ(bench->Config().playerPersonalities[0].pairPickPreference,
                    bench->Config().defaultPersonality.pairPickPreference);
}

// A watched match holds at every turn until "Next", and is played to its end.
TEST(DeveloperScene, WatchedMatchHoldsForNext) {
    AppHarness app(Bench({1920, 1080}));
    app.Step(0.2);
    auto* bench = app.Find("developerScene")->findChild<DeveloperBench*>();
    ASSERT_NE(bench, nullptr);
    app.Tap("watchMatch");
    app.Step(0.5);
    EXPECT_TRUE(bench->WatchText().startsWith(QStringLiteral("waiting for key...")));
    app.Tap("watchNext");
    app.Step(0.5);
    // The first turn plays through, then the pace holds again.
    EXPECT_TRUE(bench->WatchText().startsWith(QStringLiteral("waiting for key...")))
        << bench->WatchText().toStdString();
    EXPECT_TRUE(bench->WatchText().contains(QStringLiteral("seat 1 to play")))
        << bench->WatchText().toStdString();
    app.Screenshot("watching");
    for (int turns = 0; turns < 200 && !bench->WatchText().startsWith(QStringLiteral("GAME ENDED"));
         ++turns) {
        app.Tap("watchNext");
        app.Step(0.3);
    }
    EXPECT_TRUE(bench->WatchText().startsWith(QStringLiteral("GAME ENDED")))
        << bench->WatchText().toStdString();
}

TEST(DeveloperScene, EveryShapeAndBack) {
    for (const QSize size : {QSize(390, 844), QSize(1024, 768)}) {
        AppHarness app(Bench(size));
        app.Step(0.2);
        app.Screenshot(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
        // Every slider's row and the series buttons are on screen or a scroll away.
        EXPECT_TRUE(app.Find("runSeries")->isVisible());
        EXPECT_GT(app.Find("tuningSliders")->property("count").toInt(), 38);
    }
    AppHarness app(Bench({720, 1280}));
    app.Step(0.2);
    app.Screenshot("portrait");
    app.Tap("developerBack");
    ASSERT_TRUE(app.StepUntil(
        [&] { return app.Window().findChild<QQuickItem*>(QStringLiteral("menuScene")); }, 3, "the menus"));
}

// A personality tuned on the bench is what every computer seat of a later ordinary match plays,
// read from that match's own planner.
TEST(DeveloperScene, TunedPersonalityReachesTheNextMatch) {
    AppHarness app(Bench({1920, 1080}));
    app.Step(0.2);
    auto* bench = app.Find("developerScene")->findChild<DeveloperBench*>();
    ASSERT_NE(bench, nullptr);
    const float shipped = Tav::AI::AIConfig::Default().playerPersonalities[1].pairPickPreference;
    auto* slider = app.Find("slider_pairPickPreference");
    app.TapAt(slider->mapToScene({slider->width() * 0.9, slider->height() / 2}));
    app.Step(0.1);
    const auto tuned = static_cast<float>(bench->Values().at(0).toDouble());
    ASSERT_NE(tuned, shipped);
    app.Tap("tuningSave");
    app.Step(0.1);
    app.Tap("developerBack");
    ASSERT_TRUE(app.StepUntil([&] { return app.Runtime().GetScenes().IsLoaded(Tav::Platform::kMenuScene); },
                              3, "the menus"));
    app.Step(0.5);

    namespace Steps = Tav::Testing::MenuSteps;
    ASSERT_TRUE(Steps::OpenLocalGames(app, true));
    ASSERT_TRUE(Steps::StartNewGame(app, 2));
    app.Step(0.5);
    auto* controller = app.Window().findChild<Tav::Match::MatchController*>();
    ASSERT_NE(controller, nullptr);
    const auto* planner = dynamic_cast<const Tav::Match::AIPlanner*>(controller->Planner());
    ASSERT_NE(planner, nullptr);
    int computers = 0;
    for (int seat = 0; seat < 3; ++seat) {
        if (planner->IsAI(seat)) {
            ++computers;
            EXPECT_FLOAT_EQ(planner->PersonalityOf(seat).pairPickPreference, tuned) << "seat " << seat;
            EXPECT_GT(planner->PersonalityOf(seat).consolidationTargetDynamic.max, 0);
        }
    }
    EXPECT_EQ(computers, 2);
}
