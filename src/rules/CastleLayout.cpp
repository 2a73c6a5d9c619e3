/*
 * Turns castle layout files into checked CastleLayout objects and keeps them for later calls. Load
 * finds a file by id, FromJson parses its text and runs Validate before returning, so a layout in
 * the cache has passed the checks. One mutex guards a repository's cache, another the process-wide
 * default repository.
 */
#include "CastleLayout.h"

#include <array>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "assetfolders/AssetFolders.h"

namespace Tav::Rules {
namespace {

// Accepts a flag's number or its exact name: 6 and "ThreeOrFour" both give ThreeOrFour. The number
// 5 matches no entry, so it throws like an unknown name or a value of another type.
SuggestedPlayers ParseSuggestedPlayers(const nlohmann::json& value) {
    static const std::array<std::pair<const char*, SuggestedPlayers>, 5> Names = {{
        {"Two", SuggestedPlayers::Two},
        {"Three", SuggestedPlayers::Three},
        {"TwoOrThree", SuggestedPlayers::TwoOrThree},
        {"Four", SuggestedPlayers::Four},
        {"ThreeOrFour", SuggestedPlayers::ThreeOrFour},
    }};
    if (value.is_number_integer()) {
        for (const auto& [name, flags] : Names) {
            if (static_cast<int>(flags) == value.get<int>()) {
                return flags;
            }
        }
    } else if (value.is_string()) {
        for (const auto& [name, flags] : Names) {
            if (value.get<std::string>() == name) {
                return flags;
            }
        }
    }
    throw RulesDataError("layout: unknown suggestedPlayers " + value.dump());
}

}  // namespace

int CastleLayout::TileCounter() const {
    int total = 0;
    for (const auto& column : boardLayout) {
        for (int height : column) {
            total += height;
        }
    }
    return total;
}

// Emptiness is ruled out first because SizeY reads the first column; the loop then holds the other
// columns to that length.
void CastleLayout::Validate() const {
    if (SizeX() == 0 || SizeY() == 0) {
        throw RulesDataError("layout " + layoutName + " is empty");
    }
    if (SizeX() > TavConstants::MaxCastleSizeX || SizeY() > TavConstants::MaxCastleSizeY) {
        throw RulesDataError("layout " + layoutName + " is larger than " +
                             std::to_string(TavConstants::MaxCastleSizeX) + " x " +
                             std::to_string(TavConstants::MaxCastleSizeY));
    }
    for (const auto& column : boardLayout) {
        if (static_cast<int>(column.size()) != SizeY()) {
            throw RulesDataError("layout " + layoutName + " has columns of different lengths");
        }
        for (int height : column) {
            if (height < 0 || height > TavConstants::CentralBoardSizeZ) {
                throw RulesDataError("layout " + layoutName + " has a stack height outside 0 to 3");
            }
        }
    }
    if (CounterWarning()) {
        throw RulesDataError("layout " + layoutName + " holds " + std::to_string(TileCounter()) +
                             " tiles instead of 116");
    }
}

CastleLayout CastleLayout::FromJson(const std::string& text) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw RulesDataError(std::string("layout is not valid JSON: ") + error.what());
    }
    CastleLayout layout;
    // An absent key and a wrong type both raise nlohmann exceptions, which become one
    // RulesDataError. The error thrown by ParseSuggestedPlayers is not of that family and passes
    // through with its own message.
    try {
        layout.layoutName = json.at("layoutName").get<std::string>();
        layout.suggestedPlayers = ParseSuggestedPlayers(json.at("suggestedPlayers"));
        layout.boardLayout = json.at("boardLayout").get<std::vector<std::vector<int>>>();
    } catch (const nlohmann::json::exception& error) {
        throw RulesDataError(std::string("layout is missing a field: ") + error.what());
    }
    layout.Validate();
    return layout;
}

struct LayoutRepository::Cache {
    std::mutex mutex;
    std::map<int, std::shared_ptr<const CastleLayout>> layouts;
};

// Copies of a repository share one cache and mutex through this pointer, which is also how the
// const Load can add to it.
LayoutRepository::LayoutRepository(std::filesystem::path root)
    : assetsRoot(std::move(root)), cache(std::make_shared<Cache>()) {}

std::shared_ptr<const CastleLayout> LayoutRepository::Load(int layoutId) const {
    // Held through reading and parsing too, so two threads that want the same new id do not both
    // load it.
    std::scoped_lock lock(cache->mutex);
    auto found = cache->layouts.find(layoutId);
    if (found != cache->layouts.end()) {
        return found->second;
    }
    const auto path = assetsRoot / "LayoutSO" / ("Layout_" + std::to_string(layoutId) + ".json");
    std::ifstream file(path);
    if (!file) {
        throw RulesDataError("no castle layout " + std::to_string(layoutId) + " at " + path.string());
    }
    std::stringstream text;
    text << file.rdbuf();
    auto layout = std::make_shared<const CastleLayout>(CastleLayout::FromJson(text.str()));
    // Reached only when nothing threw, so a failed id is not remembered and the next Load tries
    // its file again.
    cache->layouts.emplace(layoutId, layout);
    return layout;
}

namespace {
std::mutex defaultMutex;
std::unique_ptr<LayoutRepository> defaultRepository;
}  // namespace

const LayoutRepository& LayoutRepository::Default() {
    std::scoped_lock lock(defaultMutex);
    if (!defaultRepository) {
        defaultRepository = std::make_unique<LayoutRepository>(AssetFolders::FolderHolding("LayoutSO"));
    }
    return *defaultRepository;
}

// The new repository starts with an empty cache; layouts handed out earlier live on through their
// shared pointers.
void LayoutRepository::SetDefaultRoot(std::filesystem::path root) {
    std::scoped_lock lock(defaultMutex);
    defaultRepository = std::make_unique<LayoutRepository>(std::move(root));
}

}  // namespace Tav::Rules
