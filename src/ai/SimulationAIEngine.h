#pragma once

// The planning computer player: builds the causes of a whole turn stage by stage,
// greedily, re-simulating every candidate in a private sandbox and scoring it with the
// personality's weights.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "AIHelper.h"
#include "AILog.h"
#include "IAIEngine.h"
#include "Personality.h"
#include "SearchRecords.h"
#include "Strategies.h"
#include "rules/Simulator.h"

namespace Tav::AI {

class SimulationAIEngine final : public IAIEngine {
  public:
    // The log lines go to the rules' console; `verbose` turns on the "[AI] " commentary.
    SimulationAIEngine(int seat, const Rules::TavRules& rules, AIPersonality personality,
                       bool verbose = false);

    void Prepare(const Rules::TavRules& live) override;
    std::vector<GeneralCause> ChooseCauses() override;
    // May be read on another thread while a search runs.
    [[nodiscard]] std::string StatusText() const override {
        const std::lock_guard lock(statusMutex);
        return statusText;
    }

    // Scoring, public for tests: each returns the candidate's value.
    [[nodiscard]] SimResult EvaluateResult(const TavMatchState& state) const;
    [[nodiscard]] float ScoreColor(const SimResult& result, int colour) const;
    [[nodiscard]] float PickedColorsScore(const ScoreParams& params) const;
    [[nodiscard]] static float PlayerDeltaScore(const ScoreParams& params);
    [[nodiscard]] float RemainingReserveScore(const ScoreParams& params) const;
    [[nodiscard]] float ConsolidationScore(const ScoreParams& params, const TavPlayer& player) const;
    [[nodiscard]] int GetWeightedByGameEndRatio(const TavMatchState& state, const WeightedValue& value) const;
    [[nodiscard]] static bool IsAtEndPhase(const TavMatchState& state);
    [[nodiscard]] float ScorePickResults(const ScoreParams& params) const;
    [[nodiscard]] bool CheckHeuristicsDragonSummoning(const ScoreParams& params) const;
    [[nodiscard]] float ScorePlacementResults(const ScoreParams& params) const;
    [[nodiscard]] float ScoreShrinePlacementResults(const ScoreParams& params) const;
    [[nodiscard]] float ScoreSpiritResults(const ScoreParams& params) const;
    // A spirit's payment: the shrine reserve it spends or the board it leaves.
    [[nodiscard]] float ScoreSpiritActivation(const ScoreParams& params) const;
    // How much better the seat's board stands after the candidate than at the stage's start.
    [[nodiscard]] float BoardPromiseGain(const ScoreParams& params) const;

    // The best of closed candidates: the highest value, drawn among those equally good.
    // Returns the index in `values`, or -1 for none.
    int FindBestSample(const std::vector<float>& values);

    // The plan of the rest of the turn for `seat` from `state`; empty when none.
    std::optional<Plan> ChooseBestSample(const TavMatchState& state, bool useSpirit, int seat);
    // Every cause the prepared state's active seat may send now.
    std::vector<Move> LegalMoves();
    [[nodiscard]] const AIPersonality& Personality() const { return personality; }

  private:
    struct CastleColorCounts {
        ColorCounter visible;
        ColorCounter pickable;
        ColorCounter almostPickable;
    };
    struct CastleCache {
        Rules::TavCentralBoard castle;
        CastleColorCounts counts;
    };
    [[nodiscard]] const CastleColorCounts& CastleCounts(const Rules::TavCentralBoard& castle) const;
    struct BoardCache {
        TavPlayer player;
        ColorCounter colours;
    };
    [[nodiscard]] ColorCounter FaceUpColours(const TavPlayer& player) const;

    using Closure = std::function<bool(const PathSummary&, const TavMatchState&)>;
    using Scorer = float (SimulationAIEngine::*)(const ScoreParams&) const;

    struct Node {
        int parent = -1;
        Move move;
        PathSummary summary;
    };
    struct Candidate {
        int node = 0;
        float value = 0.0F;
    };

