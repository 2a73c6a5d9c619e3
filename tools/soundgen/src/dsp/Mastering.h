#pragma once

#include "Signal.h"

namespace tav::soundgen {

// Level rules shared by every clip: a peak at most -1 dBFS, so that 16-bit rounding and
// resampling in the player never clip.
inline constexpr double kMaxPeakDb = -1.0;
inline constexpr double kEffectFadeInSeconds = 0.0015;
inline constexpr double kEffectFadeOutSeconds = 0.04;

double DbToGain(double decibels);

// A one-shot: removes DC, fades both edges to silence and scales its peak to `peakDb`.
void FinishEffect(Mono& clip, double peakDb);

// A loop rendered with its tail running past `loopLength`: everything past the end is added back
// at the start, as it would sound when the clip repeats, so the seam is continuous by construction.
Stereo FoldLoop(const Stereo& rendered, std::size_t loopLength);
Mono FoldLoop(const Mono& rendered, std::size_t loopLength);

// Rotates a periodic clip so that it starts a moment before its first downbeat, at the sample
// nearest zero within `searchSeconds`: the very first play then starts without a step. The seam
// itself is continuous wherever the cut falls, because the clip is periodic.
void StartAtQuietPoint(Stereo& loop, double searchSeconds);
void StartAtQuietPoint(Mono& loop, double searchSeconds);

// A loop: removes the mean (not a filter, so the period stays exact) and scales the peak.
void FinishLoop(Stereo& loop, double peakDb);
void FinishLoop(Mono& loop, double peakDb);

}  // namespace tav::soundgen
