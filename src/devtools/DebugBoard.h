#pragma once

// The developer scene's debug match: the match controller run with the debug board as its view
// and the board's clicks as its input. Seat 0 is always played by clicks; seat 1 by clicks too,
// or by a computer player with the bench's personality as it was when the match began.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "DebugPlanner.h"
#include "SimulatorGraphicManager.h"
#include "SimulatorInteractionManager.h"
#include "ai/AIManager.h"

namespace Tav::Platform {
class Preferences;
}
namespace Tav::Match {
class DataManager;
class MatchController;
}  // namespace Tav::Match

namespace Tav::DevTools {

class DebugBoard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The developer scene's set-up makes the debug board")
    // Named in full: the type description matches property types to classes by their full names.
    Q_PROPERTY(Tav::DevTools::SimulatorGraphicManager* view READ View CONSTANT)
    Q_PROPERTY(Tav::DevTools::SimulatorInteractionManager* input READ Input CONSTANT)
    Q_PROPERTY(QString spiritName READ SpiritName NOTIFY settingsChanged)
    Q_PROPERTY(bool computerOpponent READ ComputerOpponent NOTIFY settingsChanged)
    Q_PROPERTY(bool running READ Running NOTIFY statusChanged)
    Q_PROPERTY(QString status READ Status NOTIFY statusChanged)
    // Per seat, what its computer player last told of its search; empty for a person.
    Q_PROPERTY(QStringList seatStatus READ SeatStatus NOTIFY seatStatusChanged)

  public:
    // `dataFolder` takes the debug matches' own save files, apart from the player's.
    DebugBoard(const QString& dataFolder, Platform::Preferences& preferences, QObject* parent = nullptr);
    ~DebugBoard() override;

    SimulatorGraphicManager* View() { return view.get(); }
    SimulatorInteractionManager* Input() { return input.get(); }
    SimulatorGraphicManager& Graphic() { return *view; }
    SimulatorInteractionManager& Interactions() { return *input; }
    Match::MatchController* Controller() { return controller.get(); }
    // What the running match's computer seat plays with.
    const AI::AIConfig& MatchConfig() const { return matchConfig; }
    QString SpiritName() const;
    bool ComputerOpponent() const { return computerOpponent; }
    bool Running() const;
    QString Status() const;
    QStringList SeatStatus() const;

    // The spirit of the next match: none, then each of the ten in turn.
    Q_INVOKABLE void cycleSpirit();
    void SetSpirit(Rules::SpiritType next) {
        spirit = next;
        emit settingsChanged();
    }
    Q_INVOKABLE void toggleOpponent();
    // Deals a new match; `config` is what its computer seat plays with.
    void NewMatch(const AI::AIConfig& config, std::int32_t seed);
    // A new match with a seed from the clock and the personality of `personality`.
    Q_INVOKABLE void newMatch();
    std::function<AI::AIConfig()> personality;

  signals:
    void settingsChanged();
    void statusChanged();
    void seatStatusChanged();

  private:
    void ForgetSave();
    // Once a frame: the computer seats' texts, when they changed.
    void PollComputerStatus();

    std::unique_ptr<Match::DataManager> data;
    std::unique_ptr<SimulatorGraphicManager> view;
    std::unique_ptr<SimulatorInteractionManager> input;
    AI::AIConfig matchConfig;
    Rules::SpiritType spirit = Rules::SpiritType::None;
    bool computerOpponent = false;
    std::shared_ptr<ComputerStatus> computerStatus = std::make_shared<ComputerStatus>();
    unsigned shownStatus = 0;
    // Declared last: gone first, it stops any computer turn before what it uses goes.
    std::unique_ptr<Match::MatchController> controller;
};

}  // namespace Tav::DevTools
