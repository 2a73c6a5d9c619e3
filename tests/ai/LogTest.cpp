// The developer log lines: each switch writes its lines with their exact text, and
// nothing is written while the switch or the console is off.
#include <algorithm>

#include "AITestSupport.h"
#include "ai/AIManager.h"

using namespace Tav::AI;
using namespace Tav::AI::Testing;
using Tav::Rules::EngineConsoleLogger;
using Tav::Rules::PlayerType;
using Tav::Rules::TavRules;

namespace {

// A match together with the console its rules write to. The console is declared first because the
// rules hold a pointer to it: members are destroyed in reverse order, so the rules go before the
// console does. The sink discards its text, and the tests read the console's stored lines.
struct LoggedMatch {
    EngineConsoleLogger console{[](const std::string&) {}};
    std::unique_ptr<TavRules> rules;

    // The console is switched before the rules are built, so lines written while the match is
    // constructed and prepared already obey the setting.
    explicit LoggedMatch(bool enabled) {
        console.SetEnabled(enabled);
        rules = std::make_unique<TavRules>(Config(2, 12, 0, 0, 5), &console);
        rules->Prepare();
    }
    // Compares a whole entry, including line breaks inside it, so "[AI] BEST SAMPLE\n" matches
    // only with its final break.
    [[nodiscard]] bool Has(const std::string& line) const {
        const auto& lines = console.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Searching backwards from position 0 can match only at the start, which makes rfind a test
    // for a prefix.
    [[nodiscard]] bool HasPrefix(const std::string& prefix) const {
        const auto& lines = console.Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }
};

}  // namespace

// Runs each case with its switch off and then on, and expects the same lines to be absent in the
// first pass and present in the second.
TEST(Log, EachSwitchWritesItsLinesAndOnlyThen) {
    enum class Switch { ManagerVerbose, Simulation, Stealing };
    struct Case {
        const char* name;
        Switch which;
        std::vector<std::string> exact;
        std::vector<std::string> prefixes;
    };
    // Lines whose full text is fixed are listed as exact; those that go on with plan details or
    // figures are listed by their beginning.
    const std::vector<Case> cases = {
        {"manager",
         Switch::ManagerVerbose,
         {"[AI] Invoking AI Action for player 0", "[AI] Chosen personality " + Hard().name,
          "[AI] BEST SAMPLE\n"},
         {}},
        {"simulation",
         Switch::Simulation,
         {"Simulating  1 samples at depth 0"},
         {"AIResults: \n Shrine Pool: 1\n Upside Cells: 0\n Consolidated This Turn: 0\n -- PICKED\n "
          "Merchant: 0"
          "\n Soldier: 0\n Farmer: 0\n Season: 0\n Wind: 0\n Dragon: 0\n -- PLACED\n Merchant: 0\n",
          "Simulating  "}},
        {"stealing",
         Switch::Stealing,
         {},
         {"Current best sample: Causes:\n", "Estimated opponent action: Causes:\n",
          "By stealing, we sacrifice "}},
    };
    for (const auto& c : cases) {
        for (const bool on : {false, true}) {
            // Each pass needs its own match and console. With a shared one, lines from an earlier
            // pass would still be found when the switch is off.
            LoggedMatch match(true);
            // A copy, so the switches set below do not reach the personality other tests get from
            // Hard().
            AIPersonality personality = Hard();
            // At most one switch is on in a pass, so a line that appears can be put down to that
            // switch.
            personality.verboseSimulation = on && c.which == Switch::Simulation;
            personality.verboseStealing = on && c.which == Switch::Stealing;
            AIConfig config = AIConfig::Default();
            // The edited personality has to be in the config before Init receives it, as the
            // manager plans the AI_HARD seat with it.
            config.playerPersonalities[2] = personality;
            AIManager manager;
            manager.SetVerbose(on && c.which == Switch::ManagerVerbose);
            const std::vector<PlayerType> seats = {PlayerType::AI_HARD, PlayerType::Human};
            manager.Init(*match.rules, seats, config);
            // Planning this turn is what produces the lines. The assertion stops the test if no
            // causes come back, since the checks on the log would then say little.
            ASSERT_FALSE(manager.ChooseCauses(0).empty()) << c.name;
            for (const auto& line : c.exact) {
                // Comparing with `on` covers both directions: a missing line fails the on pass, a
                // stray one fails the off pass.
                EXPECT_EQ(match.Has(line), on) << c.name << ": " << line;
            }
            for (const auto& prefix : c.prefixes) {
                EXPECT_EQ(match.HasPrefix(prefix), on) << c.name << ": " << prefix;
            }
            if (!on) {
                // Checked only when everything is off, because the manager's own switch writes
                // lines with this beginning.
                EXPECT_FALSE(match.HasPrefix("[AI] ")) << c.name;
            }
        }
    }
}

// Calls the heuristic directly on an engine, without a manager or a planned turn. The decision is
// expected to be true in both passes, so turning the log on must not change it; only the lines may
// differ.
TEST(Log, SummonHeuristicExplainsItsDecision) {
    for (const bool on : {false, true}) {
        LoggedMatch match(true);
        AIPersonality personality = Medium();
        personality.summonDragonIfHeuristicallyWinning = true;
        personality.summonDragonBadScoreValue = 1.0F;
        personality.verboseDragonSummoning = on;
        SimulationAIEngine engine(0, *match.rules, personality);
        const auto& state = match.rules->GetReadonlySnapshot();
        // One result and one state fill both places in the call below, with an empty path, so
        // nothing changes between the two sides and the logged figures are 0.
        const SimResult result = engine.EvaluateResult(state);
        const PathSummary path{};
        // At the deal nobody can score yet: the countdown should be closed.
        EXPECT_TRUE(engine.CheckHeuristicsDragonSummoning({path, result, result, state, state}));
        EXPECT_EQ(match.Has("Nobody is doing points: CLOSE BEFORE THIS CHANGES"), on);
        EXPECT_EQ(match.Has("DRAGON SUMMON HEURISTIC: \nPl 0: 0\nPl 1: 0"), on);
        EXPECT_EQ(match.Has("Our: 0 best opponent: 0 We have score delta: 0"), on);
    }
}

// The personality's three switches and the manager's are all on here, which leaves the disabled
// console as the one thing holding the lines back.
TEST(Log, DisabledConsoleStaysEmpty) {
    LoggedMatch match(false);
    AIPersonality personality = Hard();
    personality.verboseSimulation = personality.verboseStealing = personality.verboseDragonSummoning = true;
    AIConfig config = AIConfig::Default();
    config.playerPersonalities[2] = personality;
    AIManager manager;
    manager.SetVerbose(true);
    const std::vector<PlayerType> seats = {PlayerType::AI_HARD, PlayerType::AI_HARD};
    manager.Init(*match.rules, seats, config);
    ASSERT_FALSE(manager.ChooseCauses(0).empty());
    const std::array<bool, 2> takeOver = {false, true};
    manager.ChangePlayerTypeAI(takeOver);
    // Covers the whole run, from building the match to the take-over, because lines are not
    // cleared in between.
    EXPECT_TRUE(match.console.Lines().empty());
}

// A take-over and a steal taken are written with every verbose switch off.
TEST(Log, TakeOverAndStealAreAlwaysLogged) {
    LoggedMatch match(true);
    AIPersonality personality = Hard();
    // Any steal is worth it, so the first check takes one.
    personality.maxValueWeMaySacrifice = 1000.0F;
    // The negative minimums let a steal pass even when it gains nothing or loses value. The line
    // expected below shows such a case: 0 sacrificed and 0 taken.
    personality.minValueWeMaySteal = -1000.0F;
    personality.minValueDifferenceForSteal = -1000.0F;
    AIConfig config = AIConfig::Default();
    config.playerPersonalities[2] = personality;
    AIManager manager;
    const std::vector<PlayerType> seats = {PlayerType::AI_HARD, PlayerType::Human};
    manager.Init(*match.rules, seats, config);
    // The steal is decided while seat 0 plans, so this must come before the log is read.
    ASSERT_FALSE(manager.ChooseCauses(0).empty());
    EXPECT_TRUE(match.Has("We chose to sacrifice 0 value, so that opponent loses 0"));
    // This explanation belongs to verboseStealing, unlike the line above that reports the steal
    // itself.
    EXPECT_FALSE(match.HasPrefix("By stealing"));
    // Entries stand for seats counted from zero: the second one takes over seat 1, the human, and
    // the log names it PLAYER 1.
    const std::array<bool, 2> takeOver = {false, true};
    manager.ChangePlayerTypeAI(takeOver);
    EXPECT_TRUE(match.Has("CHANGING PLAYER 1 TO AI"));
}
