/*
 * Connects the developer scene's QML to three jobs: tuning the computer personality, playing a
 * series on a worker thread, and stepping one watched match from the frame clock. Slider edits
 * stay in the bench until save() puts them into the shared configuration. A series runs on copies
 * of its settings and posts its lines back to the bench's own thread, so the worker writes no
 * member itself. Series and watched match feed the same log, which writeLogFiles() saves on
 * request.
 */
#include "DeveloperBench.h"

#include <QDebug>
#include <QDir>
#include <QMetaObject>
#include <QQuickItem>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <sstream>

#include "DebugBoard.h"
#include "LogFiles.h"
#include "SeriesData.h"
#include "ai/SeriesRunner.h"
#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "rules/Powers.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::DevTools {
namespace {

// Without a localization manager the key itself is shown, so the bench still works outside the
// app.
QString Said(const QString& key, const QStringList& arguments = {}) {
    auto* texts = Services::LocalizationManager::Instance();
    return texts ? texts->Format(key, arguments) : key;
}

// The pace's own status words, in the player's language.
QString PaceStatus(const std::string& status) {
    // The map holds keys, not texts, so each call looks the text up again. A status not listed
    // here is shown as it came.
    static const std::map<std::string, QString> kKeys{
        {"waiting for key...", QStringLiteral("DEV_PACE_WAITING")},
        {"Humans playing...", QStringLiteral("DEV_PACE_HUMANS")},
        {"GAME ENDED", QStringLiteral("DEV_PACE_ENDED")}};
    const auto key = kKeys.find(status);
    return key == kKeys.end() ? QString::fromStdString(status) : Said(key->second);
}

}  // namespace

// Only a reference to `home` is kept, so it must outlive the bench. Without a clock WatchFrame is
// never called and a watched match stays at its first state.
DeveloperBench::DeveloperBench(QString folder, Match::ComputerConfig& home, QObject* parent)
    : QObject(parent), saveFolder(std::move(folder)), computers(home) {
    values = SliderValuesOf(Config().defaultPersonality);
    status = Said(QStringLiteral("DEV_STATUS_READY"));
    if (auto* clock = Platform::Clock::Current()) {
        connect(clock, &Platform::Clock::Update, this, &DeveloperBench::WatchFrame);
    }
}

DeveloperBench::~DeveloperBench() {
    // Destroying a joinable std::thread ends the program, and the worker still uses `this` to post
    // its result. Closing the scene therefore waits until a running series has been played out.
    if (worker.joinable()) {
        worker.join();
    }
}

QStringList DeveloperBench::SliderNames() const {
    QStringList names;
    for (const auto& slider : TuningSliders()) {
        names.push_back(QString::fromUtf8(slider.name.data(), static_cast<qsizetype>(slider.name.size())));
    }
    return names;
}

QVariantList DeveloperBench::Values() const {
    QVariantList list;
    for (float value : values) {
        list.push_back(static_cast<double>(value));
    }
    return list;
}

double DeveloperBench::sliderFrom(int index) const {
    return static_cast<double>(TuningSliders().at(static_cast<std::size_t>(index)).from);
}
double DeveloperBench::sliderTo(int index) const {
    return static_cast<double>(TuningSliders().at(static_cast<std::size_t>(index)).to);
}
double DeveloperBench::sliderStep(int index) const {
    return static_cast<double>(TuningSliders().at(static_cast<std::size_t>(index)).step);
}

QString DeveloperBench::label(double value) const {
    return QString::fromStdString(FormatSliderValue(value));
}

// Changes the bench's own values only; the computers play with them after save().
void DeveloperBench::setSlider(int index, double value) {
    if (index < 0 || index >= static_cast<int>(TuningSliderCount)) {
        return;
    }
    values[static_cast<std::size_t>(index)] = static_cast<float>(value);
    emit valuesChanged();
}

void DeveloperBench::save() {
    // Works on a copy of the current configuration, so whatever the personality does not cover is
    // carried over.
    auto config = Config();
    UseForAllDifficulties(config, PersonalityFromSliders(values, config.defaultPersonality));
    computers.Use(std::move(config));
    SetStatus(Said(QStringLiteral("DEV_STATUS_TUNED")));
}

void DeveloperBench::restoreDefault() {
    auto config = AI::AIConfig::Default();
    UseForAllDifficulties(config, config.defaultPersonality);
    // The sliders are read from `config` before it is moved away in the next step.
    values = SliderValuesOf(config.defaultPersonality);
    computers.Use(std::move(config));
    emit valuesChanged();
    SetStatus(Said(QStringLiteral("DEV_STATUS_DEFAULT")));
}

