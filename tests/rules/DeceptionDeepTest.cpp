// The Spirits of Deception and the Deep: after a first pick, a castle tile of the
// power's choosing closes the pick in place of an identical one.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "CastleScene.h"

using namespace Tav::Rules;
using namespace Tav::Rules::Testing;

namespace {

constexpr int Deception = static_cast<int>(SpiritType::Deception);
constexpr int Deep = static_cast<int>(SpiritType::Deep);

std::vector<CellIndex> PickList(const TavRules& rules) {
    std::vector<CellIndex> places;
    std::visit(
        [&](const auto& power) {
            if constexpr (requires { power.possiblePickList; }) {
                for (auto place : power.possiblePickList) {
                    places.push_back(place.ToIndex());
                }
            }
        },
        rules.GetReadonlySnapshot().ActiveSpirit());
    return places;
}

// Deception around a first pick at (5, 3, 0): a neighbour of another kind on x + 1 and
// on y + 1, nothing on x - 1 and y - 1, a tile further off and a free Merchant for the
// Deep.
const CastleTiles DeceptionCastle = {{{5, 3, 0}, TileId::Merchant1},
                                     {{6, 3, 0}, TileId::Army1},
                                     {{5, 4, 0}, TileId::Season1},
                                     {{9, 5, 0}, TileId::Army2},
                                     {{2, 1, 0}, TileId::Merchant3}};

// The Deep around a first pick at (5, 3, 1): one free Merchant below, one covered and
// one blocked on both long sides, and a free tile of another suit.
const CastleTiles DeepCastle = {
    {{5, 3, 0}, TileId::Army3},     {{5, 3, 1}, TileId::Merchant1}, {{9, 1, 0}, TileId::Merchant4},
    {{2, 5, 0}, TileId::Merchant2}, {{2, 5, 1}, TileId::Farmer1},   {{6, 3, 0}, TileId::Army1},
    {{7, 3, 0}, TileId::Merchant5}, {{8, 3, 0}, TileId::Army2},     {{0, 6, 0}, TileId::Season1}};

// Deals, lays the castle, takes the first pick and pays with the reserve shrine.
std::unique_ptr<TavRules> Activated(int spirit, const CastleTiles& tiles, CellIndex firstPick) {
    auto rules = Deal(Config(2, 12, spirit));
    LayCastle(*rules, tiles);
    EXPECT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::FirstTilePick, firstPick))));
    EXPECT_TRUE(rules->GetReadonlySnapshot().IsPossible(CauseId::ActivateSpirit));
    EXPECT_EQ(Kinds(Send(*rules, Plain(0, CauseId::ActivateSpirit, {0}))),
              std::vector<ConsequenceId>{ConsequenceId::SpiritActivated});
    return rules;
}

}  // namespace

TEST(Deception, TakesAnUncoveredNeighbourOfAnyKindAndPlacesBothTiles) {
    auto rules = Activated(Deception, DeceptionCastle, {5, 3, 0});
    const auto& state = rules->GetReadonlySnapshot();
    EXPECT_EQ(state.GetPossibleCauses(), CauseList{CauseId::SpiritEffect});
    EXPECT_EQ(PickList(*rules), (std::vector<CellIndex>{{6, 3, 0}, {5, 4, 0}}));

    auto answer = Send(*rules, At(0, CauseId::SpiritEffect, {5, 4, 0}, {7}));
    ASSERT_EQ(Kinds(answer), std::vector<ConsequenceId>{ConsequenceId::SpiritEffect});
    EXPECT_EQ(answer[0].parameters, std::vector<std::int32_t>{7});
    EXPECT_EQ(answer[0].cellIndexes, (std::vector<CellIndex>{{5, 4, 0}}));
    ASSERT_EQ(state.PickedList().size(), 2u);
    EXPECT_EQ(state.PickedList()[1].value, TileId::Season1);
    EXPECT_TRUE(state.CentralBoard().IsCellNull({5, 4, 0}));
    EXPECT_EQ(state.CentralBoard().FloorCounter()[0], 3);
    EXPECT_EQ(state.Statistics().playerStatistics[0].pairCounter, 0) << "a take is not a pair";
    EXPECT_EQ(state.GetPossibleCauses(), CauseList{CauseId::TilePlaced})
        << "used this turn: not offered again";

    // The two tiles go down as after a pair closure.
    EXPECT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::TilePlaced, {2, 2, 0}, {1}))));
    EXPECT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::TilePlaced, {3, 3, 0}, {0}))));
    EXPECT_EQ(state.Player(0).GetCellValue({2, 2, 0}), TileId::Season1);
    EXPECT_EQ(state.Player(0).GetCellValue({3, 3, 0}), TileId::Merchant1);
    EXPECT_EQ(state.GetPossibleCauses(), CauseList{CauseId::TurnPassed});
}

