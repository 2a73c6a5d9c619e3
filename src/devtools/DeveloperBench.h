#pragma once

// The developer scene's model: the tuning sliders and the personality they make, and series
// of computer matches played on a worker with their "#DATA# " figures and log files.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "BenchSeries.h"
#include "TrainingPace.h"
#include "Tuning.h"
#include "ai/AIManager.h"
#include "match/ComputerConfig.h"
#include "rules/TavRules.h"

class QQuickItem;

namespace Tav::DevTools {

class DeveloperBench : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The developer scene's set-up makes the bench")
    Q_PROPERTY(QStringList sliderNames READ SliderNames CONSTANT)
    Q_PROPERTY(QVariantList values READ Values NOTIFY valuesChanged)
    Q_PROPERTY(QString status READ Status NOTIFY statusChanged)
    Q_PROPERTY(QString report READ Report NOTIFY reportChanged)
    Q_PROPERTY(bool running READ Running NOTIFY statusChanged)
    Q_PROPERTY(QString watchText READ WatchText NOTIFY watchChanged)
    Q_PROPERTY(int pace READ Pace NOTIFY watchChanged)

  public:
    // `saveFolder` takes the log files; `computers` is the app's configuration that the tuning
    // replaces.
    DeveloperBench(QString saveFolder, Match::ComputerConfig& computers, QObject* parent = nullptr);
    ~DeveloperBench() override;

    QStringList SliderNames() const;
    QVariantList Values() const;
    QString Status() const { return status; }
    QString Report() const { return report; }
    bool Running() const { return !finished.load(); }
    QString WatchText() const { return watchText; }
    int Pace() const { return static_cast<int>(paceSettings.step); }

    Q_INVOKABLE double sliderFrom(int index) const;
    Q_INVOKABLE double sliderTo(int index) const;
    Q_INVOKABLE double sliderStep(int index) const;
    Q_INVOKABLE QString label(double value) const;
    Q_INVOKABLE void setSlider(int index, double value);
    // Every difficulty plays the sliders' personality from the next match on, until the app ends.
    Q_INVOKABLE void save();
    // Every difficulty plays the default personality from the next match on, and the sliders show it.
    Q_INVOKABLE void restoreDefault();
    // `games` matches of the bench's seats, with the bench's personalities. The figures arrive in
    // `report`, every line on the console.
    Q_INVOKABLE void runSeries(int games);
    Q_INVOKABLE void writeLogFiles();
    // One match, hard against medium, played action by action at the chosen pace.
    Q_INVOKABLE void watchMatch();
    // The key the pace waits for.
    Q_INVOKABLE void next();
    // Every step, turn, round or match per key, in turn.
    Q_INVOKABLE void cyclePace();
    // Back to the menus, once the current frame is over.
    Q_INVOKABLE void quit();

    // What the next match's seats play with.
    const AI::AIConfig& Config() const { return computers.Config(); }
    const BenchSeries& SeriesSettings() const { return series; }
    std::function<void()> leave;

  signals:
    void valuesChanged();
    void statusChanged();
    void reportChanged();
    void watchChanged();

  private:
    void SetStatus(const QString& text);
    void CollectSeries();
    void WatchFrame();
    void ShowWatch();

    QString saveFolder;
    Match::ComputerConfig& computers;
    BenchSeries series;
    TuningValues values{};
    QString status;
    QString report;
    // The rule log and the simulator's own lines of the last series.
    std::string simulatorLog;
    std::thread worker;
    std::atomic<bool> finished{true};
    std::vector<std::string> seriesLines;
    int seriesGames = 0;
    PaceSettings paceSettings{PaceStep::EveryTurn, true, true};
    std::unique_ptr<Rules::TavRules> watchRules;
    AI::AIConfig watchConfig;
    AI::AIManager watchManager;
    std::unique_ptr<TrainingPace> pace;
    std::vector<Rules::GeneralCause> pending;
    std::string lastCause;
    QString watchText;
};

// Builds the developer scene's model under its root and hands it to the QML as `bench`.
void SetUpDeveloperScene(QQuickItem& root, const QString& saveFolder, std::function<void()> leave);

}  // namespace Tav::DevTools
