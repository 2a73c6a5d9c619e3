/*
 * Carries the current game and its list of applied causes between screens, and turns them into
 * save files and back. Save joins the game's configuration text with the causes in saveList and
 * hands the result to SaveFolder. GetGameList goes the other way, parsing each file's
 * configuration and checking its causes before offering the game. The first object built registers
 * itself as the shared instance until it is destroyed.
 */
#include "match/DataManager.h"

#include <QDir>
#include <QFileInfo>

#include "match/MatchLog.h"
#include "rules/CastleLayout.h"
#include "rules/MatchText.h"

namespace Tav::Match {

namespace {
DataManager* instance = nullptr;
}

DataManager::DataManager(const QString& dataFolder, Platform::Preferences& store, QObject* parent)
    : QObject(parent),
      saves(QDir(dataFolder).filePath(QLatin1String(kSaveFolderName))),
      gamePrefs(store),
      optionsPrefs(store) {
    if (instance == nullptr) {
        instance = this;
    }
}

DataManager::~DataManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

DataManager* DataManager::Instance() {
    return instance;
}

void DataManager::LeaveTutorial() {
    isTutorialMode = false;
    tutorialStep = TutorialStep::Intro;
}

std::string DataManager::ConfigAsString(const Rules::GameInstance& game) {
    return Rules::MatchText::ConfigAsString(game);
}

std::string DataManager::CausesToString() const {
    return Rules::MatchText::CausesToString(saveList);
}

// Without a current game the text holds causes alone, with no configuration in front.
std::string DataManager::GetSaveString() const {
    return HasCurrentGame() ? ConfigAsString(CurrentGame()) + CausesToString() : CausesToString();
}

bool DataManager::Save(int activePlayer) {
    if (!HasCurrentGame()) {
        return false;
    }
    auto& game = CurrentGame();
    // Set before GetSaveString runs, so the text is built from the updated record.
    game.activePlayer = activePlayer;
    QString path = QString::fromStdString(game.savePath);
    if (path.isEmpty()) {
        path = saves.NewSavePath(QDateTime::currentDateTime());
        // Recorded before the write, so after a failed first save the next attempt uses the same
        // path instead of asking for a new one.
        game.savePath = path.toStdString();
    }
    if (const auto failure = saves.Write(path, GetSaveString())) {
        qCInfo(LogMatch).noquote() << "save not written:" << *failure;
        emit SaveFailed(path, *failure);
        return false;
    }
    return true;
}

std::vector<Rules::GameInstance> DataManager::GetGameList() const {
    std::vector<Rules::GameInstance> games;
    saves.RemoveUnfinishedWrites();
    for (const QString& path : saves.List()) {
        const auto text = saves.Read(path);
        Rules::GameInstance game;
        // An unread file and a parse error take the same exit: the file is logged and skipped, and
        // the loop goes on with the next.
        try {
            if (!text) {
                throw Rules::RulesDataError("cannot be read");
            }
            Rules::MatchText::StringToConfig(*text, game);
            // A cause list that cannot be read would fail the resume: leave such a game out too.
            (void)Rules::MatchText::StringToCauses(*text);
        } catch (const Rules::RulesDataError& error) {
            qCInfo(LogMatch).noquote() << "saved game left out of the list:" << path << error.what();
            continue;
        }
        game.savePath = path.toStdString();
        // Whatever the text said, a game from the folder is listed as local.
        // MatchController::SceneStart picks its online branch by isOnline and would otherwise not
        // read the save file.
        game.isOnline = false;
        game.isRanked = false;
        game.onlineConfig.clear();
        game.onlineCauses.clear();
        game.lastModDate = std::chrono::system_clock::time_point(
            std::chrono::milliseconds(QFileInfo(path).lastModified().toMSecsSinceEpoch()));
        games.push_back(std::move(game));
    }
    return games;
}

// False means either that the path was refused or that the deletion itself failed; only the
// refusal is logged here.
bool DataManager::DeleteGame(const QString& path) const {
    if (!saves.Holds(path)) {
        qCInfo(LogMatch).noquote() << "not deleted, not a save file of the folder:" << path;
        return false;
    }
    return saves.Delete(path);
}

}  // namespace Tav::Match
