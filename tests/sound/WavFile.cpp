/*
 * Loads a whole WAV file into memory, walks its chunks and splits the interleaved samples into one
 * vector per channel. The format chunk has to come before the data chunk, because the channel
 * count decides how the samples are dealt out. Chunks of other kinds are stepped over, and a file
 * that fails a check ends in a std::runtime_error that names it.
 */
#include "WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tav::soundtest {

namespace {

constexpr std::uint16_t kPcmFormat = 1;

std::uint32_t U32(const std::vector<unsigned char>& bytes, std::size_t at) {
    // Bytes come lowest first: 68, 172, 0, 0 give 68 + 172 * 256 = 44100. Widening before the
    // shift keeps the top byte out of an int's sign bit.
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8U |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16U |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24U;
}

std::uint16_t U16(const std::vector<unsigned char>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8U);
}

bool TagAt(const std::vector<unsigned char>& bytes, std::size_t at, const char* tag) {
    return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

}  // namespace

WavFile ReadWav(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("missing " + file.string());
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(stream)),
                                           std::istreambuf_iterator<char>());
    if (!TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
        throw std::runtime_error("not a WAV file: " + file.string());
    }
    WavFile wav;
    // Skips "RIFF", the size after it and "WAVE"; that size is not checked.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) {
            throw std::runtime_error("truncated chunk in " + file.string());
        }
        if (TagAt(bytes, at, "fmt ")) {
            if (U16(bytes, body) != kPcmFormat) {
                throw std::runtime_error("not PCM: " + file.string());
            }
            wav.channels = U16(bytes, body + 2);
            wav.sampleRate = static_cast<int>(U32(bytes, body + 4));
            wav.bitsPerSample = U16(bytes, body + 14);
        } else if (TagAt(bytes, at, "data")) {
            // Channels stay 0 until a format chunk is read, so this also keeps the division below
            // from dividing by zero.
            if (wav.channels == 0 || wav.bitsPerSample != 16) {
                throw std::runtime_error("data before a 16-bit format in " + file.string());
            }
            const auto channels = static_cast<std::size_t>(wav.channels);
            // Rounds down: 10 bytes of stereo make 2 frames and the last 2 bytes are dropped.
            const std::size_t frameCount = size / (2 * channels);
            wav.frames.assign(channels, std::vector<std::int16_t>(frameCount));
            for (std::size_t frame = 0; frame < frameCount; ++frame) {
                for (std::size_t channel = 0; channel < channels; ++channel) {
                    wav.frames[channel][frame] =
                        static_cast<std::int16_t>(U16(bytes, body + 2 * (frame * channels + channel)));
                }
            }
        }
        // Chunks start at even offsets, so a body of 5 bytes is followed by one byte of padding.
        at = body + size + (size & 1U);
    }
    if (wav.frames.empty()) {
        throw std::runtime_error("no audio in " + file.string());
    }
    return wav;
}

}  // namespace tav::soundtest
