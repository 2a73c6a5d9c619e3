/*
 * Turns an asset path into a clip with its length on the first request and answers later requests
 * from the map.
 */
#include "services/audio/ClipCache.h"

#include <QLoggingCategory>

#include "platform/Assets.h"
#include "platform/Diagnostics.h"

namespace Tav::Services {

const AudioClip* ClipCache::Get(const QString& path) {
    auto found = clips.find(path);
    if (found == clips.end()) {
        std::optional<AudioClip> clip;
        if (const auto file = assets.Resolve(path, Platform::AssetKind::Audio)) {
            if (const auto seconds = WavSeconds(*file)) {
                clip = AudioClip{path, QUrl::fromLocalFile(*file), *seconds};
            } else {
                qCWarning(Platform::LogAssets).noquote() << "not a PCM WAV file:" << *file;
            }
        }
        found = clips.emplace(path, clip).first;
    }
    // The address is that of the value inside the map, not of the local copy, so it outlives this
    // call.
    return found->second ? &*found->second : nullptr;
}

}  // namespace Tav::Services
