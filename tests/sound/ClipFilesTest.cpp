// Checks the clips the build wrote, as the player will read them: format, level, edges and seams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>

#include "ClipTable.h"
#include "WavFile.h"

namespace tav::soundtest {
namespace {

using soundgen::Clips;
using soundgen::ClipSpec;

constexpr double kFullScale = 32768.0;
constexpr int kSampleRate = 44100;
// -1 dBFS of headroom, with one step of rounding.
const double kMaxPeak = 32767.0 * std::pow(10.0, -1.0 / 20.0) + 1.0;
constexpr double kMaxDcOffset = 0.002 * kFullScale;
constexpr double kMinRms = 0.005 * kFullScale;  // anything quieter is a render that went wrong
constexpr int kMaxEdgeSample = 40;              // about -58 dBFS: no audible step when playback starts
constexpr double kMinMusicSeconds = 60.0;
constexpr double kSeamWindowSeconds = 0.05;
constexpr double kMaxSeamLevelRatioDb = 3.0;
// Below -60 dBFS a difference in level is inaudible, and between near-silent windows the ratio is noise.
constexpr double kSeamLevelFloor = 0.001 * kFullScale;
// A seam may step no more than a few times the typical sample-to-sample step around it.
constexpr double kMaxSeamStepRatio = 4.0;
constexpr double kSeamStepFloor = 8.0;

std::string ParamName(const testing::TestParamInfo<std::size_t>& info) {
    std::string name = Clips()[info.param].path;
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

double Rms(const std::vector<std::int16_t>& samples, std::size_t begin, std::size_t end) {
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(end - begin));
}

// RMS of the steps between neighbours over a window: how fast the signal normally moves there.
double StepRms(const std::vector<std::int16_t>& samples, std::size_t begin, std::size_t end) {
    double sum = 0.0;
    for (std::size_t i = begin + 1; i < end; ++i) {
        const double step = static_cast<double>(samples[i]) - samples[i - 1];
        sum += step * step;
    }
    return std::sqrt(sum / static_cast<double>(end - begin - 1));
}

class ClipFile : public testing::TestWithParam<std::size_t> {
  protected:
    void SetUp() override {
        const std::filesystem::path file = std::filesystem::path(TAV_SOUND_ASSETS) / (Spec().path + ".wav");
        ASSERT_NO_THROW(wav = ReadWav(file)) << file;
    }

    const ClipSpec& Spec() const { return Clips()[GetParam()]; }

    WavFile wav;
};

TEST_P(ClipFile, IsSixteenBitPcmAtTheGameRate) {
    EXPECT_EQ(wav.sampleRate, kSampleRate);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_EQ(wav.channels, Spec().channels);
    if (Spec().role == soundgen::ClipRole::MenuMusic || Spec().role == soundgen::ClipRole::GameplayMusic) {
        EXPECT_GE(static_cast<double>(wav.Length()) / kSampleRate, kMinMusicSeconds);
    }
}

TEST_P(ClipFile, HasHeadroomNoDcAndIsAudible) {
    for (const auto& channel : wav.frames) {
        const int peak =
            std::accumulate(channel.begin(), channel.end(), 0,
                            [](int best, std::int16_t sample) { return std::max(best, std::abs(sample)); });
        EXPECT_LE(peak, kMaxPeak);
        const double mean =
            std::accumulate(channel.begin(), channel.end(), 0.0) / static_cast<double>(channel.size());
        EXPECT_LE(std::abs(mean), kMaxDcOffset);
        EXPECT_GE(Rms(channel, 0, channel.size()), kMinRms);
    }
}

// Played once: silent at both edges, so neither the start nor a cut-off end can click.
using OneShotFile = ClipFile;

TEST_P(OneShotFile, StartsAndEndsInSilence) {
    for (const auto& channel : wav.frames) {
        EXPECT_LE(std::abs(channel.front()), kMaxEdgeSample);
        EXPECT_LE(std::abs(channel.back()), kMaxEdgeSample);
    }
}

// Repeated end to start: the first play must not click, and neither may any repeat.
using SeamlessFile = ClipFile;

TEST_P(SeamlessFile, StartsNearZeroAndLoopsWithoutAJumpInLevelOrValue) {
    const auto window = static_cast<std::size_t>(kSeamWindowSeconds * kSampleRate);
    for (const auto& channel : wav.frames) {
        EXPECT_LE(std::abs(channel.front()), kMaxEdgeSample);
        const std::size_t length = channel.size();
        const double tailLevel = std::max(Rms(channel, length - window, length), kSeamLevelFloor);
        const double headLevel = std::max(Rms(channel, 0, window), kSeamLevelFloor);
        EXPECT_LE(std::abs(20.0 * std::log10(tailLevel / headLevel)), kMaxSeamLevelRatioDb);

        const double seamStep = std::abs(static_cast<double>(channel.front()) - channel.back());
        const double typicalStep =
            std::max(StepRms(channel, length - window, length), StepRms(channel, 0, window));
        EXPECT_LE(seamStep, kMaxSeamStepRatio * typicalStep + kSeamStepFloor);
    }
}

std::vector<std::size_t> ClipsWhere(bool seamless, bool oneShots) {
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < Clips().size(); ++i) {
        if (Clips()[i].Seamless() ? seamless : oneShots) {
            indices.push_back(i);
        }
    }
    return indices;
}

INSTANTIATE_TEST_SUITE_P(Every, ClipFile, testing::ValuesIn(ClipsWhere(true, true)), ParamName);
INSTANTIATE_TEST_SUITE_P(Every, OneShotFile, testing::ValuesIn(ClipsWhere(false, true)), ParamName);
INSTANTIATE_TEST_SUITE_P(Every, SeamlessFile, testing::ValuesIn(ClipsWhere(true, false)), ParamName);

}  // namespace
}  // namespace tav::soundtest
