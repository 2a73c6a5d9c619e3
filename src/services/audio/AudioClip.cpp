/*
 * Works out a WAV file's playing time without decoding it: after checking the RIFF header it walks
 * the chunks, remembers the byte rate from "fmt " and divides the size declared by "data" by it. A
 * short read, a failed seek or a file without "data" gives nothing.
 */
#include "services/audio/AudioClip.h"

#include <QFile>
#include <QtEndian>

namespace Tav::Services {

namespace {

constexpr qint64 kRiffHeaderBytes = 12;
constexpr qint64 kChunkHeaderBytes = 8;
constexpr qint64 kByteRateOffset = 8;  // inside the "fmt " chunk

quint32 ReadU32(const char* bytes) {
    return qFromLittleEndian<quint32>(bytes);
}

}  // namespace

std::optional<double> WavSeconds(const QString& file) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray riff = input.read(kRiffHeaderBytes);
    if (riff.size() != kRiffHeaderBytes || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    quint32 byteRate = 0;
    // Chunks follow one another; only the format's byte rate and the data's size matter here.
    while (!input.atEnd()) {
        const QByteArray header = input.read(kChunkHeaderBytes);
        if (header.size() != kChunkHeaderBytes) {
            return std::nullopt;
        }
        const QByteArray id = header.left(4);
        const quint32 size = ReadU32(header.constData() + 4);
        if (id == "data") {
            // "fmt " has to come before "data"; this also keeps a zero rate out of the division.
            if (byteRate == 0) {
                return std::nullopt;
            }
            // 176400 bytes at 88200 bytes per second last 2 seconds.
            return static_cast<double>(size) / static_cast<double>(byteRate);
        }
        // Taken before the format is read, since that read moves the position. A 25-byte chunk
        // advances by 26.
        const qint64 next = input.pos() + size + (size % 2);  // chunks are padded to even sizes
        if (id == "fmt ") {
            const QByteArray format = input.read(size);
            if (format.size() < kByteRateOffset + 4) {
                return std::nullopt;
            }
            byteRate = ReadU32(format.constData() + kByteRateOffset);
        }
        if (!input.seek(next)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace Tav::Services
