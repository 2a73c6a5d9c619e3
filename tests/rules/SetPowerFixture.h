#pragma once

// A fixture for the powers that form sets: seat 0 of a dealt match gets a board laid
// by hand, and every cause sent through the fixture is kept, so that a test can
// replay them on a fresh deal of the same position.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "RulesFixture.h"

namespace Tav::Rules::Testing {

struct LaidTile {
    int x = 0;
    int y = 0;
    TileId value = TileId::Empty;
    bool upside = true;
};

class SetPowerTest : public ::testing::Test {
  protected:
    // Deals a two-seat match with `spirit`, lays `tiles` (later ones on top) on seat 0's
    // board, gives it `shrines` reserve shrines and offers the turn's causes anew.
    void Lay(SpiritType spirit, std::vector<LaidTile> tiles, int shrines = 3) {
        spiritType = spirit;
        laid = std::move(tiles);
        reserve = shrines;
        sent.clear();
        rules = Build();
    }

    ConsequenceList Send(GeneralCause cause) {
        sent.push_back(cause);
        auto consequences = rules->CauseManager().CauseValidator(cause);
        // The rules work on their own copies: what is stored and sent is what was received.
        EXPECT_EQ(cause, sent.back());
        if (ContainsInvalid(consequences)) {
            sent.pop_back();
        }
        return consequences;
    }
    ConsequenceList Activate() { return Send(Plain(0, CauseId::ActivateSpirit, {0})); }
    ConsequenceList ActivateByDiscard(CellIndex tile) {
        return Send(At(0, CauseId::ActivateSpirit, tile, {1}));
    }
    ConsequenceList Step(CellIndex place) { return Send(At(0, CauseId::SpiritStep, place, {0})); }
    ConsequenceList Close() { return Send(Plain(0, CauseId::SpiritEffect)); }

    // Sends a cause that must be refused with `type` and change nothing at all.
    void ExpectRefused(GeneralCause cause, InvalidType type) {
        TavMatchState before;
        rules->GetReadonlySnapshot().CopyTo(before);
        auto consequences = rules->CauseManager().CauseValidator(cause);
        EXPECT_EQ(Refusal(consequences), type) << cause.ToString();
        EXPECT_TRUE(rules->GetReadonlySnapshot().SamePosition(before)) << cause.ToString();
    }

    // The accepted causes, sent again on a fresh deal, rebuild the same position.
    void ExpectReplays() {
        auto replay = Build();
        for (auto cause : sent) {
            ASSERT_FALSE(ContainsInvalid(replay->CauseManager().CauseValidator(cause))) << cause.ToString();
        }
        EXPECT_TRUE(replay->GetReadonlySnapshot().SamePosition(rules->GetReadonlySnapshot()));
    }

    [[nodiscard]] const TavMatchState& State() const { return rules->GetReadonlySnapshot(); }
    [[nodiscard]] const TavPlayer& Seat() const { return State().Player(0); }
    [[nodiscard]] int Score() const { return Seat().PlayerScore(); }
    [[nodiscard]] bool FaceUp(int x, int y) const { return Seat().GetTopCellReadOnly({x, y, 0})->isUpside; }
    [[nodiscard]] std::vector<CauseId> Possible() const {
        return {State().GetPossibleCauses().begin(), State().GetPossibleCauses().end()};
    }
    template <typename Power>
    [[nodiscard]] const Power& PowerState() const {
        return std::get<Power>(State().ActiveSpirit());
    }

    std::unique_ptr<TavRules> rules;

  private:
    [[nodiscard]] std::unique_ptr<TavRules> Build() const {
        auto built = Deal(Config(2, 12, static_cast<int>(spiritType)));
        for (const auto& tile : laid) {
            Put(*built, 0, tile.x, tile.y, tile.value, tile.upside);
        }
        built->State().MutablePlayer(0).shrinesQuantity = reserve;
        built->CauseManager().SetStartTurnPossibleCauses();
        return built;
    }

    SpiritType spiritType = SpiritType::None;
    std::vector<LaidTile> laid;
    int reserve = 0;
    std::vector<GeneralCause> sent;
};

// The parameter of each consequence of `kind`, in order.
inline std::vector<int> ParametersOf(const ConsequenceList& list, ConsequenceId kind) {
    std::vector<int> parameters;
    for (const auto& consequence : list) {
        if (consequence.consequenceId == kind) {
            parameters.push_back(consequence.FirstParameter(-1));
        }
    }
    return parameters;
}

// Plays seeded random legal causes in matches with `spirit` until the power has been
// paid for and has formed a set, and tells whether it did within `matches` matches.
inline bool FormsSetsInRandomPlay(SpiritType spirit, int matches) {
    std::mt19937 random(4242);
    for (int match = 0; match < matches; ++match) {
        auto rules = Deal(Config(2, 12, static_cast<int>(spirit), 0, 300 + match));
        bool paid = false;
        while (!rules->GetReadonlySnapshot().IsOver()) {
            auto legal = LegalCauses(*rules);
            if (legal.empty()) {
                ADD_FAILURE() << "no legal cause among "
                              << rules->GetReadonlySnapshot().GetPossibleCausesAsString();
                return false;
            }
            // The power is chosen whenever it is offered, so that random play reaches it.
            auto cause = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
            for (const auto& option : legal) {
                if (option.causeId == CauseId::ActivateSpirit) {
                    cause = option;
                }
            }
            const auto consequences = rules->CauseManager().CauseValidator(cause);
            paid = paid || !ParametersOf(consequences, ConsequenceId::SpiritActivated).empty();
            if (paid && cause.causeId == CauseId::SpiritStep &&
                !ParametersOf(consequences, ConsequenceId::SetConsolidated).empty()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace Tav::Rules::Testing
