#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "match/GamePrefs.h"
#include "match/OptionsPrefs.h"
#include "match/SaveFolder.h"
#include "rules/Causes.h"
#include "rules/GameRecord.h"

namespace Tav::Platform {
class Preferences;
}

namespace Tav::Match {

// The lessons of the tutorial, in the order they are played.
enum class TutorialStep : int { Intro = 0, Consolid = 1, End = 2, Spirits = 3, Dragon = 4 };

// What the screens hand on from one to the next: the game to play, the causes of the running
// match, the tutorial mode; and the saved games and preferences behind them. One per app.
class DataManager : public QObject {
    Q_OBJECT
  public:
    static constexpr char kSaveFolderName[] = "SaveFiles";

    DataManager(const QString& dataFolder, Platform::Preferences& store, QObject* parent = nullptr);
    ~DataManager() override;
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // The app's one DataManager while it exists.
    static DataManager* Instance();

    bool HasCurrentGame() const { return currentGame.has_value(); }
    Rules::GameInstance& CurrentGame() { return *currentGame; }
    const Rules::GameInstance& CurrentGame() const { return *currentGame; }
    void SetCurrentGame(Rules::GameInstance game) { currentGame = std::move(game); }
    void ClearCurrentGame() { currentGame.reset(); }

    // Leaving the tutorial always starts it over from the first lesson next time.
    void LeaveTutorial();

    // The text form: header, cause list of saveList, and both of the current game.
    static std::string ConfigAsString(const Rules::GameInstance& game);
    std::string CausesToString() const;
    std::string GetSaveString() const;

    // Rewrites the current game's save file whole, giving it a path on its first save. A write
    // that fails leaves the old file as it was and raises SaveFailed; so does a current game whose
    // path lies outside the save folder, which is never written.
    bool Save(int activePlayer);
    // The saved games of the folder, unsorted. A file that cannot be read is left out and left
    // alone: it may be a newer version's, or the player may want it back.
    std::vector<Rules::GameInstance> GetGameList() const;
    // Deletes a save file; nothing outside the save folder.
    bool DeleteGame(const QString& path) const;
    // The whole text of a save file of the folder.
    std::optional<std::string> ReadSave(const QString& path) const { return saves.Read(path); }

    SaveFolder& Saves() { return saves; }
    GamePrefs& GameSetup() { return gamePrefs; }
    OptionsPrefs& Options() { return optionsPrefs; }

    bool isTutorialMode = false;
    TutorialStep tutorialStep = TutorialStep::Intro;
    // The valid causes of the running match, in the order applied.
    std::vector<Rules::GeneralCause> saveList;

  signals:
    // A save that could not be written: the player is told, the match goes on.
    void SaveFailed(const QString& path, const QString& reason);

  private:
    std::optional<Rules::GameInstance> currentGame;
    SaveFolder saves;
    GamePrefs gamePrefs;
    OptionsPrefs optionsPrefs;
};

}  // namespace Tav::Match
