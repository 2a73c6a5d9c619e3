/*
 * Turns rendered samples into a WAV file. Both WriteWav overloads pass pointers to their channels
 * to Write, which assembles the header and interleaved samples in memory through LittleEndian and
 * then stores them in one go.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace tav::soundgen {

namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kFmtChunkSize = 16;
constexpr double kFullScale = 32767.0;

// Appends values low byte first whatever the host's byte order: U16(0x1234) adds 0x34, then 0x12.
class LittleEndian {
  public:
    void U16(std::uint16_t value) {
        bytes.push_back(static_cast<char>(value & 0xFF));
        bytes.push_back(static_cast<char>(value >> 8));
    }
    void U32(std::uint32_t value) {
        U16(static_cast<std::uint16_t>(value & 0xFFFF));
        U16(static_cast<std::uint16_t>(value >> 16));
    }
    // The array size admits only four-character literals; the terminating zero is not copied.
    void Tag(const char (&tag)[5]) { bytes.insert(bytes.end(), tag, tag + 4); }

    std::vector<char> bytes;
};

// Out-of-range samples are clamped, not wrapped. The scale is symmetric: -1.0 gives -32767, and
// 0.5 gives 16384 after rounding.
std::uint16_t ToPcm(double sample) {
    const double scaled = std::round(std::clamp(sample, -1.0, 1.0) * kFullScale);
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(scaled));
}

// Needs at least one channel, and the others must be as long as the first, which sets the frame
// count.
void Write(const std::filesystem::path& file, const std::vector<const Mono*>& channels) {
    const std::size_t frames = channels.front()->size();
    const auto channelCount = static_cast<std::uint16_t>(channels.size());
    const std::uint32_t blockAlign = channelCount * kBitsPerSample / 8U;
    const auto dataSize = static_cast<std::uint32_t>(frames * blockAlign);

    LittleEndian out;
    out.Tag("RIFF");
    // Counts everything after this field: 1000 stereo frames make 4000 data bytes, so 4 + 24 +
    // 4008 = 4036.
    out.U32(4 + (8 + kFmtChunkSize) + (8 + dataSize));
    out.Tag("WAVE");
    out.Tag("fmt ");
    out.U32(kFmtChunkSize);
    out.U16(kPcmFormat);
    out.U16(channelCount);
    out.U32(kSampleRate);
    out.U32(kSampleRate * blockAlign);
    out.U16(static_cast<std::uint16_t>(blockAlign));
    out.U16(kBitsPerSample);
    out.Tag("data");
    out.U32(dataSize);
    out.bytes.reserve(out.bytes.size() + dataSize);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (const Mono* channel : channels) {
            out.U16(ToPcm((*channel)[frame]));
        }
    }

    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.bytes.data(), static_cast<std::streamsize>(out.bytes.size()));
    // A failed open also ends up here, since writing to a failed stream does nothing.
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const Mono& clip) {
    Write(file, {&clip});
}

void WriteWav(const std::filesystem::path& file, const Stereo& clip) {
    Write(file, {&clip.left, &clip.right});
}

}  // namespace tav::soundgen
