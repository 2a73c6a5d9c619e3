#pragma once

// The folders the assets are read from, found relative to the running program, in search order:
// files the build generates (the synthesised sounds) come before the checked-in ones of the same
// path.
//
// An installed program (<prefix>/bin/tav) reads <prefix>/share/tav/assets, which holds both. A
// program in the build tree (build/bin/tav) reads the folders that the build lists, one a line, in
// build/share/tav/asset-folders: the build's generated assets and the source tree's assets/.
#include <filesystem>
#include <optional>
#include <vector>

namespace Tav::AssetFolders {

// For a program in `programFolder`: the folders in its build tree's list when there is one, else
// the installed tree's assets folder (where a missing asset is then reported missing).
std::vector<std::filesystem::path> FoldersFor(const std::filesystem::path& programFolder);

// FoldersFor the running program, found once.
const std::vector<std::filesystem::path>& Folders();

// The first of Folders() that holds `relative` (a file or a folder), or nothing.
std::optional<std::filesystem::path> Find(const std::filesystem::path& relative);

// The folder of Folders() that holds `relative`, or the last one (where the checked-in assets
// are) when none does, so that a reader's error names the place the file belongs.
std::filesystem::path FolderHolding(const std::filesystem::path& relative);

}  // namespace Tav::AssetFolders
