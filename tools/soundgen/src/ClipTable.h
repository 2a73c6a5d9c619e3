#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "dsp/Signal.h"

namespace tav::soundgen {

// Which list of the audio configuration a clip belongs to.
enum class ClipRole {
    MenuMusic,
    GameplayMusic,
    OneShot,  // one clip under a key, played once
    Random,   // one of several under a key, chosen at random
    Indexed,  // one of several under a key, chosen by the caller's index
    Loop,     // one clip under a key, repeated until stopped
};

using RenderedClip = std::variant<Mono, Stereo>;

struct ClipSpec {
    std::string key;  // configuration key; the music clips have none
    ClipRole role = ClipRole::OneShot;
    int index = 0;     // position in the key's list
    std::string path;  // asset path without extension; the file is <path>.wav
    int channels = 1;
    std::function<RenderedClip()> render;

    // Music and loops repeat end to start, so they are judged by their seam instead of by silent edges.
    bool Seamless() const {
        return role == ClipRole::MenuMusic || role == ClipRole::GameplayMusic || role == ClipRole::Loop;
    }
};

// Every clip the game loads, in the order of the configuration lists.
const std::vector<ClipSpec>& Clips();

}  // namespace tav::soundgen
