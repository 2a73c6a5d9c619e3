#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TavConstants.h"

namespace Tav::Rules {

enum class SuggestedPlayers : int { Two = 1, Three = 2, TwoOrThree = 3, Four = 4, ThreeOrFour = 6 };

// A configuration, layout or text that cannot be used, with a message for the reader.
class RulesDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One castle shape: the height of the stack dealt at each (x, y).
struct CastleLayout {
    std::string layoutName;
    SuggestedPlayers suggestedPlayers = SuggestedPlayers::TwoOrThree;
    std::vector<std::vector<int>> boardLayout;  // [x][y]

    [[nodiscard]] int SizeX() const { return static_cast<int>(boardLayout.size()); }
    [[nodiscard]] int SizeY() const {
        return boardLayout.empty() ? 0 : static_cast<int>(boardLayout[0].size());
    }
    [[nodiscard]] int Height(int x, int y) const {
        return boardLayout[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }
    [[nodiscard]] int TileCounter() const;
    [[nodiscard]] bool CounterWarning() const { return TileCounter() != TavConstants::TotalTilesNumber; }

    // Throws RulesDataError unless the grid is rectangular, within the castle's
    // largest extent, every height 0..3 and the heights add up to 116.
    void Validate() const;

    static CastleLayout FromJson(const std::string& text);
};

// Finds castle layouts by id under an assets folder ("LayoutSO/Layout_<id>.json"),
// loading each once. Thread-safe: the search threads deal copies too.
class LayoutRepository {
  public:
    explicit LayoutRepository(std::filesystem::path assetsRoot);

    // Throws RulesDataError for a missing or malformed layout.
    [[nodiscard]] std::shared_ptr<const CastleLayout> Load(int layoutId) const;

    // The repository the rules use unless given another; its root is the asset folder
    // that holds the castles (AssetFolders) unless SetDefaultRoot changes it.
    static const LayoutRepository& Default();
    static void SetDefaultRoot(std::filesystem::path assetsRoot);

  private:
    struct Cache;
    std::filesystem::path assetsRoot;
    std::shared_ptr<Cache> cache;
};

}  // namespace Tav::Rules
