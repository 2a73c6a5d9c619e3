#include "online/OnlineSettings.h"

namespace Tav::Online {

OnlineSettings OnlineSettings::Load(QSettings& settings) {
    OnlineSettings result;
    // A `backend=` line above every group counts too: that is how a host's players write it.
    const QString topBackend = settings.value("backend").toString();
    settings.beginGroup("online");
    result.backend = QUrl(settings.value("backend", topBackend).toString());
    result.gameTag = settings.value("gameTag", QString(kGameTag)).toString();
    const int count = settings.beginReadArray("testPlayers");
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        TestPlayer player{settings.value("userName").toString(), settings.value("password").toString()};
        if (!player.userName.isEmpty()) {
            result.testPlayers.push_back(player);
        }
    }
    settings.endArray();
    settings.endGroup();
    return result;
}

}  // namespace Tav::Online
