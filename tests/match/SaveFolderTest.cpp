// The save folder: whole-file replacement, names that never clash, damaged files left alone, and
// no write or delete outside the folder whatever a game record's path says.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "MatchRig.h"
#include "RulesFixture.h"

namespace Tav::Match::Testing {
namespace {

using Rules::PlayerType;

// Fixed rather than the current time, so the tests can spell out the file names they expect: this
// second becomes 20260301120000.
const QDateTime kNoon(QDate(2026, 3, 1), QTime(12, 0, 0));

// Two human seats on seed 5 with starting seat 0, castle 12 and neither dragon nor spirit, so each
// call describes the same deal.
Rules::GameInstance TwoPeople() {
    return MatchRig::Game(Rules::TavRulesConfig::Make(5, 2, 0, 0, 12, 0, 0),
                          {PlayerType::Human, PlayerType::Human});
}

// A failed ASSERT leaves only this helper, so the calling test runs on with the failure noted. The
// file is closed when the local QFile goes out of scope, before the caller looks at it.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty bytes, so comparing with non-empty content also
// proves that the file is still there.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SaveFolder, SaveReplacesTheWholeFileAndLeavesNothingBesideIt) {
    MatchRig rig;
    rig.data->SetCurrentGame(TwoPeople());
    // The first save chooses the path and stores it in the current game, so savePath is read only
    // after this call.
    ASSERT_TRUE(rig.data->Save(-1));
    const QString path = QString::fromStdString(rig.data->CurrentGame().savePath);
    EXPECT_EQ(QFileInfo(path).absolutePath(), rig.SaveFolderPath());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("Save")));

    // Put straight into the list, past the rules: the second save only needs a text that differs
    // from the first.
    rig.data->saveList.push_back(Rules::GeneralCause::Plain(0, Rules::CauseId::TurnPassed, {0}));
    ASSERT_TRUE(rig.data->Save(1));
    EXPECT_EQ(rig.FileText(path), rig.data->GetSaveString());
    // Hidden files are listed too, so a temporary file left behind by the replacement would show
    // up here.
    EXPECT_EQ(QDir(rig.SaveFolderPath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(path).fileName()});
    EXPECT_EQ(rig.data->CurrentGame().savePath, path.toStdString())
        << "the path never changes after the first save";
}

TEST(SaveFolder, GamesFirstSavedInOneSecondTakeTheNextFreeStamp) {
    MatchRig rig;
    auto& saves = rig.data->Saves();
    ASSERT_TRUE(saves.Ensure());
    // One file of that second is already on disk, from an earlier run.
    WriteFile(QDir(saves.Path()).filePath(QStringLiteral("Save20260301120000.tvs")), "x");
    const QString first = saves.NewSavePath(kNoon);
    // No file was written under the first name, yet it must not be handed out again: second 00 is
    // taken on disk, 01 has been given away, so 02 is next.
    const QString second = saves.NewSavePath(kNoon);
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("Save20260301120001.tvs"));
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("Save20260301120002.tvs"));

    // Two new games saved back to back keep two files.
    for (int game = 0; game < 2; ++game) {
        rig.data->SetCurrentGame(TwoPeople());
        ASSERT_TRUE(rig.data->Save(-1));
    }
    // The planted file plus one for each of the two games.
    EXPECT_EQ(rig.SaveFiles().size(), 3);
}

TEST(SaveFolder, DamagedFilesAreLeftOutOfTheListAndLeftInPlace) {
    MatchRig rig;
    rig.data->SetCurrentGame(TwoPeople());
    ASSERT_TRUE(rig.data->Save(-1));
    const QDir folder(rig.SaveFolderPath());
    // In order: no content, stray bytes, a letter among a cause's numbers, a header that stops
    // after 8 of its 12 fields, and a full header under a name that is not Save plus a stamp.
    const QList<std::pair<QString, QByteArray>> damaged = {
        {QStringLiteral("Save20250101000000.tvs"), ""},
        {QStringLiteral("Save20250101000001.tvs"), "\x01\x02garbage"},
        {QStringLiteral("Save20250101000002.tvs"), "0,0/A,B/0,0/0,0/0/0/-1/5/2/12/0$0,0,x,1,1,1/"},
        {QStringLiteral("Save20250101000003.tvs"), "0,0/A,B/0,0/0,0/0/0/-1/5$"},
        {QStringLiteral("MySave.tvs"), "0,0/A,B/0,0/0,0/0/0/-1/5/2/12/0/0$"},
    };
    for (const auto& [name, bytes] : damaged) {
        WriteFile(folder.filePath(name), bytes);
    }
    const auto games = rig.data->GetGameList();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].savePath, rig.data->CurrentGame().savePath);
    EXPECT_EQ(games[0].playerInstanceList, rig.data->CurrentGame().playerInstanceList);
    // The list has to fill in the modification time; a default time_point would mean it was left
    // unset. SaveSoak sorts by this value to find the newest save.
    EXPECT_NE(games[0].lastModDate, std::chrono::system_clock::time_point{});
    // Listing must neither delete nor repair what it skips, so the bytes are compared after
    // GetGameList has run.
    for (const auto& [name, bytes] : damaged) {
        EXPECT_EQ(ReadFile(folder.filePath(name)), bytes) << qPrintable(name);
    }
}

