#pragma once

// The developer scene's model: the tuning sliders and the personality they make, and series
// of computer matches played on a worker with their "#DATA# " figures and log files.
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "Tuning.h"

class QQuickItem;

namespace Tav::DevTools {

class DeveloperBench : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList sliderNames READ SliderNames CONSTANT)
    Q_PROPERTY(QVariantList values READ Values NOTIFY valuesChanged)
    Q_PROPERTY(QString status READ Status NOTIFY statusChanged)
    Q_PROPERTY(QString report READ Report NOTIFY reportChanged)
    Q_PROPERTY(bool running READ Running NOTIFY statusChanged)

  public:
    // `saveFolder` takes the log files.
    explicit DeveloperBench(QString saveFolder, QObject* parent = nullptr);
    ~DeveloperBench() override;

    QStringList SliderNames() const;
    QVariantList Values() const;
    QString Status() const { return status; }
    QString Report() const { return report; }
    bool Running() const { return !finished.load(); }

    Q_INVOKABLE double sliderFrom(int index) const;
    Q_INVOKABLE double sliderTo(int index) const;
    Q_INVOKABLE double sliderStep(int index) const;
    Q_INVOKABLE QString label(double value) const;
    Q_INVOKABLE void setSlider(int index, double value);
    // Every difficulty plays the sliders' personality from the next match on.
    Q_INVOKABLE void save();
    // The shipped personalities again, and the sliders showing the default.
    Q_INVOKABLE void restoreDefault();
    // Computer against computer: a hard seat, a medium seat. The figures arrive in `report`.
    Q_INVOKABLE void runSeries(int games);
    Q_INVOKABLE void writeLogFiles();
    // Back to the menus, once the current frame is over.
    Q_INVOKABLE void quit();

    // What the next match's seats play with.
    const AI::AIConfig& Config() const { return config; }
    std::function<void()> leave;

  signals:
    void valuesChanged();
    void statusChanged();
    void reportChanged();
    void seriesFinished();

  private:
    void SetStatus(const QString& text);
    void CollectSeries();

    QString saveFolder;
    AI::AIConfig config;
    TuningValues values{};
    QString status;
    QString report;
    // The rule log and the simulator's own lines of the last series.
    std::string simulatorLog;
    std::thread worker;
    std::atomic<bool> finished{true};
    std::vector<std::string> seriesLines;
    int seriesGames = 0;
};

// Builds the developer scene's model under its root and hands it to the QML as `bench`.
void SetUpDeveloperScene(QQuickItem& root, const QString& saveFolder, std::function<void()> leave);

}  // namespace Tav::DevTools