void DeveloperBench::SetStatus(const QString& text) {
    status = text;
    emit statusChanged();
}

void DeveloperBench::runSeries(int games) {
    if (Running() || games <= 0) {
        return;
    }
    // A finished worker stays joinable until joined, and assigning over a joinable std::thread
    // ends the program. Posting the result was its last act, so this wait is short.
    if (worker.joinable()) {
        worker.join();
    }
    // The mask keeps the low 31 bits, so the seed is never negative.
    const auto seed = static_cast<std::int32_t>(std::time(nullptr) & 0x7fffffff);
    seriesGames = games;
    // Cleared before SetStatus, because `running` is announced through statusChanged.
    finished = false;
    SetStatus(Said(QStringLiteral("DEV_STATUS_SERIES_RUNNING"), {QString::number(games)}));
    // Settings and configuration are captured by value: moving or saving sliders during the run
    // does not change the series.
    worker = std::thread([this, settings = series, config = Config(), games, seed] {
        auto lines = BenchSeriesLog(settings, config, PlayBenchSeries(settings, config, games, seed, 4));
        // With the bench as context the call is queued to its thread, where the members can be
        // changed without a lock.
        QMetaObject::invokeMethod(this, [this, lines = std::move(lines)]() mutable {
            seriesLines = std::move(lines);
            CollectSeries();
        });
    });
}

void DeveloperBench::CollectSeries() {
    std::ostringstream log;
    for (const auto& line : seriesLines) {
        qInfo().noquote() << QString::fromStdString(line);
        log << line << "\n";
    }
    simulatorLog = log.str();
    // The panel shows the closing summary; the whole log goes to the console and the files.
    QStringList shown;
    // Stays true once the first seat's dashed rule is met. The start lines hold a shorter run of
    // dashes and do not trigger it.
    bool summary = false;
    for (const auto& line : seriesLines) {
        summary = summary || line.find("----------------------------------------") != std::string::npos;
        if (summary) {
            // Drops the seven characters of "#DATA# ": "#DATA# WinCount = 3" is shown as "WinCount
            // = 3".
            shown.push_back(QString::fromStdString(line.substr(7)));
        }
    }
    report = shown.join(QLatin1Char('\n'));
    // Set before SetStatus, whose signal makes the QML read `running` again.
    finished = true;
    emit reportChanged();
    SetStatus(Said(QStringLiteral("DEV_STATUS_SERIES_DONE"), {QString::number(seriesGames)}));
}

void DeveloperBench::watchMatch() {
    const auto seed = static_cast<std::int32_t>(std::time(nullptr) & 0x7fffffff);
    Rules::MatchRandom draws(seed);
    // Spirit first, then dragon: both come from one random sequence, so swapping the draws would
    // change the match a seed gives.
    const int spirit = Rules::SpiritEnumExt::GetSpiritFromIndex(draws.Next(11));
    const int dragon = Rules::SpiritEnumExt::GetDragonFromIndex(draws.Next(11));
    watchRules =
        std::make_unique<Rules::TavRules>(Rules::TavRulesConfig::Make(seed, 2, 0, 0, 0, dragon, spirit));
    watchRules->Prepare();
    const std::vector<Rules::PlayerType> types = {Rules::PlayerType::AI_HARD, Rules::PlayerType::AI_MEDIUM};
    watchManager = AI::AIManager();
    // The manager keeps a pointer to the configuration: the match keeps its own copy.
    watchConfig = Config();
    watchManager.Init(*watchRules, types, watchConfig);
    // The pace gets its time in seconds, 2500000 microseconds becoming 2.5, from a clock that does
    // not jump when the system time is set.
    pace = std::make_unique<TrainingPace>(paceSettings, [] {
        return static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(
                                       std::chrono::steady_clock::now().time_since_epoch())
                                       .count()) /
               1e6;
    });
    pace->WaitingForComputer();
    // Causes left from an earlier watched match belong to other rules and must not be played in
    // this one.
    pending.clear();
    lastCause.clear();
    ShowWatch();
}

void DeveloperBench::next() {
    if (pace) {
        pace->PressKey();
    }
}

void DeveloperBench::cyclePace() {
    // Steps through the values 0 to 3 and wraps: 3 gives (3 + 1) % 4 = 0.
    paceSettings.step = static_cast<PaceStep>((static_cast<int>(paceSettings.step) + 1) % 4);
    emit watchChanged();
}

