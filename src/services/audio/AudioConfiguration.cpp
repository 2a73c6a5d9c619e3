/*
 * Turns the JSON asset into lookup tables from sound key to clip path or paths. Load reads the
 * root object and hands each section to ReadSingles or ReadLists; AllClips flattens the result
 * back into one list.
 */
#include "services/audio/AudioConfiguration.h"

#include <QJsonArray>
#include <QJsonObject>

#include "platform/Assets.h"

namespace Tav::Services {

namespace {

// A missing section arrives as an empty object and gives an empty table; a value that is not a
// string becomes an empty path.
QHash<QString, QString> ReadSingles(const QJsonObject& object) {
    QHash<QString, QString> clips;
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        clips.insert(entry.key(), entry.value().toString());
    }
    return clips;
}

QHash<QString, QStringList> ReadLists(const QJsonObject& object) {
    QHash<QString, QStringList> clips;
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        QStringList list;
        for (const QJsonValue& clip : entry.value().toArray()) {
            list << clip.toString();
        }
        clips.insert(entry.key(), list);
    }
    return clips;
}

}  // namespace

// Paths named twice appear twice, and a track left unset contributes an empty string.
QStringList AudioConfiguration::AllClips() const {
    QStringList clips{menuMusic, gameplayMusic};
    clips << oneShot.values() << loops.values();
    for (const QStringList& list : random) {
        clips << list;
    }
    for (const QStringList& list : indexed) {
        clips << list;
    }
    return clips;
}

// Gives nothing only when the asset yields no document or its root is not an object. Missing keys
// do not fail: they leave empty names and tables.
std::optional<AudioConfiguration> AudioConfiguration::Load(const Platform::Assets& assets) {
    const auto document = assets.ReadJson(QLatin1String(kPath));
    if (!document || !document->isObject()) {
        return std::nullopt;
    }
    const QJsonObject root = document->object();
    AudioConfiguration configuration;
    configuration.menuMusic = root.value(QLatin1String("menuMusic")).toString();
    configuration.gameplayMusic = root.value(QLatin1String("gameplayMusic")).toString();
    configuration.oneShot = ReadSingles(root.value(QLatin1String("oneShot")).toObject());
    configuration.loops = ReadSingles(root.value(QLatin1String("loops")).toObject());
    configuration.random = ReadLists(root.value(QLatin1String("random")).toObject());
    configuration.indexed = ReadLists(root.value(QLatin1String("indexed")).toObject());
    return configuration;
}

}  // namespace Tav::Services
