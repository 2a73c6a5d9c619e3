// Developer accounts and the backend come from a settings file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "online/OnlineSettings.h"

using namespace Tav::Online;

// Writes small settings files into a temporary folder, loads them through OnlineSettings::Load and
// compares the backend, the game tag and the accounts. The writing QSettings sits in a block of
// its own, because its destructor puts the values on disk before the second one reads them. The
// game tag is never written, so "TAV" is the default.
TEST(OnlineSettingsTest, ReadsTheBackendAndDeveloperAccountsAndDefaultsTheRest) {
    QTemporaryDir folder;
    const QString path = folder.filePath("online.ini");
    {
        QSettings write(path, QSettings::IniFormat);
        write.setValue("online/backend", "wss://example.org:4443");
        write.beginWriteArray("online/testPlayers");
        write.setArrayIndex(0);
        write.setValue("userName", "dev-one");
        write.setValue("password", "from-the-file");
        write.setArrayIndex(1);
        write.setValue("userName", "");
        write.endArray();
    }
    QSettings read(path, QSettings::IniFormat);
    const auto settings = OnlineSettings::Load(read);
    EXPECT_EQ(settings.backend, QUrl("wss://example.org:4443"));
    EXPECT_EQ(settings.gameTag, "TAV");
    ASSERT_EQ(settings.testPlayers.size(), 1u);
    EXPECT_EQ(settings.testPlayers[0].password, "from-the-file");

    // This file does not exist, which QSettings treats as having no keys, so loading has to manage
    // without any entry.
    QSettings empty(folder.filePath("none.ini"), QSettings::IniFormat);
    EXPECT_TRUE(OnlineSettings::Load(empty).testPlayers.empty());
}

// The line a host's README tells players to write, above any group or under [online]; the
// group wins when both are there.
TEST(OnlineSettingsTest, ABackendLineCountsWithOrWithoutItsGroup) {
    QTemporaryDir folder;
    const struct {
        const char* text;
        const char* backend;
    } cases[] = {
        {"backend=wss://top.example.org:443\n", "wss://top.example.org:443"},
        {"[online]\nbackend=wss://group.example.org:443\n", "wss://group.example.org:443"},
        {"backend=wss://top.example.org:443\n[online]\nbackend=wss://group.example.org:443\n",
         "wss://group.example.org:443"},
    };
    for (const auto& c : cases) {
        const QString path = folder.filePath("online.ini");
        QFile file(path);
        // Every case uses the same path, so the text of the case before has to be cleared first.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        // Closing flushes the buffered text; QSettings opens the file by its path and would
        // otherwise miss it.
        file.close();
        QSettings read(path, QSettings::IniFormat);
        EXPECT_EQ(OnlineSettings::Load(read).backend, QUrl(c.backend)) << c.text;
    }
}