// Runs on every clock update and plays at most one cause, when the pace lets the frame through.
// The seat is noted beforehand, so a different active player afterwards shows that the turn has
// changed hands.
void DeveloperBench::WatchFrame() {
    if (!watchRules || !pace || pace->Ended()) {
        return;
    }
    const auto& state = watchRules->GetReadonlySnapshot();
    const int seat = state.ActivePlayer();
    if (pace->Frame(seat, watchManager.PlayerStatusText(seat)) && !state.IsOver()) {
        if (pending.empty()) {
            pending = watchManager.ChooseCauses(seat);
            // Reversed so that pop_back takes the causes in their chosen order: A, B, C is stored
            // as C, B, A and A leaves first.
            std::reverse(pending.begin(), pending.end());
        }
        if (pending.empty()) {
            // With nothing to play the match could not move on, so the watch ends here.
            pace->GameEnded();
        } else {
            auto cause = pending.back();
            pending.pop_back();
            lastCause = cause.ToString();
            const bool refused = Rules::ContainsInvalid(watchRules->CauseManager().CauseValidator(cause));
            if (refused) {
                // The remaining causes were chosen on the assumption that this one would pass; the
                // next permitted frame chooses anew.
                pending.clear();
            }
            if (state.IsOver()) {
                pace->GameEnded();
            } else {
                if (cause.causeId == Rules::CauseId::TurnPassed || state.ActivePlayer() != seat) {
                    pending.clear();
                    pace->TurnEnded();
                }
                pace->WaitingForComputer();
            }
        }
    }
    // Reached in the frame that ends the match too; after that the early return at the top skips
    // it, so the closing lines have to be taken now.
    for (const auto& line : pace->TakeLines()) {
        qInfo().noquote() << QString::fromStdString(line);
        simulatorLog += line + "\n";
    }
    ShowWatch();
}

void DeveloperBench::ShowWatch() {
    if (!watchRules) {
        return;
    }
    const auto& state = watchRules->GetReadonlySnapshot();
    const QString turn = Said(
        QStringLiteral("DEV_WATCH_TURN"),
        {QString::number(state.TurnIndex()), QString::number(state.ActivePlayer()),
         QString::number(state.Player(0).PlayerScore()), QString::number(state.Player(1).PlayerScore())});
    watchText =
        QStringLiteral("%1\n%2\n%3")
            .arg(PaceStatus(pace ? pace->Status() : std::string()), turn, QString::fromStdString(lastCause));
    emit watchChanged();
}

void DeveloperBench::quit() {
    if (leave) {
        // Queued even on the same thread, so the QML handler that called quit() returns before the
        // scene is left.
        QMetaObject::invokeMethod(this, leave, Qt::QueuedConnection);
    }
}

void DeveloperBench::writeLogFiles() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The bench gathers its lines in one log, so the rule log is passed empty and its file is
    // still created.
    const auto result = WriteLogFiles(saveFolder.toStdString(), std::string(), simulatorLog, local);
    SetStatus(result.error.empty() ? Said(QStringLiteral("DEV_STATUS_LOGS"), {saveFolder})
                                   : QString::fromStdString(result.error));
}

void SetUpDeveloperScene(QQuickItem& root, const QString& saveFolder, std::function<void()> leave) {
    auto* computers = Match::ComputerConfig::Instance();
    if (computers == nullptr) {
        // Outside the app the tuning lasts as long as the scene.
        computers = new Match::ComputerConfig(&root);
    }
    // Owned by the root item and deleted with it.
    auto* bench = new DeveloperBench(saveFolder, *computers, &root);
    bench->setObjectName(QStringLiteral("developerBench"));
    root.setProperty("bench", QVariant::fromValue(bench));
    bench->leave = std::move(leave);
    // The debug matches keep their saves in a folder of their own, out of the player's list.
    if (auto* runtime = Platform::Runtime::Instance()) {
        auto* board = new DebugBoard(QDir(saveFolder).filePath(QStringLiteral("DebugBoard")),
                                     runtime->GetPreferences(), &root);
        board->setObjectName(QStringLiteral("debugBoard"));
        // A function instead of a value: the board gets the configuration as it stands whenever it
        // asks.
        board->personality = [] { return Match::ComputerConfig::Current(); };
        root.setProperty("board", QVariant::fromValue(board));
    }
}

}  // namespace Tav::DevTools
