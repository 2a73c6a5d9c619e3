// Developer accounts and the backend come from a settings file.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "online/OnlineSettings.h"

using namespace Tav::Online;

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

    QSettings empty(folder.filePath("none.ini"), QSettings::IniFormat);
    EXPECT_TRUE(OnlineSettings::Load(empty).testPlayers.empty());
}
