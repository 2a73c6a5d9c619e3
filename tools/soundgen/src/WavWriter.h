#pragma once

#include <filesystem>

#include "dsp/Signal.h"

namespace tav::soundgen {

// Writes 16-bit PCM at the project's sample rate, creating missing folders. Throws on I/O failure.
void WriteWav(const std::filesystem::path& file, const Mono& clip);
void WriteWav(const std::filesystem::path& file, const Stereo& clip);

}  // namespace tav::soundgen