    // The candidate causes of a state, in the order they are tried.
    void ExtractPossibleMoves(const TavMatchState& state, CauseParams params, std::vector<Move>& out) const;
    void ExtractMoves(const TavMatchState& state, CauseId id, std::vector<Move>& out) const;

    // Applies one move to `from` in the sandbox; true when the rules accept it. The
    // sandbox then holds the end state.
    bool Apply(const TavMatchState& from, const Move& move);
    // Applies the moves in order to `state` itself; false at the first refusal.
    bool Advance(TavMatchState& state, const std::vector<Move>& moves);
    // Brings the sandbox's dragon points up to date when the personality judges them.
    void RefreshDragons(const TavMatchState& state);

    // Breadth-first search of one stage from `from`: every closed candidate is scored,
    // and the best `keep` of them are returned best first.
    std::vector<Plan> SearchStage(const TavMatchState& from, const Closure& closure, Scorer scorer,
                                  CauseParams params, std::size_t keep, bool boardsChange = true);
    std::vector<Move> PathOf(int node) const;

    // Stages of a turn, each advancing `working` and appending to `plan`.
    bool PickStage(TavMatchState& working, Plan& plan, bool useSpirit);
    bool PlacementStage(TavMatchState& working, Plan& plan);
    bool ConsolidationStage(TavMatchState& working, Plan& plan, bool useSpirit);
    bool SpiritStage(TavMatchState& working, Plan& plan);
    bool RunStage(TavMatchState& working, Plan& plan, const Closure& closure, Scorer scorer,
                  CauseParams params);
    // Plays the rest of the turn from the phase `working` stands in.
    bool CompleteTurn(TavMatchState& working, Plan& plan, bool useSpirit);
    // The plan as it stands, ended here with the turn pass and judged as a whole turn.
    std::optional<Plan> PassNow(const TavMatchState& working, const Plan& plan);
    // The whole-turn judgement of a finished plan.
    float PlanValue(const TavMatchState& start, const TavMatchState& beforePass, const TavMatchState& end);
    // A legal end of the turn from `state` when planning failed: the first accepted
    // cause of each phase, ending with TurnPassed.
    std::vector<Move> FinishTurn(const TavMatchState& state);

    std::optional<Plan> ChooseMyBestSample(bool useSpirit);
    Plan EvaluateOpponentBlocking(const Plan& best);
    // "Causes:\n", one compact cause a line, then "Value: " and the plan's value.
    [[nodiscard]] static std::string PlanText(const Plan& plan, int seat);
    void LogResult(const SimResult& result) const;

    int myPlayerId;
    int evaluatingPlayerId;
    AILog log;
    AIHelper helper;
    AIPersonality personality;
    Rules::Simulator sandbox;
    TavMatchState origin;
    std::optional<Rules::MatchRandom> random;
    std::unique_ptr<DragonStrategy> dragonStrategy;
    std::unique_ptr<SpiritStrategy> spiritStrategy;
    bool judgeDragons = false;
    std::optional<CellIndex> forcedPick;
    // Only the seat's own plans look ahead past the pick; opponents' are planned greedily.
    bool lookaheadAllowed = true;
    // Set for one plan of the seat's own: where the spirit is offered at the end of the
    // turn, the plan passing there instead is kept in `forkedPlan`, the candidate without it.
    bool forkWithoutSpirit = false;
    std::optional<Plan> forkedPlan;
    const TavMatchState* turnStart = nullptr;
    TavMatchState beforePass;
    mutable std::mutex statusMutex;
    std::string statusText;
    mutable std::unique_ptr<CastleCache> castleCache;
    mutable std::optional<float> stageStartBoard;
    mutable std::array<std::unique_ptr<BoardCache>, TavConstants::MaxPlayerCount> boardCache;

    // Scratch reused from search to search, so that a search allocates little.
    std::vector<Node> nodes;
    std::vector<TavMatchState> openStates;
    std::vector<TavMatchState> nextStates;
    std::vector<int> openNodes;
    std::vector<int> nextNodes;
    GeneralCause causeScratch;
    Rules::ConsequenceList consequenceScratch;
};

}  // namespace Tav::AI
