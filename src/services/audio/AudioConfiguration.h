#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace Tav::Platform {
class Assets;
}

namespace Tav::Services {

// Which clip each sound key plays, read from the data asset "Audio/Configuration":
//
//     { "menuMusic": "Audio/Music/MenuMusic", "gameplayMusic": "...",
//       "oneShot": { "ButtonTap": "Audio/Ui/ButtonTap" }, "loops": { "WindLoop": "..." },
//       "random": { "TilePopIn": ["...0", "...1"] }, "indexed": { "TurnStart": ["...0", ...] } }
struct AudioConfiguration {
    static constexpr char kPath[] = "Audio/Configuration";

    QString menuMusic;
    QString gameplayMusic;
    QHash<QString, QString> oneShot;      // one-shot and parallel sounds
    QHash<QString, QString> loops;        // keyed loops
    QHash<QString, QStringList> random;   // one clip of the list at random
    QHash<QString, QStringList> indexed;  // the clip the caller names by index

    // Every clip path named, for checks.
    QStringList AllClips() const;

    static std::optional<AudioConfiguration> Load(const Platform::Assets& assets);
};

}  // namespace Tav::Services
