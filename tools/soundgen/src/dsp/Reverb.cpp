/*
 * Adds a reverberant tail to a clip. RunChannel feeds the delayed input through eight parallel
 * combs, whose sum then passes through four all-passes in series. The stereo version runs this
 * twice on a mono mix with different delay lengths, then blends both tails with the untouched dry
 * sides. Output is as long as the input, so a tail is kept only as far as the caller has left room
 * for it.
 */
#include "Reverb.h"

#include <array>

namespace tav::soundgen {

namespace {

// Delays in samples, not seconds, so their duration depends on the sample rate.
constexpr std::array<std::size_t, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllPassLengths = {556, 441, 341, 225};
// Lengthens each delay for the right side, the first comb from 1116 to 1139, so the two tails
// differ although their input is the same.
constexpr std::size_t kStereoSpread = 23;
constexpr double kAllPassFeedback = 0.5;
// The combs sum eight paths; this keeps the wet level near the dry one.
constexpr double kInputGain = 0.015;
// Each side hears a little of the other's tail: still wide, but it does not vanish in mono.
constexpr double kOwnSide = 0.85;
constexpr double kOtherSide = 0.15;

class Comb {
  public:
    explicit Comb(std::size_t length) : buffer(length, 0.0) {}

    // The low-pass sits inside the loop, so echoes grow duller with each pass. With feedback 0.8
    // and damping 0.2, a pulse of 1 returns first as 1, then peaks at 0.64. Feedback must stay
    // below 1 for the tail to die away.
    double Process(double input, double feedback, double damping) {
        const double output = buffer[index];
        filtered = output * (1.0 - damping) + filtered * damping;
        buffer[index] = input + filtered * feedback;
        index = (index + 1) % buffer.size();
        return output;
    }

  private:
    std::vector<double> buffer;
    std::size_t index = 0;
    double filtered = 0.0;
};

class AllPass {
  public:
    explicit AllPass(std::size_t length) : buffer(length, 0.0) {}

    // Smears echoes more densely: a pulse of 1 gives -1 at once, then 1, 0.5, 0.25 at each buffer
    // length.
    double Process(double input) {
        const double delayed = buffer[index];
        const double output = delayed - input;
        buffer[index] = input + delayed * kAllPassFeedback;
        index = (index + 1) % buffer.size();
        return output;
    }

  private:
    std::vector<double> buffer;
    std::size_t index = 0;
};

Mono RunChannel(const Mono& input, const ReverbSettings& settings, std::size_t spread) {
    std::vector<Comb> combs;
    for (std::size_t length : kCombLengths) {
        combs.emplace_back(length + spread);
    }
    std::vector<AllPass> allPasses;
    for (std::size_t length : kAllPassLengths) {
        allPasses.emplace_back(length + spread);
    }
    const std::size_t preDelay = SamplesFor(settings.preDelaySeconds);
    Mono out(input.size(), 0.0);
    for (std::size_t i = 0; i < input.size(); ++i) {
        // Before the pre-delay has passed, the network gets silence; a pre-delay as long as the
        // clip leaves no wet sound.
        const double in = i >= preDelay ? input[i - preDelay] * kInputGain : 0.0;
        double sum = 0.0;
        for (Comb& comb : combs) {
            sum += comb.Process(in, settings.roomSize, settings.damping);
        }
        for (AllPass& allPass : allPasses) {
            sum = allPass.Process(sum);
        }
        out[i] = sum;
    }
    return out;
}

}  // namespace

Stereo ApplyReverb(const Stereo& input, const ReverbSettings& settings) {
    Mono sum(input.Length());
    for (std::size_t i = 0; i < sum.size(); ++i) {
        sum[i] = 0.5 * (input.left[i] + input.right[i]);
    }
    const Mono wetLeft = RunChannel(sum, settings, 0);
    const Mono wetRight = RunChannel(sum, settings, kStereoSpread);
    Stereo out(input.Length());
    for (std::size_t i = 0; i < sum.size(); ++i) {
        out.left[i] =
            settings.dry * input.left[i] + settings.wet * (kOwnSide * wetLeft[i] + kOtherSide * wetRight[i]);
        out.right[i] =
            settings.dry * input.right[i] + settings.wet * (kOwnSide * wetRight[i] + kOtherSide * wetLeft[i]);
    }
    return out;
}

// Uses the unspread delays, the same network as the left side in stereo, with no cross-mix.
Mono ApplyReverbMono(const Mono& input, const ReverbSettings& settings) {
    const Mono wet = RunChannel(input, settings, 0);
    Mono out(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        out[i] = settings.dry * input[i] + settings.wet * wet[i];
    }
    return out;
}

}  // namespace tav::soundgen
