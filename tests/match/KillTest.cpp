// Saving is safe against the process dying at any moment: a program that plays and saves
// continuously is killed again and again, and afterwards every save file reads back whole and
// replays through the rules. TAV_KILL_COUNT sets the number of kills (a short run by default).
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "RulesFixture.h"
#include "match/DataManager.h"
#include "platform/Preferences.h"
#include "rules/MatchText.h"

namespace Tav::Match::Testing {
namespace {

constexpr int kDefaultKills = 20;
constexpr int kShortestLifeMs = 20;
constexpr int kLongestLifeMs = 400;
constexpr int kStartMs = 5000;

int Kills() {
    const char* text = std::getenv("TAV_KILL_COUNT");
    return text != nullptr ? std::atoi(text) : kDefaultKills;
}

// The whole record of one file: header, causes, and a replay the rules accept to the last cause.
::testing::AssertionResult Sound(const std::string& text) {
    try {
        Rules::GameInstance game;
        Rules::MatchText::StringToConfig(text, game);
        auto rules = Rules::Testing::Deal(game.config);
        for (const auto& cause : Rules::MatchText::StringToCauses(text)) {
            if (Rules::ContainsInvalid(Rules::Testing::Send(*rules, cause))) {
                return ::testing::AssertionFailure() << "refused " << cause.ToString();
            }
        }
    } catch (const std::exception& error) {
        return ::testing::AssertionFailure() << error.what();
    }
    return ::testing::AssertionSuccess();
}

TEST(KillTest, EverySaveReadsBackAfterTheProgramIsKilledAtRandomMoments) {
    QTemporaryDir dir;
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> life(kShortestLifeMs, kLongestLifeMs);
    const int kills = Kills();
    std::size_t longest = 0;
    int filesChecked = 0;
    for (int kill = 0; kill < kills; ++kill) {
        QProcess soak;
        soak.start(QStringLiteral(TAV_SAVE_SOAK), {dir.path(), QString::number(kill)});
        ASSERT_TRUE(soak.waitForStarted(kStartMs));
        std::this_thread::sleep_for(std::chrono::milliseconds(life(random)));
        ASSERT_EQ(soak.state(), QProcess::Running) << "the soak stopped by itself: " << soak.exitCode();
        soak.kill();
        ASSERT_TRUE(soak.waitForFinished(kStartMs));

        const QDir saves(dir.filePath(QLatin1String(DataManager::kSaveFolderName)));
        const auto files = saves.entryList({QStringLiteral("*.tvs")}, QDir::Files);
        for (const QString& name : files) {
            QFile file(saves.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const std::string text = file.readAll().toStdString();
            ASSERT_TRUE(Sound(text)) << qPrintable(name) << " after kill " << kill << ": " << text;
            longest = std::max(longest, Rules::MatchText::StringToCauses(text).size());
            ++filesChecked;
        }
        Platform::Preferences preferences(dir.filePath(QStringLiteral("preferences.ini")));
        EXPECT_EQ(DataManager(dir.path(), preferences).GetGameList().size(),
                  static_cast<std::size_t>(files.size()));
    }
    EXPECT_GT(longest, 0u) << "nothing was ever saved";
    // Half-written files never show under a save's name, and listing the saves clears them away.
    for (const QString& name : QDir(dir.filePath(QLatin1String(DataManager::kSaveFolderName)))
                                   .entryList(QDir::Files | QDir::Hidden)) {
        if (!name.endsWith(QLatin1String(SaveFolder::kExtension))) {
            ADD_FAILURE() << "left beside the saves: " << qPrintable(name);
        }
    }
    std::printf("%d kills, %d save files read back, longest record %zu causes\n", kills, filesChecked,
                longest);
}

}  // namespace
}  // namespace Tav::Match::Testing
