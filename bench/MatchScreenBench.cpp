// The match screen's frames and memory: computer matches played on screen at 1280x800 in the
// software renderer, off screen, with every frame drawn whole.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "match/AIPlanner.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "presentation/director/MatchPreview.h"
#include "presentation/director/TavGraphicManager.h"
#include "rules/Causes.h"
#include "services/Services.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMatchScene = 2;

// The heap's bytes in use, in megabytes: what is kept, without the pages the allocator holds on to.
double HeapInUseMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The process's resident memory, in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

QGuiApplication& Application() {
    static int argc = 1;
    static char name[] = "tav-bench";
    static char* argv[] = {name, nullptr};
    // Never destroyed: it must outlive every static that Qt tears down at exit.
    static QGuiApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        qputenv("QT_QUICK_BACKEND", "software");
        Tav::Platform::Runtime::PrepareProcess();
        return new QGuiApplication(argc, argv);
    }();
    return *application;
}

// The main thread's own processor time: what a frame costs, whatever else the machine runs.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Figures {
    std::vector<double> frameMs;
    std::vector<double> frameCpuMs;
    std::vector<double> residentAfterMatch;
    std::vector<double> heapAfterMatch;
    int unfinished = 0;
};

int CountItems(const QQuickItem* item) {
    int count = 1;
    for (const auto* child : item->childItems()) {
        count += CountItems(child);
    }
    return count;
}

// With TAV_BENCH_FRAME_LOG set, one line a counted frame goes to that file: where its processor
// time went (clock step with routines and animations, the window's own events with polish, sync
// and render, the whole-window grab), the scene graph's sync and render time, the items the
// frame added or removed and the storyboards that were playing. Finding the slow frames needs it;
// the figures do not.
class FrameLog {
  public:
    FrameLog() {
        const QByteArray path = qgetenv("TAV_BENCH_FRAME_LOG");
        if (!path.isEmpty()) {
            out.open(path.toStdString(), std::ios::app);
            if (out.tellp() == 0) {
                out << "match\tframe\tcpu\tstep\tevents\tgrab\tsync\trender\titems\tadded\tplaying\n";
            }
        }
    }
    [[nodiscard]] bool On() const { return out.is_open(); }

    void Watch(QQuickWindow& window, Tav::Presentation::TavGraphicManager& director) {
        if (!On()) {
            return;
        }
        const auto mark = [](double& start) { start = ThreadCpuMs(); };
        const auto add = [](double& sum, const double& start) { sum += ThreadCpuMs() - start; };
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window, [this, mark] { mark(syncStart); },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::afterSynchronizing, &window, [this, add] { add(syncMs, syncStart); },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::beforeRendering, &window, [this, mark] { mark(renderStart); },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::afterRendering, &window, [this, add] { add(renderMs, renderStart); },
            Qt::DirectConnection);
        director.WatchConsequences([this](const Tav::Rules::GeneralConsequence& consequence, bool played) {
            const auto name = Tav::Rules::ConsequenceIdName(consequence.consequenceId);
            if (!played) {
                playing.push_back(name);
                started += (started.empty() ? "" : ",") + name;
            } else if (const auto found = std::find(playing.begin(), playing.end(), name);
                       found != playing.end()) {
                playing.erase(found);
            }
        });
    }

    void BeginFrame() {
        syncMs = 0;
        renderMs = 0;
        started.clear();
    }

    void EndFrame(int match, int frame, double cpu, double step, double events, double grab, int items) {
        std::string shown = started.empty() ? std::string() : "+" + started;
        for (const auto& name : playing) {
            shown += (shown.empty() ? "" : " ") + name;
        }
        out << match << '\t' << frame << '\t' << cpu << '\t' << step << '\t' << events << '\t' << grab << '\t'
            << syncMs << '\t' << renderMs << '\t' << items << '\t' << items - lastItems << '\t'
            << (shown.empty() ? "-" : shown) << '\n';
        lastItems = items;
    }

  private:
    std::ofstream out;
    double syncStart = 0;
    double renderStart = 0;
    double syncMs = 0;
    double renderMs = 0;
    int lastItems = 0;
    std::vector<std::string> playing;
    std::string started;
};

