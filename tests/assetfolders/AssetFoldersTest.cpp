// Where a program finds its assets: the build tree's list, else the installed tree's folder.
#include <gtest/gtest.h>

#include <fstream>

#include "assetfolders/AssetFolders.h"

using namespace Tav::AssetFolders;
namespace fs = std::filesystem;

namespace {

class ProgramTree : public testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("tav-asset-folders-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "bin");
    }
    void TearDown() override { fs::remove_all(root); }

    void WriteList(const std::string& text) {
        fs::create_directories(root / "share" / "tav");
        std::ofstream(root / "share" / "tav" / "asset-folders") << text;
    }

    fs::path root;
};

}  // namespace

TEST_F(ProgramTree, AnInstalledProgramReadsTheSharedAssetsFolder) {
    fs::create_directories(root / "share" / "tav" / "assets");
    EXPECT_EQ(FoldersFor(root / "bin"), std::vector<fs::path>{root / "share" / "tav" / "assets"});
    // A copy with nothing beside it still names the installed folder, where its errors point.
    fs::remove_all(root / "share");
    EXPECT_EQ(FoldersFor(root / "bin"), std::vector<fs::path>{root / "share" / "tav" / "assets"});
}

TEST_F(ProgramTree, ABuildTreeProgramReadsTheListedFoldersInOrder) {
    WriteList("/build/assets\n\n/source/assets\n");
    EXPECT_EQ(FoldersFor(root / "bin"), (std::vector<fs::path>{"/build/assets", "/source/assets"}));
    // An empty list is no list.
    WriteList("");
    EXPECT_EQ(FoldersFor(root / "bin"), std::vector<fs::path>{root / "share" / "tav" / "assets"});
}

// This test program lives in the build tree: the build's generated assets come first, so that they
// shadow checked-in files, and a file is looked up in each folder in turn.
TEST(AssetFolders, TheBuildTreeListsItsGeneratedAssetsBeforeTheCheckedInOnes) {
    EXPECT_EQ(Folders(), (std::vector<fs::path>{TAV_TEST_GENERATED_ASSETS, TAV_TEST_SOURCE_ASSETS}));
    EXPECT_EQ(Find("LayoutSO/Layout_0.json"), fs::path(TAV_TEST_SOURCE_ASSETS) / "LayoutSO/Layout_0.json");
    EXPECT_EQ(FolderHolding("AI/AIConfig.json"), fs::path(TAV_TEST_SOURCE_ASSETS));
    EXPECT_EQ(Find("LayoutSO/Layout_99.json"), std::nullopt);
    EXPECT_EQ(FolderHolding("LayoutSO/Layout_99.json"), fs::path(TAV_TEST_SOURCE_ASSETS));
}
