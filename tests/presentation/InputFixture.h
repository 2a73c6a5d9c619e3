/*
 * Runs the input controller against real rules and records what comes out of it. A cause the
 * controller sends is noted and then applied to the rules at once, so a test sees both the message
 * and its effect. Applying a move does not arm the controller again: a test calls Arm with the
 * live state before the first tap and after each move.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ai/SimpleEngines.h"
#include "boardview/input/TavInteractionManager.h"
#include "presentation/director/MatchPreview.h"
#include "rules/TavRules.h"

namespace Tav::Testing {

// The input controller over live rules, without views: what it sends, what it refuses and how it
// shows a refusal.
struct InputFixture {
    Rules::TavRules rules;
    std::vector<Rules::GeneralCause> sent;
    std::vector<Rules::GeneralConsequence> refused;
    // The feedback shown, one line per call: "castleError 3,2,1".
    std::vector<std::string> shown;
    bool localSeat = true;
    // MakeHooks captures this fixture by pointer, so a copied or moved fixture would have hooks
    // that still write to the old one. The member also stands after the vectors and the flag that
    // the hooks use, so that those exist first.
    BoardView::TavInteractionManager input{MakeHooks()};

    explicit InputFixture(Rules::TavRulesConfig config = Presentation::MatchPreview::DefaultConfig())
        : rules(config) {
        (void)rules.Prepare();
        input.Bind(rules);
    }

    BoardView::TavInteractionManager::Hooks MakeHooks() {
        BoardView::TavInteractionManager::Hooks hooks;
        hooks.enqueue = [this](const Rules::GeneralCause& cause) {
            sent.push_back(cause);
            // The copy is what gets applied, so the list keeps the cause just as the controller
            // sent it.
            auto applied = cause;
            (void)rules.CauseManager().CauseValidator(applied);
        };
        hooks.isLocalSeat = [this](int) { return localSeat; };
        hooks.refused = [this](const Rules::GeneralConsequence& refusal) { refused.push_back(refusal); };
        // Only the pointer is kept, so the text passed in must outlive the hooks, as string
        // literals do.
        const auto record = [this](const char* what) {
            return [this, what](Rules::CellIndex cell) { shown.push_back(Line(what, cell)); };
        };
        hooks.feedback.castleError = record("castleError");
        hooks.feedback.castleBlocking = record("castleBlocking");
        hooks.feedback.castleGlow = record("castleGlow");
        hooks.feedback.pickedError = [this] { shown.emplace_back("pickedError"); };
        hooks.feedback.boardError = [this](Rules::CellIndex cell, int) {
            shown.push_back(Line("boardError", cell));
        };
        hooks.feedback.boardGlow = [this](Rules::CellIndex cell, int) {
            shown.push_back(Line("boardGlow", cell));
        };
        return hooks;
    }

    static std::string Line(const char* what, Rules::CellIndex cell) {
        return std::string(what) + " " + std::to_string(cell.x) + "," + std::to_string(cell.y) + "," +
               std::to_string(cell.z);
    }

    // Applies a cause to the live rules, as the controller would.
    void Apply(Rules::GeneralCause cause) { (void)rules.CauseManager().CauseValidator(cause); }

    const Rules::TavMatchState& Live() const { return rules.GetReadonlySnapshot(); }

    // Random legal moves until the live state holds; false when it never does.
    bool PlayUntil(const std::function<bool(const Rules::TavMatchState&)>& holds) {
        // The condition is tested before each move, and once more after the loop for the position
        // the last move led to. Seeds run from 7 upwards, one for each turn of the loop, which
        // keeps a run repeatable. These moves go straight to the rules, so the sent list stays
        // empty.
        for (int i = 0; i < 400 && !Live().IsOver(); ++i) {
            if (holds(Live())) {
                return true;
            }
            AI::RandomAIEngine engine(Live().ActivePlayer(), rules, 7 + i);
            engine.Prepare(rules);
            for (auto cause : engine.ChooseCauses()) {
                (void)rules.CauseManager().CauseValidator(cause);
            }
        }
        return holds(Live());
    }
};

}  // namespace Tav::Testing