// One computer match of `seats` seats, to its end; the frames of thinking seats are not counted
// (they wait on the worker, not on drawing).
void PlayMatch(int index, int seats, Figures& figures) {
    QTemporaryDir dir;
    Tav::Platform::Preferences preferences(dir.filePath("preferences.ini"));
    Tav::Match::DataManager data(dir.path(), preferences);
    Tav::Rules::GameInstance game;
    game.config = Tav::Presentation::MatchPreview::DefaultConfig();
    game.config.randomSeed = 1000 + index;
    game.config.playerCount = seats;
    game.config.boardLayoutId = seats == 2 ? 12 : seats == 3 ? 13 : 14;
    const char* names[] = {"Ayla", "Bruno", "Chen", "Dana"};
    for (int i = 0; i < seats; ++i) {
        game.playerInstanceList.push_back({names[i], Tav::Rules::PlayerType::AI_EASY, -1, 0});
    }
    data.SetCurrentGame(game);

    Tav::Platform::RuntimeOptions options;
    options.launch.window = {1280, 800};
    options.launch.dataDir = dir.path();
    options.clockMode = Tav::Platform::ClockMode::Stepped;
    Tav::Platform::Runtime runtime(options);
    Tav::Services::Install(runtime);
    Tav::Match::MatchController* controller = nullptr;
    FrameLog log;
    runtime.GetScenes().Register(kMatchScene, "Scenes/Match", [&](QQuickItem& root) {
        auto* director = new Tav::Presentation::TavGraphicManager(root);
        log.Watch(runtime.Window(), *director);
        Tav::Match::MatchScene scene(*director);
        scene.makePlanner = [] { return std::make_unique<Tav::Match::AIPlanner>(); };
        controller = new Tav::Match::MatchController(data, std::move(scene), {}, &root);
        director->Attach(controller, data.CurrentGame().playerInstanceList);
        controller->SceneStart();
        controller->TriggerGameStart();
    });
    if (!runtime.GetScenes().Load(kMatchScene) || !controller) {
        // No scene, no match: its empty frames would only flatter the figures.
        ++figures.unfinished;
        return;
    }
    runtime.Show();
    // The speed option's pace, as most players set it.
    runtime.GetClock().SetTimeScale(2);
    int drawn = 0;
    QObject::connect(
        &runtime.Window(), &QQuickWindow::afterRendering, &runtime.Window(), [&drawn] { ++drawn; },
        Qt::DirectConnection);
    const auto over = [&] {
        return controller && controller->Rulebook()->GetReadonlySnapshot().IsOver() &&
               controller->PendingConsequences() == 0 && !controller->IsThinking();
    };
    constexpr int kFrameCap = 60 * 60 * 20;
    for (int frame = 0; frame < kFrameCap && !over(); ++frame) {
        const bool thinking = controller && controller->IsThinking();
        if (thinking) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        log.BeginFrame();
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuMs();
        // What StepFrames(1) does, in its parts, so that the log can tell them apart.
        runtime.GetClock().AdvanceFrame(Tav::Platform::Clock::kFrameSeconds);
        const double cpuStepped = ThreadCpuMs();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double cpuEvents = ThreadCpuMs();
        // Every frame drawn whole, changed or not: more than the window would draw.
        benchmark::DoNotOptimize(runtime.Window().grabWindow());
        const double cpuEnd = ThreadCpuMs();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!thinking) {
            figures.frameMs.push_back(ms);
            figures.frameCpuMs.push_back(cpuEnd - cpuStart);
            if (log.On()) {
                log.EndFrame(index, frame, cpuEnd - cpuStart, cpuStepped - cpuStart, cpuEvents - cpuStepped,
                             cpuEnd - cpuEvents, CountItems(runtime.Window().contentItem()));
            }
        }
    }
    figures.unfinished += over() ? 0 : 1;
    runtime.GetScenes().Unload(kMatchScene);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_MatchScreenFramesAndMemory(benchmark::State& bench) {
    (void)Application();
    Figures figures;
    for (auto _ : bench) {
        // TAV_BENCH_MATCHES plays fewer (or more) for a quick look or a memory profile.
        const int matches = qEnvironmentVariableIsSet("TAV_BENCH_MATCHES")
                                ? qEnvironmentVariableIntValue("TAV_BENCH_MATCHES")
                                : 10;
        for (int m = 0; m < matches; ++m) {
            PlayMatch(m, 2 + m % 3, figures);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            figures.residentAfterMatch.push_back(ResidentMegabytes());
            figures.heapAfterMatch.push_back(HeapInUseMegabytes());
        }
    }
    const auto report = [&bench](std::vector<double> sorted, const std::string& name) {
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&sorted](double q) {
            return sorted.empty()
                       ? 0.0
                       : sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
        };
        const auto within = std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms <= 16.0; });
        bench.counters[name + "_p50"] = at(0.5);
        bench.counters[name + "_p99"] = at(0.99);
        bench.counters[name + "_max"] = sorted.empty() ? 0.0 : sorted.back();
        bench.counters[name + "_within_16ms_pct"] =
            sorted.empty() ? 0.0 : 100.0 * static_cast<double>(within) / static_cast<double>(sorted.size());
    };
    bench.counters["frames"] = static_cast<double>(figures.frameMs.size());
    // Wall time counts the waits for a busy machine's processors; processor time does not.
    report(figures.frameMs, "frame_ms");
    report(figures.frameCpuMs, "frame_cpu_ms");
    const auto& rss = figures.residentAfterMatch;
    bench.counters["rss_mb_after_first"] = rss.empty() ? 0.0 : rss.front();
    bench.counters["rss_mb_peak"] = rss.empty() ? 0.0 : *std::max_element(rss.begin(), rss.end());
    // Growth from the second match on: the first pays for caches that stay (art, templates).
    bench.counters["rss_mb_growth_2_to_10"] = rss.size() < 2 ? 0.0 : rss.back() - rss[1];
    bench.counters["unfinished_matches"] = figures.unfinished;
    for (std::size_t m = 0; m < rss.size(); ++m) {
        bench.counters["rss_mb_after_" + std::to_string(m + 1)] = rss[m];
        bench.counters["heap_mb_after_" + std::to_string(m + 1)] = figures.heapAfterMatch[m];
    }
}
BENCHMARK(BM_MatchScreenFramesAndMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
