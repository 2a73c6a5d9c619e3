#pragma once

// The records the turn search works with: candidate moves, the summary of a candidate
// path, the measured picture of a state and what every scoring function is handed.
#include <array>
#include <vector>

#include "AIHelper.h"

namespace Tav::AI {

struct ColorCounter {
    std::array<int, ColorTypesNumber> counts{};

    int& operator[](int colour) { return counts.at(static_cast<std::size_t>(colour)); }
    int operator[](int colour) const { return counts.at(static_cast<std::size_t>(colour)); }
    [[nodiscard]] int Total() const {
        int total = 0;
        for (int count : counts) {
            total += count;
        }
        return total;
    }
};

struct HeuristicEvaluation {
    int score = 0;
    ColorCounter visibleCells;
    int shrines = 0;
};

// One candidate cause, kept small: the search makes thousands of them a turn and
// builds the rules' cause record only to apply one.
struct Move {
    CauseId id = CauseId::TurnPassed;
    std::int32_t parameter = 0;
    bool hasTarget = false;
    CellIndex target{};

    [[nodiscard]] GeneralCause ToCause(int seat) const;
    // Fills a reused cause record, so that applying a move allocates nothing.
    void WriteTo(int seat, GeneralCause& cause) const;
    static Move From(const GeneralCause& cause);
    friend bool operator==(const Move&, const Move&) = default;
};

// What the closure tests and the pick scoring need to know about a candidate path.
struct PathSummary {
    std::uint32_t containedKinds = 0;
    std::uint8_t length = 0;
    std::uint8_t tilesPlaced = 0;
    std::uint8_t spiritSteps = 0;
    CauseId last = CauseId::TurnPassed;

    static std::uint32_t KindBit(CauseId id);
    [[nodiscard]] bool Contains(CauseId id) const { return (containedKinds & KindBit(id)) != 0; }
    [[nodiscard]] PathSummary Then(CauseId id) const;
};

struct CauseParams {
    bool considerSpirits = false;
    bool forceSpiritsOnly = false;
};
inline constexpr CauseParams NoSpirits{false, false};
inline constexpr CauseParams WithSpirits{true, false};
inline constexpr CauseParams OnlySpirits{true, true};

struct SimResult {
    ColorCounter playerPickedColorCounts;
    int nColorCells = 0;
    int nConsolidated = 0;
    ColorCounter playerBoardColorCounts;
    int nAvailableShrines = 0;
    float heightRatio = 0.0F;
    ColorCounter centralBoardVisibleColorCounts;
    ColorCounter centralBoardPickableColorCounts;
    ColorCounter centralBoardAlmostPickableColorCounts;
    bool isAtEndPhase = false;
    ColorCounter opponentBoardColorCounts;
    std::array<HeuristicEvaluation, TavConstants::MaxPlayerCount> heuristicEvaluations{};
    int seat = 0;
    int playerScore = 0;
    bool playerWinning = false;
    int playerWinningScoreDelta = 0;
    // The seat's dragon points for its board as it now stands (0 when not judged).
    int dragonPoints = 0;
    // The seat's tops, read once for every scorer of the candidate.
    BoardTops seatTops;
};

struct ScoreParams {
    const PathSummary& sample;
    const SimResult& startResult;
    const SimResult& endResult;
    const TavMatchState& startState;
    const TavMatchState& endState;
};

// The mean of the scoring functions a stage applies to one candidate.
struct ScoreAccumulator {
    float total = 0.0F;
    int terms = 0;

    void Add(float value, float weight) {
        total += value * weight;
        ++terms;
    }
    void Add(float value) {
        total += value;
        ++terms;
    }
    [[nodiscard]] float Value() const { return total / static_cast<float>(terms == 0 ? 1 : terms); }
};

// The mark of a candidate that may not be chosen.
inline constexpr float Forbidden = -1000.0F;

// A chosen sequence of causes with its value.
struct Plan {
    std::vector<Move> moves;
    float value = 0.0F;

    [[nodiscard]] bool Contains(CauseId id) const {
        for (const auto& move : moves) {
            if (move.id == id) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace Tav::AI
