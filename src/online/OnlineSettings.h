#pragma once

#include <QSettings>
#include <QString>
#include <QUrl>

#include <vector>

namespace Tav::Online {

// What the online client is configured with. Developer accounts live in the settings of the
// developer's own machine, never in code or in the shipped assets.
struct OnlineSettings {
    struct TestPlayer {
        QString userName;
        QString password;
    };
    static constexpr char kGameTag[] = "TAV";
    // The build's version as a new challenge records it: environment, then major, minor, build,
    // revision and patch.
    static constexpr char kVersion[] = "PROD_1_0_0_0_0";

    QUrl backend;
    QString gameTag = kGameTag;
    std::vector<TestPlayer> testPlayers;

    // Reads group "online": "backend", "gameTag" and the array "testPlayers" of "userName" and
    // "password"; anything absent keeps its default.
    static OnlineSettings Load(QSettings& settings);
};

}  // namespace Tav::Online
