#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "Envelopes.h"
#include "Filters.h"

namespace tav::soundgen {

namespace {

// -80 dBFS: well under one step of 16-bit rounding at the levels the clips are finished to.
constexpr double kQuietEnough = 1e-4;

void Scale(Mono& signal, double gain) {
    for (double& sample : signal) {
        sample *= gain;
    }
}

void SubtractMean(Mono& signal) {
    if (signal.empty()) {
        return;
    }
    const double mean =
        std::accumulate(signal.begin(), signal.end(), 0.0) / static_cast<double>(signal.size());
    for (double& sample : signal) {
        sample -= mean;
    }
}

// Searches back from the loop's first downbeat, so the chosen start leads into it instead of
// cutting its attack, and stops at the first sample that is already quiet enough: further back
// it could land just before some other note and move the whole loop off the beat.
template <typename Cost>
std::size_t QuietestIndex(std::size_t length, double searchSeconds, Cost cost) {
    const std::size_t search = std::min(length, SamplesFor(searchSeconds));
    std::size_t best = 0;
    double bestCost = std::numeric_limits<double>::max();
    for (std::size_t back = 0; back < search; ++back) {
        const std::size_t i = back == 0 ? 0 : length - back;
        const double value = cost(i);
        if (value < kQuietEnough) {
            return i;
        }
        if (value < bestCost) {
            bestCost = value;
            best = i;
        }
    }
    return best;
}

}  // namespace

double DbToGain(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

void FinishEffect(Mono& clip, double peakDb) {
    RemoveDc(clip);
    FadeIn(clip, kEffectFadeInSeconds);
    FadeOut(clip, kEffectFadeOutSeconds);
    const double peak = Peak(clip);
    if (peak > 0.0) {
        Scale(clip, DbToGain(std::min(peakDb, kMaxPeakDb)) / peak);
    }
}

Mono FoldLoop(const Mono& rendered, std::size_t loopLength) {
    Mono out(loopLength, 0.0);
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        out[i % loopLength] += rendered[i];
    }
    return out;
}

Stereo FoldLoop(const Stereo& rendered, std::size_t loopLength) {
    Stereo out;
    out.left = FoldLoop(rendered.left, loopLength);
    out.right = FoldLoop(rendered.right, loopLength);
    return out;
}

void StartAtQuietPoint(Stereo& loop, double searchSeconds) {
    const std::size_t start = QuietestIndex(loop.Length(), searchSeconds, [&loop](std::size_t i) {
        return std::max(std::abs(loop.left[i]), std::abs(loop.right[i]));
    });
    const auto offset = static_cast<std::ptrdiff_t>(start);
    std::rotate(loop.left.begin(), loop.left.begin() + offset, loop.left.end());
    std::rotate(loop.right.begin(), loop.right.begin() + offset, loop.right.end());
}

void StartAtQuietPoint(Mono& loop, double searchSeconds) {
    const std::size_t start =
        QuietestIndex(loop.size(), searchSeconds, [&loop](std::size_t i) { return std::abs(loop[i]); });
    std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(start), loop.end());
}

void FinishLoop(Stereo& loop, double peakDb) {
    SubtractMean(loop.left);
    SubtractMean(loop.right);
    const double peak = Peak(loop);
    if (peak > 0.0) {
        const double gain = DbToGain(std::min(peakDb, kMaxPeakDb)) / peak;
        Scale(loop.left, gain);
        Scale(loop.right, gain);
    }
}

void FinishLoop(Mono& loop, double peakDb) {
    SubtractMean(loop);
    const double peak = Peak(loop);
    if (peak > 0.0) {
        Scale(loop, DbToGain(std::min(peakDb, kMaxPeakDb)) / peak);
    }
}

}  // namespace tav::soundgen