TEST(SaveFolder, PathsOutsideTheFolderAreNeverWrittenNorDeleted) {
    MatchRig rig;
    // The folder must exist, or the path through ".." could fail merely because it does not
    // resolve, which would prove nothing about the refusal.
    ASSERT_TRUE(rig.data->Saves().Ensure());
    const QDir data(rig.dir.path());
    const QString outside = data.filePath(QStringLiteral("Save20260301120000.tvs"));
    WriteFile(outside, "keep me");
    // Made for the same reason: a write into this folder could succeed if the path were not
    // refused.
    QDir().mkpath(data.filePath(QStringLiteral("elsewhere")));
    const QString saves = rig.SaveFolderPath();
    const QStringList paths = {
        outside,                                                            // beside the folder
        saves + QStringLiteral("/../Save20260301120000.tvs"),               // out through ".."
        data.filePath(QStringLiteral("elsewhere/Save20260301120000.tvs")),  // another folder
        QStringLiteral("5f3a9c0e2b7d41"),                                   // an online challenge id
        saves + QStringLiteral("/preferences.ini"),                         // not a save name
    };
    int failures = 0;
    // Save reports through this signal as well as its return value. The five paths must give
    // exactly five signals, so the refused deletes add none.
    QObject::connect(rig.data.get(), &DataManager::SaveFailed,
                     [&](const QString&, const QString&) { ++failures; });
    for (const QString& path : paths) {
        auto game = TwoPeople();
        game.savePath = path.toStdString();
        rig.data->SetCurrentGame(game);
        EXPECT_FALSE(rig.data->Save(-1)) << qPrintable(path);
        EXPECT_FALSE(rig.data->DeleteGame(path)) << qPrintable(path);
    }
    EXPECT_EQ(failures, paths.size());
    EXPECT_EQ(ReadFile(outside), "keep me");
    EXPECT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral("elsewhere/Save20260301120000.tvs"))));
    // The bare id is a relative path, so a write that slipped through would land in the working
    // directory.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("5f3a9c0e2b7d41"))));
    EXPECT_TRUE(rig.SaveFiles().isEmpty());
}

TEST(SaveFolder, AFailedWriteKeepsTheOldFileAndTellsThePlayerOnce) {
    MatchRig rig;
    rig.computerPlayers = false;
    rig.Open(TwoPeople());
    rig.controller->TriggerGameStart();
    rig.StepFrames(5);
    // The first move saves; then the file's place is taken by a folder, so no write can land.
    auto play = [&rig] {
        // The legal causes are read afresh for each move, because the move before has changed the
        // position.
        const auto legal = Rules::Testing::LegalCauses(*rig.controller->Rulebook());
        rig.controller->EnqueueCause(legal.front());
        rig.StepFrames(10);
    };
    play();
    const QString path = QString::fromStdString(rig.data->CurrentGame().savePath);
    const auto before = rig.FileText(path);
    ASSERT_FALSE(before.empty());
    // The old file is moved aside rather than removed, so its content can still be compared after
    // the failed saves.
    ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".kept")));
    ASSERT_TRUE(QDir().mkpath(path));
    play();
    play();
    ASSERT_EQ(rig.view.problems.size(), 1u) << "told once for a run of failures";
    EXPECT_EQ(rig.view.problems[0].kind, MatchProblemKind::SaveNotWritten);
    // A failed write lets the match go on, unlike a refused record, whose problem does end it.
    EXPECT_FALSE(rig.view.problems[0].leavesMatch);
    EXPECT_EQ(rig.FileText(path + QStringLiteral(".kept")), before);

    // Once the place is free again the next move saves everything played meanwhile.
    ASSERT_TRUE(QDir(path).removeRecursively());
    play();
    // The save string holds the whole match, so one successful write also brings in the two moves
    // whose saves failed.
    EXPECT_EQ(rig.FileText(path), rig.data->GetSaveString());
    EXPECT_EQ(rig.view.problems.size(), 1u);
}

TEST(SaveFolder, ASaveFolderThatCannotBeMadeIsReported) {
    MatchRig rig;
    WriteFile(rig.SaveFolderPath(), "a file where the folder should be");
    int failures = 0;
    QObject::connect(rig.data.get(), &DataManager::SaveFailed,
                     [&](const QString&, const QString&) { ++failures; });
    rig.data->SetCurrentGame(TwoPeople());
    EXPECT_FALSE(rig.data->Save(-1));
    EXPECT_EQ(failures, 1);
    // Without a usable folder the list is simply empty.
    EXPECT_TRUE(rig.data->GetGameList().empty());
}

}  // namespace
}  // namespace Tav::Match::Testing
