#pragma once

#include <QString>
#include <map>
#include <optional>

#include "services/audio/AudioClip.h"

namespace Tav::Platform {
class Assets;
}

namespace Tav::Services {

// Clips by asset path, each looked up once for the life of the service. A path that failed is
// remembered too, so a missing clip is reported once and not searched for at every play.
class ClipCache {
  public:
    explicit ClipCache(const Platform::Assets& store) : assets(store) {}

    // Null for a clip that is missing or not a WAV file.
    const AudioClip* Get(const QString& path);

  private:
    const Platform::Assets& assets;
    std::map<QString, std::optional<AudioClip>> clips;  // node-based: handed-out pointers stay valid
};

}  // namespace Tav::Services
