/*
 * Builds the fixed table of sound clips, pairing each asset path with its place in the
 * configuration and a callback that renders it. Three small helpers shape the entries for stereo
 * music, single mono sounds and members of a numbered list, and Build() appends their results in
 * configuration order. Nothing is synthesised while the table is built; samples are computed only
 * when a caller invokes an entry's render. Clips() is the one way in and hands out the same table
 * each time.
 */
#include "ClipTable.h"

#include "effects/Effects.h"
#include "music/Music.h"

namespace tav::soundgen {

namespace {

// Position matters: name i becomes the file name for SpiritNotification(i), so reordering the
// names would pair files with the wrong sounds. A slot left without a name would be null when the
// path is built.
constexpr const char* kSpiritNames[kSpiritCount] = {"Beauty",   "Elegance", "Wind",  "Deception",
                                                    "Strength", "Change",   "Faith", "Destruction",
                                                    "Deep",     "Cunning"};

ClipSpec Music(ClipRole role, std::string path, Stereo (*render)()) {
    return {"", role, 0, std::move(path), 2, [render] { return RenderedClip(render()); }};
}

ClipSpec Single(ClipRole role, std::string key, std::string path, Mono (*render)()) {
    return {std::move(key), role, 0, std::move(path), 1, [render] { return RenderedClip(render()); }};
}

// The index goes into both the entry and the lambda, so render needs no argument: for i = 2,
// TilePopIn gets the path Audio/Tiles/TilePopIn2 and its callback runs TilePopIn(2).
ClipSpec Listed(ClipRole role, std::string key, int index, std::string path, Mono (*render)(int)) {
    return {std::move(key),  role, index,
            std::move(path), 1,    [render, index] { return RenderedClip(render(index)); }};
}

std::vector<ClipSpec> Build() {
    std::vector<ClipSpec> clips;
    clips.push_back(Music(ClipRole::MenuMusic, "Audio/Music/MenuMusic", MenuMusic));
    clips.push_back(Music(ClipRole::GameplayMusic, "Audio/Music/GameplayMusic", GameplayMusic));

    clips.push_back(Single(ClipRole::OneShot, "ButtonTap", "Audio/Ui/ButtonTap", ButtonTap));
    clips.push_back(Single(ClipRole::OneShot, "ButtonClick", "Audio/Ui/ButtonClick", ButtonClick));
    clips.push_back(Single(ClipRole::OneShot, "PopupClose", "Audio/Ui/PopupClose", PopupClose));
    clips.push_back(Single(ClipRole::OneShot, "Achievement", "Audio/Ui/Achievement", Achievement));
    clips.push_back(Single(ClipRole::OneShot, "TilePick", "Audio/Tiles/TilePick", TilePick));
    clips.push_back(Single(ClipRole::OneShot, "TileDiscard", "Audio/Tiles/TileDiscard", TileDiscard));
    clips.push_back(
        Single(ClipRole::OneShot, "SetConsolidate", "Audio/Score/SetConsolidate", SetConsolidate));
    clips.push_back(Single(ClipRole::OneShot, "PointsTake", "Audio/Score/PointsTake", PointsTake));
    clips.push_back(Single(ClipRole::OneShot, "PointsGive", "Audio/Score/PointsGive", PointsGive));
    clips.push_back(Single(ClipRole::OneShot, "ShrineTake", "Audio/Score/ShrineTake", ShrineTake));
    clips.push_back(Single(ClipRole::OneShot, "ShrinePlace", "Audio/Score/ShrinePlace", ShrinePlace));
    clips.push_back(
        Single(ClipRole::OneShot, "DragonLastTurn", "Audio/Dragon/DragonLastTurn", DragonLastTurn));
    clips.push_back(Single(ClipRole::OneShot, "GameEnd", "Audio/Match/GameEnd", GameEnd));

    for (int i = 0; i < kTilePopInVariants; ++i) {
        clips.push_back(
            Listed(ClipRole::Random, "TilePopIn", i, "Audio/Tiles/TilePopIn" + std::to_string(i), TilePopIn));
    }
    for (int i = 0; i < kDragonTokenClips; ++i) {
        clips.push_back(Listed(ClipRole::Indexed, "DragonToken", i,
                               "Audio/Dragon/DragonToken" + std::to_string(i), DragonToken));
    }
    for (int i = 0; i < kSeatCount; ++i) {
        clips.push_back(
            Listed(ClipRole::Indexed, "TurnStart", i, "Audio/Turn/TurnStart" + std::to_string(i), TurnStart));
    }
    for (int i = 0; i < kSpiritCount; ++i) {
        clips.push_back(Listed(ClipRole::Indexed, "spiritNotification", i,
                               std::string("Audio/Spirits/") + kSpiritNames[i], SpiritNotification));
    }

    clips.push_back(Single(ClipRole::Loop, "WindLoop", "Audio/Loops/Wind", WindLoop));
    clips.push_back(Single(ClipRole::Loop, "WaitingLoop", "Audio/Loops/Waiting", WaitingLoop));
    return clips;
}

}  // namespace

// The static local is initialised once, even if several threads arrive together. The vector is
// never changed afterwards, so references to its entries, such as those held by the render threads
// in Main.cpp, stay valid.
const std::vector<ClipSpec>& Clips() {
    static const std::vector<ClipSpec> clips = Build();
    return clips;
}

}  // namespace tav::soundgen
