/*
 * Derives the asset folders from the executable's own location and answers lookups by walking them
 * in order. Find and FolderHolding share one search and differ only on a miss: the first returns
 * nothing, the second the last folder.
 */
#include "assetfolders/AssetFolders.h"

#include <fstream>
#include <string>
#include <system_error>

namespace Tav::AssetFolders {

namespace {

std::filesystem::path ProgramFolder() {
    // With an error_code the read does not throw; on failure the result is an empty path.
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

std::optional<std::filesystem::path> Holding(const std::filesystem::path& relative) {
    for (const auto& folder : Folders()) {
        std::error_code error;
        if (std::filesystem::exists(folder / relative, error)) {
            return folder;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::filesystem::path> FoldersFor(const std::filesystem::path& programFolder) {
    std::vector<std::filesystem::path> folders;
    // If the list cannot be opened, the loop reads nothing and the fallback below supplies the one
    // folder.
    std::ifstream list(programFolder / TAV_ASSET_LIST_FROM_PROGRAM);
    for (std::string line; std::getline(list, line);) {
        if (!line.empty()) {
            folders.emplace_back(line);
        }
    }
    if (folders.empty()) {
        folders.push_back((programFolder / TAV_ASSETS_FROM_PROGRAM).lexically_normal());
    }
    return folders;
}

const std::vector<std::filesystem::path>& Folders() {
    static const std::vector<std::filesystem::path> folders = FoldersFor(ProgramFolder());
    return folders;
}

std::optional<std::filesystem::path> Find(const std::filesystem::path& relative) {
    const auto folder = Holding(relative);
    return folder ? std::optional(*folder / relative) : std::nullopt;
}

std::filesystem::path FolderHolding(const std::filesystem::path& relative) {
    // FoldersFor returns at least one folder, so back() has an element.
    return Holding(relative).value_or(Folders().back());
}

}  // namespace Tav::AssetFolders
