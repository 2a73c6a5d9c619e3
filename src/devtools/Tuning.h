#pragma once

// The tuning screen's model: the sliders a developer sets, the personality made from
// them, and where it goes (every difficulty, until the app ends).
#include <array>
#include <string>
#include <string_view>

#include "ai/PersonalityLoader.h"

namespace Tav::DevTools {

struct TuningSlider {
    std::string_view name;
    float from;
    float to;
    float step;
};

inline constexpr std::size_t TuningSliderCount = 39;
using TuningValues = std::array<float, TuningSliderCount>;

// The sliders in screen order with their ranges.
const std::array<TuningSlider, TuningSliderCount>& TuningSliders();

// The label of a slider: two decimals, or none when they are both zero (2.5 gives 2.50, 4 gives 4).
std::string FormatSliderValue(double value);

// The slider positions that show a personality (clamped to each slider's range).
TuningValues SliderValuesOf(const AI::AIPersonality& personality);

// A personality made from the sliders. What the screen has no slider for comes from the
// constructor defaults and the fixed search settings, except the dynamic targets, the
// per-dragon and per-spirit weights and the whole-turn weights, which the search cannot do
// without and are taken from `base`.
AI::AIPersonality PersonalityFromSliders(const TuningValues& values, const AI::AIPersonality& base);

// Every difficulty plays with `personality` from the next match on.
void UseForAllDifficulties(AI::AIConfig& config, const AI::AIPersonality& personality);

}  // namespace Tav::DevTools
