#pragma once

#include <array>
#include <memory>
#include <vector>

#include "CastleLayout.h"
#include "CauseManager.h"
#include "DragonResolver.h"
#include "MatchState.h"
#include "RulebookConsole.h"
#include "RulesConfig.h"

namespace Tav::Rules {

// The rules object of one match: its configuration, its live state and the turn
// machine that alone changes it. Copies (for the sandbox) share the layout and the
// deal's twin table but nothing that changes.
class TavRules {
  public:
    explicit TavRules(TavRulesConfig config, IRulebookConsole* logger = nullptr,
                      const LayoutRepository& layouts = LayoutRepository::Default());
    // A simulation copy: same match, no generator, no console until prepared.
    TavRules(const TavRules& origin);
    TavRules& operator=(const TavRules&) = delete;

    [[nodiscard]] std::unique_ptr<TavRules> CopyRulebook() const { return std::make_unique<TavRules>(*this); }
    // Makes this object a simulation copy: its log console becomes the process's sandbox
    // console, so that what a sandbox tries never mixes with the match's own log.
    void PrepareSimulation();

    // Deals the match and returns the start consequence. Throws RulesDataError for a
    // configuration that cannot be dealt (unknown layout, bad player count...).
    ConsequenceList Prepare();

    [[nodiscard]] const TavRulesConfig& Config() const { return config; }
    [[nodiscard]] int AvailableDragons() const { return config.availableDragons; }
    [[nodiscard]] int AvailableSpirit() const { return config.availableSpirit; }
    [[nodiscard]] const CastleLayout& BoardLayout() const;
    [[nodiscard]] int GetStartingPlayer(int seed) const;

    // The live state itself: it changes with every later cause.
    [[nodiscard]] const TavMatchState& GetReadonlySnapshot() const { return matchState; }
    [[nodiscard]] std::shared_ptr<const TavMatchState> CreateSnapshot() const { return matchState.Copy(); }

    // The castle places of the other three tiles dealt the same kind as the tile dealt
    // at `origin`; (0, 0, 0) for a shrine.
    [[nodiscard]] std::array<CellIndex, 3> IdenticalOf(CastleOrigin origin) const;

    // For the turn machine, the powers and the sandbox.
    [[nodiscard]] TavMatchState& State() { return matchState; }
    [[nodiscard]] TavCauseManager& CauseManager() { return causeManager; }
    [[nodiscard]] TavDragonResolver& DragonResolver() { return dragonResolver; }
    [[nodiscard]] IRulebookConsole* Logger() const { return loggerRef; }

    // Rejects what the deal cannot use, with a message.
    static void ValidateConfig(const TavRulesConfig& config);

  private:
    void InitCentralBoard();
    void InitPlayers();
    void InitSpiritResolver();

    IRulebookConsole* loggerRef = nullptr;
    // Keeps the sandbox console alive while this copy may write to it.
    std::shared_ptr<IRulebookConsole> sharedLogger;
    TavRulesConfig config;
    const LayoutRepository* layouts;
    mutable std::shared_ptr<const CastleLayout> boardLayout;
    // Per castle place (x, y, z), the places of its three twins; fixed at the deal.
    std::shared_ptr<const std::vector<std::array<CellIndex, 3>>> twins;
    TavMatchState matchState;
    // The seat that plays first, drawn once at the deal: every turn pass asks for it.
    int startingSeat = 0;
    TavCauseManager causeManager{*this};
    TavDragonResolver dragonResolver{*this};
};

}  // namespace Tav::Rules
