#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tav::soundtest {

// A PCM WAV file as the game will read it; `frames` holds channel 0, then channel 1, and so on.
struct WavFile {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::vector<std::int16_t>> frames;

    std::size_t Length() const { return frames.empty() ? 0 : frames.front().size(); }
};

// Throws std::runtime_error when the file is missing or not 16-bit PCM.
WavFile ReadWav(const std::filesystem::path& file);

}  // namespace tav::soundtest
