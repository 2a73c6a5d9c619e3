#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace Tav::Services {

// A sound file as the audio service knows it: where it is and how long it really lasts.
struct AudioClip {
    QString path;  // asset path, as the configuration names it
    QUrl url;
    double seconds = 0;
};

// The length of a PCM WAV file from its header, or nothing for a file that is not one.
std::optional<double> WavSeconds(const QString& file);

}  // namespace Tav::Services