TEST(Deception, ListsOnlyTheNeighboursThatLieOnTheCastle) {
    struct Case {
        CellIndex first;
        CastleTiles around;
        std::vector<CellIndex> expected;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {{{1, 0, 0}, TileId::Army1}, {{0, 1, 0}, TileId::Army2}}, {{1, 0, 0}, {0, 1, 0}}},
        {{11, 6, 0}, {{{10, 6, 0}, TileId::Army1}, {{11, 5, 0}, TileId::Army2}}, {{10, 6, 0}, {11, 5, 0}}},
        // Beside it only on another floor or two places away: nothing to take.
        {{5, 3, 0}, {{{7, 3, 0}, TileId::Army1}, {{5, 5, 0}, TileId::Army2}}, {}},
    };
    for (const auto& test : cases) {
        auto rules = Deal(Config(2, 12, Deception));
        auto tiles = test.around;
        tiles.push_back({test.first, TileId::Merchant1});
        LayCastle(*rules, tiles);
        ASSERT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::FirstTilePick, test.first))));
        EXPECT_EQ(rules->GetReadonlySnapshot().IsPossible(CauseId::ActivateSpirit), !test.expected.empty());
        EXPECT_EQ(PickList(*rules), test.expected) << test.first.ToString();
    }
}

TEST(TheDeep, TakesAFreeTileOfTheSameSuitFromAnyFloor) {
    auto rules = Activated(Deep, DeepCastle, {5, 3, 1});
    const auto& state = rules->GetReadonlySnapshot();
    EXPECT_EQ(PickList(*rules), (std::vector<CellIndex>{{9, 1, 0}}));
    const auto kept = rules->CreateSnapshot();
    // Covered, blocked on both long sides, another suit.
    for (CellIndex refused : {CellIndex{2, 5, 0}, CellIndex{7, 3, 0}, CellIndex{0, 6, 0}}) {
        EXPECT_EQ(Refusal(Send(*rules, At(0, CauseId::SpiritEffect, refused))),
                  InvalidType::WrongSpiritCellIndex);
    }
    EXPECT_TRUE(state.SamePosition(*kept));

    ASSERT_EQ(Kinds(Send(*rules, At(0, CauseId::SpiritEffect, {9, 1, 0}))),
              std::vector<ConsequenceId>{ConsequenceId::SpiritEffect});
    EXPECT_EQ(state.PickedList()[1].value, TileId::Merchant4);
    EXPECT_EQ(state.GetPossibleCauses(), CauseList{CauseId::TilePlaced});
}

TEST(TheDeep, IsNotOfferedWithoutAFreeTileOfTheSuit) {
    auto rules = Deal(Config(2, 12, Deep));
    LayCastle(*rules, {{{5, 3, 0}, TileId::Season1}, {{9, 1, 0}, TileId::Merchant4}});
    ASSERT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::FirstTilePick, {5, 3, 0}))));
    EXPECT_FALSE(rules->GetReadonlySnapshot().IsPossible(CauseId::ActivateSpirit));
}

TEST(DeceptionAndTheDeep, AreOfferedOnlyRightAfterAFirstPickThatAPairCouldClose) {
    for (int spirit : {Deception, Deep}) {
        // Enough room on the board, and a same-suit neighbour that suits both powers.
        const CastleTiles tiles = {{{5, 3, 0}, TileId::Merchant1}, {{6, 3, 0}, TileId::Merchant2}};
        struct Case {
            const char* name;
            int freePlaces;
            bool closeWithShrine;
            bool offered;
        };
        for (const auto& test :
             {Case{"free board", 24, false, true}, Case{"after a shrine closure", 24, true, false},
              Case{"one free place", 1, false, false}, Case{"no free place", 0, false, false}}) {
            auto rules = Deal(Config(2, 12, spirit));
            LayCastle(*rules, tiles);
            FillBoard(*rules, 0, test.freePlaces);
            rules->CauseManager().SetStartTurnPossibleCauses();
            EXPECT_FALSE(rules->GetReadonlySnapshot().IsPossible(CauseId::ActivateSpirit)) << "turn start";
            ASSERT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::FirstTilePick, {5, 3, 0}))));
            if (test.closeWithShrine) {
                ASSERT_FALSE(ContainsInvalid(Send(*rules, Plain(0, CauseId::ShrinePickClosure))));
            }
            EXPECT_EQ(rules->GetReadonlySnapshot().IsPossible(CauseId::ActivateSpirit), test.offered)
                << test.name << " spirit " << spirit;
        }
    }
}

