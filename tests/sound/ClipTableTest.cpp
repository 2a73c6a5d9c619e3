// The clip table is the contract with the audio configuration: what the game asks for must exist.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <variant>

#include "ClipTable.h"

namespace tav::soundtest {
namespace {

using soundgen::ClipRole;
using soundgen::Clips;

TEST(ClipTable, PathsAreUniqueAndListsRunFromZeroWithoutGaps) {
    std::set<std::string> paths;
    std::map<std::string, std::set<int>> indices;
    for (const auto& clip : Clips()) {
        EXPECT_TRUE(paths.insert(clip.path).second) << clip.path;
        EXPECT_EQ(clip.path.rfind("Audio/", 0), 0U) << clip.path;
        indices[clip.key].insert(clip.index);
    }
    for (const auto& [key, list] : indices) {
        EXPECT_EQ(*list.begin(), 0) << key;
        EXPECT_EQ(*list.rbegin(), static_cast<int>(list.size()) - 1) << key;
    }
}

TEST(ClipTable, CoversEveryKeyTheMatchPlaysByIndex) {
    struct Need {
        const char* key;
        ClipRole role;
        int count;  // the highest index the game can ask for, plus one
    };
    // Tokens taken before the last in a four-player match; seats; spirits; placement takes.
    const Need needs[] = {
        {"DragonToken", ClipRole::Indexed, 7},
        {"TurnStart", ClipRole::Indexed, 4},
        {"spiritNotification", ClipRole::Indexed, 10},
        {"TilePopIn", ClipRole::Random, 2},
    };
    for (const Need& need : needs) {
        int count = 0;
        for (const auto& clip : Clips()) {
            if (clip.key == need.key) {
                EXPECT_EQ(clip.role, need.role) << clip.path;
                ++count;
            }
        }
        EXPECT_GE(count, need.count) << need.key;
    }
    int menuMusic = 0;
    int gameplayMusic = 0;
    for (const auto& clip : Clips()) {
        menuMusic += clip.role == ClipRole::MenuMusic ? 1 : 0;
        gameplayMusic += clip.role == ClipRole::GameplayMusic ? 1 : 0;
    }
    EXPECT_EQ(menuMusic, 1);
    EXPECT_EQ(gameplayMusic, 1);
}

TEST(ClipTable, RendersTheSameClipTwiceIdentically) {
    // A clip built from noise and random detuning shows any seed that is not fixed.
    for (const auto& clip : Clips()) {
        if (clip.role == ClipRole::Random) {
            EXPECT_TRUE(clip.render() == clip.render()) << clip.path;
            return;
        }
    }
    FAIL() << "no randomised clip in the table";
}

}  // namespace
}  // namespace tav::soundtest
