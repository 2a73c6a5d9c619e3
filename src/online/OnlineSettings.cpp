#include "online/OnlineSettings.h"

namespace Tav::Online {

OnlineSettings OnlineSettings::Load(QSettings& settings) {
    OnlineSettings result;
    settings.beginGroup("online");
    result.backend = QUrl(settings.value("backend").toString());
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