TEST(DeceptionAndTheDeep, RefuseAMalformedOrForbiddenTakeAndChangeNothing) {
    struct Case {
        GeneralCause cause;
        InvalidType expected;
    };
    const std::vector<Case> cases = {
        {Plain(0, CauseId::SpiritEffect, {0}), InvalidType::InvalidCauseClass},
        {GeneralCause::WithIndexes(0, CauseId::SpiritEffect, {}, {}), InvalidType::MissingCellIndex},
        {At(0, CauseId::SpiritEffect, {4, 3, 0}), InvalidType::WrongTileIndex},
        {At(0, CauseId::SpiritEffect, {1000, -3, 99}), InvalidType::WrongTileIndex},
        {At(0, CauseId::SpiritEffect, {9, 5, 0}), InvalidType::WrongSpiritCellIndex},
    };
    // Payments naming a board place far off the board: read without overflow, refused.
    const std::vector<Case> payments = {
        {At(0, CauseId::ActivateSpirit, {INT32_MIN, INT32_MAX, 0}, {1}), InvalidType::NotDiscardable},
        {At(0, CauseId::ActivateSpirit, {INT32_MAX, 2, INT32_MIN}, {1}), InvalidType::NotDiscardable},
    };
    for (int spirit : {Deception, Deep}) {
        auto rules = Deal(Config(2, 12, spirit));
        LayCastle(*rules, DeceptionCastle);
        ASSERT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::FirstTilePick, {5, 3, 0}))));
        for (const auto& test : payments) {
            EXPECT_EQ(Refusal(Send(*rules, test.cause)), test.expected) << test.cause.ToString();
        }
    }
    for (int spirit : {Deception, Deep}) {
        auto rules = Activated(spirit, DeceptionCastle, {5, 3, 0});
        const auto kept = rules->CreateSnapshot();
        for (const auto& test : cases) {
            EXPECT_EQ(Refusal(Send(*rules, test.cause)), test.expected) << test.cause.ToString();
            EXPECT_TRUE(rules->GetReadonlySnapshot().SamePosition(*kept)) << test.cause.ToString();
        }
    }
    // Deception takes nothing that something lies on.
    auto rules = Activated(Deception, DeceptionCastle, {5, 3, 0});
    rules->State().centralBoard.Deal({6, 3, 1}, TileId::Wind1);
    EXPECT_EQ(Refusal(Send(*rules, At(0, CauseId::SpiritEffect, {6, 3, 0}))),
              InvalidType::WrongSpiritCellIndex);
}

TEST(DeceptionAndTheDeep, APaymentByDiscardRemovesTheTile) {
    for (int spirit : {Deception, Deep}) {
        auto rules = Deal(Config(2, 12, spirit));
        LayCastle(*rules, {{{5, 3, 0}, TileId::Merchant1}, {{6, 3, 0}, TileId::Merchant2}});
        Put(*rules, 0, 2, 2, TileId::Dragon1, false);
        Put(*rules, 0, 2, 2, TileId::Wind3);
        ASSERT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::FirstTilePick, {5, 3, 0}))));
        auto answer = Send(*rules, At(0, CauseId::ActivateSpirit, {2, 2, 1}, {1}));
        ASSERT_EQ(Kinds(answer), std::vector<ConsequenceId>{ConsequenceId::SpiritActivated});
        const auto& player = rules->GetReadonlySnapshot().Player(0);
        EXPECT_EQ(player.GetCellListSize({2, 2, 0}), 1);
        EXPECT_EQ(player.ShrinesQuantity(), 1);
        EXPECT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::SpiritEffect, {6, 3, 0}))));
    }
}

// Random play reaches both powers and sees them through.
TEST(DeceptionAndTheDeep, AreUsedInRandomPlay) {
    for (int spirit : {Deception, Deep}) {
        std::mt19937 random(static_cast<unsigned>(spirit));
        int activations = 0;
        int takes = 0;
        for (int seed = 1; seed <= 6 && takes == 0; ++seed) {
            auto rules = Deal(Config(2, 12, spirit, 0, seed));
            while (!rules->GetReadonlySnapshot().IsOver()) {
                auto legal = LegalCauses(*rules);
                ASSERT_FALSE(legal.empty());
                auto cause = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
                for (const auto& consequence : Send(*rules, cause)) {
                    activations += consequence.consequenceId == ConsequenceId::SpiritActivated ? 1 : 0;
                    takes += consequence.consequenceId == ConsequenceId::SpiritEffect ? 1 : 0;
                }
            }
        }
        EXPECT_GT(activations, 0) << "spirit " << spirit;
        EXPECT_GT(takes, 0) << "spirit " << spirit;
    }
}
