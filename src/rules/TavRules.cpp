/*
 * Deals a match from its configuration and seed, and makes the copies on which simulations run.
 * `Prepare` checks the configuration, resets the state, seeds the generator, draws the starting
 * seat if asked, then shuffles and lays the castle before setting up players and spirit. While
 * laying tiles it also builds a table of identical tiles that later lookups and copies share. All
 * randomness comes from one generator, so the order of draws is part of what a seed means.
 */
#include "TavRules.h"

#include <string>

#include "Powers.h"
#include "spirits/SpiritDispatch.h"
#include "util/ListExt.h"

namespace Tav::Rules {

namespace {
// A dragon or spirit field that is not one of the flags plays as no power; holding it as none
// keeps every reader of the configuration (screens, search, summary) in step with the rules.
TavRulesConfig PowersAsPlayed(TavRulesConfig config) {
    // The trip through the index and back normalises the value: a field that matches no flag comes
    // back as the flag of whatever index the lookup falls back to.
    config.availableDragons = SpiritEnumExt::GetDragonFromIndex(
        SpiritEnumExt::GetDragonIndex(static_cast<DragonType>(config.availableDragons)));
    config.availableSpirit = SpiritEnumExt::GetSpiritFromIndex(
        SpiritEnumExt::GetSpiritIndex(static_cast<SpiritType>(config.availableSpirit)));
    return config;
}
}  // namespace

TavRules::TavRules(TavRulesConfig configuration, IRulebookConsole* logger,
                   const LayoutRepository& layoutSource)
    : loggerRef(logger), config(PowersAsPlayed(configuration)), layouts(&layoutSource) {}

// `causeManager` and `dragonResolver` are deliberately absent from this list: their default
// initialisers bind them to the new object. Copying them from `origin` would leave them working on
// the original match. `loggerRef` likewise starts as null.
TavRules::TavRules(const TavRules& origin)
    : config(origin.config),
      layouts(origin.layouts),
      boardLayout(origin.boardLayout),
      twins(origin.twins),
      startingSeat(origin.startingSeat) {
    origin.matchState.CopyTo(matchState);
}

void TavRules::PrepareSimulation() {
    // The shared pointer must be stored before the raw one is taken from it, since `loggerRef`
    // owns nothing.
    sharedLogger = SandboxConsole();
    loggerRef = sharedLogger.get();
}

const CastleLayout& TavRules::BoardLayout() const {
    // Loaded on first use and then kept, which is why the member is mutable. A copy made after
    // loading shares the same layout object; one made before loads it for itself.
    if (!boardLayout) {
        boardLayout = layouts->Load(config.boardLayoutId);
    }
    return *boardLayout;
}

int TavRules::GetStartingPlayer(int seed) const {
    if (config.startingPlayer != TavRulesConfig::RandomStartingPlayer) {
        return config.startingPlayer;
    }
    // The match's own seed is answered from the seat stored at the deal. Another seed repeats the
    // first draw `Prepare` would make with it, so both routes follow the same rule.
    if (seed == config.randomSeed) {
        return startingSeat;
    }
    return MatchRandom(seed, 0).Next(config.playerCount);
}

void TavRules::ValidateConfig(const TavRulesConfig& config) {
    if (config.playerCount < TavConstants::MinPlayerCount ||
        config.playerCount > TavConstants::MaxPlayerCount) {
        throw RulesDataError("player count must be 2 to 4, not " + std::to_string(config.playerCount));
    }
    // The random marker is the lowest accepted value, and real seats run from 0 to playerCount -
    // 1: with three players, seat 3 is refused.
    if (config.startingPlayer < TavRulesConfig::RandomStartingPlayer ||
        config.startingPlayer >= config.playerCount) {
        throw RulesDataError("starting seat " + std::to_string(config.startingPlayer) +
                             " is not a seat of the match");
    }
    if (config.boardLayoutId < 0 || config.boardLayoutId >= LayoutCount) {
        throw RulesDataError("no castle layout " + std::to_string(config.boardLayoutId));
    }
}

ConsequenceList TavRules::Prepare() {
    ValidateConfig(config);
    // The layout id was checked just before, so the load is never asked for an id outside 0 to 14.
    // Both checks precede the reset, so a rejected configuration leaves the previous state
    // untouched.
    BoardLayout().Validate();

    matchState = TavMatchState{};
    auto& state = matchState;
    state.matchStateConfig = config;
    // The generator must exist before the seat draw and the shuffle. A random seat uses up the
    // first draw, so moving or adding a draw here changes the castle dealt for a given seed.
    state.random.emplace(config.randomSeed, 0);
    state.turnIndex = -1;
    state.activePlayer = config.startingPlayer;
    if (state.activePlayer == TavRulesConfig::RandomStartingPlayer) {
        state.activePlayer = state.random->Next(config.playerCount);
    }
    startingSeat = state.activePlayer;
    // Two per player less one: 3 for two players, 7 for four.
    state.remainingCountdownToken = 2 * config.playerCount - 1;
    state.remainingShrines = TavConstants::StartingShrines;
    InitCentralBoard();
    InitPlayers();
    InitSpiritResolver();
    causeManager.SetStartTurnPossibleCauses();
    return causeManager.GetStartGameConsequences();
}

void TavRules::InitCentralBoard() {
    const auto& layout = BoardLayout();
    const int sizeX = layout.SizeX();
    const int sizeY = layout.SizeY();
    auto& castle = matchState.centralBoard;
    castle.Reset(sizeX, sizeY);

    // Four copies of each kind in ascending order, shuffled, then laid from the end.
    std::vector<TileId> tiles;
    tiles.reserve(TavConstants::TotalTilesNumber);
    for (int code = 1; code <= TavConstants::TileTypes; ++code) {
        for (int copy = 0; copy < TavConstants::IdenticalTiles; ++copy) {
            tiles.push_back(TileFromCode(code));
        }
    }
    matchState.random->Shuffle(tiles, 10);

    // Places are grouped by tile kind, code 1 at position 0, so that each tile's twins can be
    // listed afterwards.
    std::vector<std::vector<CellIndex>> copies(TavConstants::TileTypes);
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            for (int z = 0; z < layout.Height(x, y); ++z) {
                const TileId value = Brimwick::Ext::GetAndRemoveLast(tiles);
                castle.Deal({x, y, z}, value);
                copies[static_cast<std::size_t>(CodeFromTile(value) - 1)].push_back({x, y, z});
            }
        }
    }

    auto table = std::make_shared<std::vector<std::array<CellIndex, 3>>>(
        static_cast<std::size_t>(sizeX * sizeY * TavCentralBoard::Floors));
    for (const auto& kindCopies : copies) {
        for (std::size_t own = 0; own < kindCopies.size(); ++own) {
            const auto& place = kindCopies[own];
            // Flat index with z running fastest, then y, then x: with sizeY 9, place (1, 2, 0) is
            // entry 11 * Floors. `IdenticalOf` must use the same formula.
            auto& entry = (*table)[static_cast<std::size_t>(
                (place.x * sizeY + place.y) * TavCentralBoard::Floors + place.z)];
            // Four copies of a kind leave at most three others, which just fills the entry. If
            // fewer were laid, the remaining slots keep their initial value.
            std::size_t slot = 0;
            for (std::size_t other = 0; other < kindCopies.size(); ++other) {
                if (other != own) {
                    entry[slot++] = kindCopies[other];
                }
            }
        }
    }
    twins = std::move(table);
}

std::array<CellIndex, 3> TavRules::IdenticalOf(CastleOrigin origin) const {
    const auto& castle = matchState.centralBoard;
    // The checks run before the table is indexed: it does not exist until the deal, and an origin
    // outside the grid would compute a wrong or out-of-range entry.
    if (!origin.IsValid() || !twins || !castle.IsInside(origin.ToIndex())) {
        return {};
    }
    return (*twins)[static_cast<std::size_t>(
        (origin.x * castle.SizeY() + origin.y) * TavCentralBoard::Floors + origin.z)];
}

void TavRules::InitPlayers() {
    // Every possible seat is set up, not just those in play, so seats beyond playerCount also hold
    // a player with its own number.
    for (int seat = 0; seat < TavConstants::MaxPlayerCount; ++seat) {
        matchState.players[static_cast<std::size_t>(seat)] = TavPlayer(seat);
    }
}

void TavRules::InitSpiritResolver() {
    matchState.activeSpirit = SpiritDispatch::Create(static_cast<SpiritType>(config.availableSpirit));
}

}  // namespace Tav::Rules
