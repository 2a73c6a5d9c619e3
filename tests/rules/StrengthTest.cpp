// The Spirit of Strength: take one or two tops, place them again, crown the
// sets they form; its offer, its refusals and its close, which always comes before the
// turn can pass.
#include <gtest/gtest.h>

#include <random>

#include "RulesFixture.h"

using namespace Tav::Rules;
using namespace Tav::Rules::Testing;

namespace {

constexpr int StrengthFlag = 16;

// Seat 0 starts, which matters because the helpers below send their causes as seat 0.
std::unique_ptr<TavRules> DealStrength(int seed = 1) {
    return Deal(Config(2, 12, StrengthFlag, 0, seed, 0));
}

// std::get throws if another spirit is active, so this works only on matches dealt with the
// Strength flag.
const SpiritOfStrength& Strength(const TavRules& rules) {
    return std::get<SpiritOfStrength>(rules.GetReadonlySnapshot().ActiveSpirit());
}

const TavPlayer& Seat0(const TavRules& rules) {
    return rules.GetReadonlySnapshot().Player(0);
}

// Parameter 0 serves for taking, placing and crowning; the phase of the power decides which is
// meant. The consequence's own parameter tells them apart: -2 is a take that may be followed by
// another, 0 the last take, 1 a placement, 3 a crowning shrine.
ConsequenceList Step(TavRules& rules, CellIndex place, int parameter = 0) {
    return Send(rules, At(0, CauseId::SpiritStep, place, {parameter}));
}
// Ends the taking early, after one of two possible takes. It carries no place, and it is refused
// both before the first take and once no take is left.
ConsequenceList Stop(TavRules& rules) {
    return Send(rules, Plain(0, CauseId::SpiritStep, {2}));
}
ConsequenceList PayWithShrine(TavRules& rules) {
    return Send(rules, Plain(0, CauseId::ActivateSpirit, {0}));
}

std::vector<std::int32_t> Parameters(const GeneralConsequence& consequence) {
    return consequence.parameters;
}

// A non-empty list of saved causes stands for an open power. The random matches at the end check
// that this agrees with SpiritStep being possible after each cause.
bool Running(const TavRules& rules) {
    return !rules.GetReadonlySnapshot().temporarySavedPossibleCauses.empty();
}

// Three Merchants at (2, 0..2) and three Armies at (3, 0..2), all face up; a Merchant at
// (5, 2) and an Army at (5, 3) that, moved to (2, 3) and (3, 3), make a set each.
std::unique_ptr<TavRules> TwoSetsBoard(int reserveShrines) {
    // The payment comes out of reserveShrines as well: 4 leaves three after paying, 2 leaves one
    // for a single crown, and 1 leaves none.
    auto rules = DealStrength();
    for (int y = 0; y < 3; ++y) {
        Put(*rules, 0, 2, y, TileId::Merchant1);
        Put(*rules, 0, 3, y, TileId::Army1);
    }
    Put(*rules, 0, 5, 2, TileId::Merchant2);
    Put(*rules, 0, 5, 3, TileId::Army2);
    rules->State().MutablePlayer(0).shrinesQuantity = reserveShrines;
    // The offer was worked out before the tiles were laid, so the turn's causes have to be set
    // again.
    StartTurn(*rules);
    return rules;
}

// Pays with a shrine, takes the Merchant and the Army and places both: the first set is
// formed. Returns the consequences of the last placement.
ConsequenceList MoveBothIntoSets(TavRules& rules) {
    // The order of the takes fixes the order of the placements: the Merchant leaves first, so it
    // is the tile that goes to (2, 3), and the Army follows to (3, 3). Swapped takes would put
    // each tile beside the wrong kind and form no set.
    EXPECT_FALSE(ContainsInvalid(PayWithShrine(rules)));
    EXPECT_FALSE(ContainsInvalid(Step(rules, {5, 2, 0})));
    EXPECT_FALSE(ContainsInvalid(Step(rules, {5, 3, 0})));
    EXPECT_FALSE(ContainsInvalid(Step(rules, {2, 3, 0})));
    return Step(rules, {3, 3, 0});
}

}  // namespace

TEST(SpiritOfStrength, IsOfferedWithATopToTakeAndAPayment) {
    auto rules = DealStrength();
    StartTurn(*rules);
    EXPECT_FALSE(Offered(*rules)) << "an empty board has nothing to take";
    Put(*rules, 0, 2, 2, TileId::Merchant1);
    Put(*rules, 0, 3, 3, TileId::Army1, false);
    StartTurn(*rules);
    EXPECT_TRUE(Offered(*rules));
    // The counter includes the face-down Army, but only the face-up Merchant can be discarded as
    // payment. Discarding it still leaves the Army to take.
    EXPECT_EQ(Strength(*rules).tileCounter, 2);
    EXPECT_EQ(Strength(*rules).DiscardableToPass(), (PlaceList{{2, 2, 0}}));

    // The cause manager is put into each phase of the turn directly, so the offer can be checked
    // there without playing up to it.
    auto& causes = rules->CauseManager();
    causes.SetAfterPairClosurePossibleCauses();
    EXPECT_FALSE(Offered(*rules)) << "not while a tile may be placed";
    causes.SetPlaceShrineOrQuitConsolidationCauses();
    EXPECT_FALSE(Offered(*rules)) << "not while a shrine may be placed";
    causes.SetPassTurnPossibleCauses();
    EXPECT_TRUE(Offered(*rules));
    // The flag alone does not alter causes already listed, so the pass phase is set up again
    // before the offer is read.
    rules->State().MutablePlayer(0).exaustedSpirit = true;
    causes.SetPassTurnPossibleCauses();
    EXPECT_FALSE(Offered(*rules)) << "once a turn";
}

TEST(SpiritOfStrength, IsNotOfferedWithAPickedTileInHand) {
    auto rules = DealStrength();
    Put(*rules, 0, 2, 2, TileId::Merchant1);
    Put(*rules, 0, 3, 3, TileId::Army1);
    StartTurn(*rules);
    ASSERT_TRUE(Offered(*rules));
    const auto& castle = rules->GetReadonlySnapshot().CentralBoard();
    bool picked = false;
    for (const auto& cell : castle.GetAllAvailableCells()) {
        // The floor is tested first, so only cells of the highest floor are sent as picks. The
        // loop stops at the first accepted one, which leaves a single tile in hand for the checks
        // below.
        if (cell.index.z == castle.HighestFloor() &&
            !ContainsInvalid(Send(*rules, At(0, CauseId::FirstTilePick, cell.index)))) {
            picked = true;
            break;
        }
    }
    ASSERT_TRUE(picked);
    ASSERT_EQ(rules->GetReadonlySnapshot().PickedList().size(), 1u);
    EXPECT_TRUE(rules->GetReadonlySnapshot().IsPossible(CauseId::DiscardPickClosure));
    EXPECT_FALSE(Offered(*rules)) << "the picked tile would be placed in place of the moved ones";
    // Discarding the pick empties the hand, and the power is offered again within the same turn.
    ASSERT_FALSE(ContainsInvalid(Send(*rules, Plain(0, CauseId::DiscardPickClosure))));
    EXPECT_TRUE(Offered(*rules));
}

TEST(SpiritOfStrength, TheBoardsOnlyTileCannotPay) {
    auto rules = DealStrength();
    Put(*rules, 0, 2, 2, TileId::Merchant1);
    // Without a shrine the only payment is to discard the Merchant, which would leave no tile to
    // take.
    rules->State().MutablePlayer(0).shrinesQuantity = 0;
    StartTurn(*rules);
    EXPECT_FALSE(Offered(*rules));

    // A shrine pays without touching the board, so the power is offered, yet the lone Merchant
    // still may not be named as a discard.
    rules->State().MutablePlayer(0).shrinesQuantity = 1;
    StartTurn(*rules);
    ASSERT_TRUE(Offered(*rules));
    EXPECT_TRUE(Strength(*rules).DiscardableToPass().empty());
    EXPECT_EQ(Refusal(Send(*rules, At(0, CauseId::ActivateSpirit, {2, 2, 0}, {1}))),
              InvalidType::NotDiscardable);

    // On a face-down tile it may pay: the tile under it is left to take.
    auto tall = DealStrength();
    // The second Put lands on the first, so the Merchant is the top at level 1 and the face-down
    // Army lies at level 0.
    Put(*tall, 0, 2, 2, TileId::Army1, false);
    Put(*tall, 0, 2, 2, TileId::Merchant1);
    tall->State().MutablePlayer(0).shrinesQuantity = 0;
    StartTurn(*tall);
    ASSERT_TRUE(Offered(*tall));
    ASSERT_FALSE(ContainsInvalid(Send(*tall, At(0, CauseId::ActivateSpirit, {2, 2, 1}, {1}))));
    // The counter goes by stacks and not by tiles: the single stack paid, so it reads 0 although
    // the Army is still there to be taken.
    EXPECT_EQ(Strength(*tall).tileCounter, 0);
    auto take = Step(*tall, {2, 2, 0});
    ASSERT_FALSE(ContainsInvalid(take));
    EXPECT_EQ(Parameters(take[0]), std::vector<std::int32_t>{0}) << "the only take";
    auto place = Step(*tall, {3, 3, 0});
    ASSERT_EQ(Kinds(place),
              (std::vector<ConsequenceId>{ConsequenceId::SpiritStep, ConsequenceId::SpiritEffect}));
    EXPECT_FALSE(Running(*tall));
}

TEST(SpiritOfStrength, ASingleStackAllowsOneTakeAndItsPlacementCloses) {
    auto rules = DealStrength();
    Put(*rules, 0, 2, 2, TileId::Merchant1);
    StartTurn(*rules);
    auto payment = PayWithShrine(*rules);
    ASSERT_EQ(Kinds(payment), std::vector<ConsequenceId>{ConsequenceId::SpiritActivated});
    EXPECT_EQ(Possible(*rules), std::vector<CauseId>{CauseId::SpiritStep});
    // Two takes are allowed at first even though the board has one top. The count then falls from
    // 2 straight to 0 after the take, because no other top is left.
    EXPECT_EQ(Strength(*rules).possibleTakeStep, 2);
    EXPECT_EQ(Strength(*rules).graphicIIncludedPersonal, (PlaceList{{2, 2, 0}}));

    auto take = Step(*rules, {2, 2, 0});
    ASSERT_EQ(Kinds(take), std::vector<ConsequenceId>{ConsequenceId::SpiritStep});
    EXPECT_EQ(Parameters(take[0]), std::vector<std::int32_t>{0});
    EXPECT_EQ(Strength(*rules).possibleTakeStep, 0);
    EXPECT_EQ(Strength(*rules).possiblePlaceStep, 1);
    // The helper list keeps the place each tile in hand was taken from, while the tile itself has
    // moved from the board to the picked list.
    EXPECT_EQ(Strength(*rules).graphicHelper, (PlaceList{{2, 2, 0}}));
    EXPECT_EQ(Seat0(*rules).GetCellListSize({2, 2, 0}), 0);
    ASSERT_EQ(rules->GetReadonlySnapshot().PickedList().size(), 1u);
    // With no take left there is nothing to stop, so the only way on is to place the tile.
    EXPECT_EQ(Refusal(Stop(*rules)), InvalidType::WrongStepOrder);

    auto place = Step(*rules, {3, 3, 0});
    // The last placement forms no set, so the power closes in the same answer and no separate
    // closing cause is sent.
    ASSERT_EQ(Kinds(place),
              (std::vector<ConsequenceId>{ConsequenceId::SpiritStep, ConsequenceId::SpiritEffect}));
    EXPECT_EQ(Parameters(place[0]), std::vector<std::int32_t>{1});
    EXPECT_EQ(Seat0(*rules).GetCellValue({3, 3, 0}), TileId::Merchant1);
    EXPECT_TRUE(Strength(*rules).isDoneWithMainPhase);
    EXPECT_TRUE(rules->GetReadonlySnapshot().PickedList().empty());
    EXPECT_TRUE(rules->GetReadonlySnapshot().PlacedList().empty());
    // The turn resumes where it was interrupted, at its pick, and the power is not offered a
    // second time.
    EXPECT_EQ(Possible(*rules), std::vector<CauseId>{CauseId::FirstTilePick});
    EXPECT_FALSE(Running(*rules));
    EXPECT_EQ(Seat0(*rules).PlayerScore(), 0) << "a move scores nothing by itself";
}

TEST(SpiritOfStrength, TwoTakesAreCheckedInTheOrderTaken) {
    auto rules = DealStrength();
    Put(*rules, 0, 2, 0, TileId::Merchant1);
    Put(*rules, 0, 4, 4, TileId::Farmer5);
    StartTurn(*rules);
    ASSERT_FALSE(ContainsInvalid(PayWithShrine(*rules)));
    EXPECT_EQ(Refusal(Stop(*rules)), InvalidType::WrongStepOrder) << "nothing taken yet";
    auto first = Step(*rules, {4, 4, 0});
    // -2 reports that another take may follow, and one take step remains. The Farmer is taken
    // first on purpose, so that the order of the placements can be told from the order of the
    // places.
    EXPECT_EQ(Parameters(first[0]), std::vector<std::int32_t>{-2});
    EXPECT_EQ(Strength(*rules).possibleTakeStep, 1);
    // Parameter 0 after one take is the second take.
    auto second = Step(*rules, {2, 0, 0});
    EXPECT_EQ(Parameters(second[0]), std::vector<std::int32_t>{0});
    EXPECT_EQ(Strength(*rules).possibleTakeStep, 0);
    EXPECT_EQ(Strength(*rules).possiblePlaceStep, 2);
    // The list works as a queue: both origins stand in the order taken, and each placement removes
    // the front one. After the Farmer is placed only (2, 0, 0) is left.
    EXPECT_EQ(Strength(*rules).graphicHelper, (PlaceList{{4, 4, 0}, {2, 0, 0}}));
    EXPECT_EQ(Refusal(Stop(*rules)), InvalidType::WrongStepOrder);

    auto placeFirst = Step(*rules, {3, 3, 0});
    ASSERT_EQ(Kinds(placeFirst), std::vector<ConsequenceId>{ConsequenceId::SpiritStep});
    EXPECT_EQ(Seat0(*rules).GetCellValue({3, 3, 0}), TileId::Farmer5) << "earliest taken first";
    EXPECT_EQ(Strength(*rules).graphicHelper, (PlaceList{{2, 0, 0}}));
    EXPECT_FALSE(Strength(*rules).isDoneWithMainPhase);
    auto placeSecond = Step(*rules, {3, 2, 0});
    ASSERT_EQ(Kinds(placeSecond),
              (std::vector<ConsequenceId>{ConsequenceId::SpiritStep, ConsequenceId::SpiritEffect}));
    EXPECT_EQ(Seat0(*rules).GetCellValue({3, 2, 0}), TileId::Merchant1);
    EXPECT_FALSE(Running(*rules));
    // Tiles that the power moves count as placed tiles in the statistics, one for each placement.
    EXPECT_EQ(rules->GetReadonlySnapshot().Statistics().playerStatistics[0].placedTileCounter, 2);
}

TEST(SpiritOfStrength, StopAfterOneTakePlacesThatTileAlone) {
    auto rules = DealStrength();
    Put(*rules, 0, 2, 0, TileId::Merchant1);
    Put(*rules, 0, 4, 4, TileId::Farmer5);
    StartTurn(*rules);
    ASSERT_FALSE(ContainsInvalid(PayWithShrine(*rules)));
    ASSERT_FALSE(ContainsInvalid(Step(*rules, {4, 4, 0})));
    auto stop = Stop(*rules);
    ASSERT_EQ(Kinds(stop), std::vector<ConsequenceId>{ConsequenceId::SpiritStep});
    EXPECT_EQ(Parameters(stop[0]), std::vector<std::int32_t>{2});
    EXPECT_EQ(Strength(*rules).possibleTakeStep, 0);
    // The tile goes back to the slot it came from, which is empty since the take and so accepts it
    // at level 0.
    auto place = Step(*rules, {4, 4, 0});
    ASSERT_EQ(Kinds(place),
              (std::vector<ConsequenceId>{ConsequenceId::SpiritStep, ConsequenceId::SpiritEffect}));
    EXPECT_EQ(Seat0(*rules).GetCellValue({4, 4, 0}), TileId::Farmer5);
}

TEST(SpiritOfStrength, ADiscardPaymentLowersTheTileCounter) {
    auto rules = DealStrength();
    Put(*rules, 0, 2, 2, TileId::Army1, false);
    Put(*rules, 0, 2, 2, TileId::Merchant1);
    Put(*rules, 0, 3, 3, TileId::Farmer1);
    rules->State().MutablePlayer(0).shrinesQuantity = 0;
    StartTurn(*rules);
    ASSERT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::ActivateSpirit, {2, 2, 1}, {1}))));
    // Three tiles stand in two stacks, so the count starts at 2 and the discard lowers it to 1,
    // although two tiles remain. That is why the next take is already the last one.
    EXPECT_EQ(Strength(*rules).tileCounter, 1);
    auto take = Step(*rules, {3, 3, 0});
    EXPECT_EQ(Parameters(take[0]), std::vector<std::int32_t>{0}) << "two stacks paid by discard: one take";
    EXPECT_EQ(Strength(*rules).possibleTakeStep, 0);
}

TEST(SpiritOfStrength, RefusedStepsChangeNothing) {
    auto rules = DealStrength();
    Put(*rules, 0, 2, 0, TileId::Merchant1);
    Put(*rules, 0, 4, 4, TileId::Farmer5);
    Put(*rules, 0, 3, 3, TileId::Army3, false);
    StartTurn(*rules);
    ASSERT_FALSE(ContainsInvalid(PayWithShrine(*rules)));
    // Each refusal is compared with a full copy of the position made just before it, so a step
    // that is refused after changing part of the state fails here. withIndexes tells whether the
    // refusal names the place it was sent.
    auto check = [&](const GeneralCause& cause, InvalidType expected, bool withIndexes) {
        TavMatchState before;
        rules->GetReadonlySnapshot().CopyTo(before);
        auto refused = Send(*rules, cause);
        EXPECT_EQ(Refusal(refused), expected) << cause.ToString();
        EXPECT_EQ(!refused.empty() && refused[0].hasIndexes, withIndexes) << cause.ToString();
        EXPECT_TRUE(rules->GetReadonlySnapshot().SamePosition(before)) << cause.ToString();
    };
    // Takes naming no top.
    for (CellIndex wrong : {CellIndex{2, 0, 1}, CellIndex{3, 3, 1}, CellIndex{2, 2, 0}, CellIndex{0, 0, 0},
                            CellIndex{1 << 30, 1 << 30, 0}, CellIndex{2, -1000000, 0}}) {
        check(At(0, CauseId::SpiritStep, wrong, {0}), InvalidType::WrongSpiritParameter, true);
    }
    // A missing place and an empty list of places are refused alike, and neither refusal has
    // indexes to report.
    check(Plain(0, CauseId::SpiritStep, {0}), InvalidType::WrongSpiritParameter, false);
    check(GeneralCause::WithIndexes(0, CauseId::SpiritStep, {0}, {}), InvalidType::WrongSpiritParameter,
          false);
    // The place is a valid top in these three, so it is the parameter that is refused: 5 is
    // unknown, 1 is not a step the seat may send here, and the last cause has none.
    check(At(0, CauseId::SpiritStep, {2, 0, 0}, {5}), InvalidType::WrongStepOrder, true);
    check(At(0, CauseId::SpiritStep, {2, 0, 0}, {1}), InvalidType::WrongStepOrder, true);
    check(At(0, CauseId::SpiritStep, {2, 0, 0}), InvalidType::WrongStepOrder, true);

    ASSERT_FALSE(ContainsInvalid(Step(*rules, {2, 0, 0})));
    ASSERT_FALSE(ContainsInvalid(Stop(*rules)));
    // Placements the handler refuses, with its own reason.
    for (CellIndex wrong : {CellIndex{4, 4, 1}, CellIndex{3, 3, 0}, CellIndex{3, 3, 2}, CellIndex{0, 0, 0},
                            CellIndex{2, 0, 6}, CellIndex{7, 7, 7}, CellIndex{1 << 30, 2, 0}}) {
        check(At(0, CauseId::SpiritStep, wrong, {0}), InvalidType::UnavailablePlaceIndex, true);
    }
    check(Plain(0, CauseId::SpiritStep, {2}), InvalidType::WrongStepOrder, false);
    // Level 1 on the face-down Army is a proper place. After all those refusals the tile is still
    // in hand, and the power closes as usual.
    ASSERT_FALSE(ContainsInvalid(Step(*rules, {3, 3, 1})));
    EXPECT_FALSE(Running(*rules));
}

TEST(SpiritOfStrength, ARefusedPaymentChangesNothing) {
    auto rules = DealStrength();
    Put(*rules, 0, 2, 0, TileId::Merchant1);
    Put(*rules, 0, 3, 3, TileId::Army3, false);
    rules->State().MutablePlayer(0).shrinesQuantity = 0;
    StartTurn(*rules);
    ASSERT_TRUE(Offered(*rules));
    TavMatchState before;
    rules->GetReadonlySnapshot().CopyTo(before);
    // In turn: a shrine payment with an empty reserve, an unknown payment kind, a face-down tile
    // as discard, a discard naming no tile, and a discard at a place that holds none. The power
    // stays on offer, since the Merchant could still pay.
    for (const auto& cause :
         {Plain(0, CauseId::ActivateSpirit, {0}), Plain(0, CauseId::ActivateSpirit, {3}),
          At(0, CauseId::ActivateSpirit, {3, 3, 0}, {1}), Plain(0, CauseId::ActivateSpirit, {1}),
          At(0, CauseId::ActivateSpirit, {5, 5, 0}, {1})}) {
        EXPECT_TRUE(ContainsInvalid(Send(*rules, cause))) << cause.ToString();
        EXPECT_TRUE(rules->GetReadonlySnapshot().SamePosition(before)) << cause.ToString();
    }
}

TEST(SpiritOfStrength, MovedTilesFormSetsThatMayBeCrowned) {
    auto rules = TwoSetsBoard(4);
    auto last = MoveBothIntoSets(*rules);
    ASSERT_EQ(Kinds(last), (std::vector<ConsequenceId>{ConsequenceId::SpiritStep, ConsequenceId::PointEarned,
                                                       ConsequenceId::SetConsolidated}));
    EXPECT_EQ(Parameters(last[0]), std::vector<std::int32_t>{1});
    EXPECT_EQ(Parameters(last[1]), std::vector<std::int32_t>{2});
    // While the second moved tile is still to be tried, the way out is QuitConsolidation. Once it
    // has been tried, SpiritEffect takes its place and closes the power.
    EXPECT_EQ(Possible(*rules), (std::vector<CauseId>{CauseId::QuitConsolidation, CauseId::SpiritStep}));
    EXPECT_TRUE(Strength(*rules).isDoneWithMainPhase);
    EXPECT_EQ(Seat0(*rules).JustConsolidated().size(), 4u);
    EXPECT_EQ(Strength(*rules).graphicIIncludedPersonal, Seat0(*rules).JustConsolidated());

    // Crown the Merchants: the Armies' set is tried next.
    auto crown = Step(*rules, {2, 0, 1});
    ASSERT_EQ(Kinds(crown),
              (std::vector<ConsequenceId>{ConsequenceId::SpiritStep, ConsequenceId::PointEarned,
                                          ConsequenceId::PointEarned, ConsequenceId::SetConsolidated}));
    EXPECT_EQ(Parameters(crown[0]), std::vector<std::int32_t>{3});
    EXPECT_EQ(Parameters(crown[1]), std::vector<std::int32_t>{1});
    EXPECT_EQ(Possible(*rules), (std::vector<CauseId>{CauseId::SpiritEffect, CauseId::SpiritStep}));
    // Only the set formed last can be crowned, so once the Armies are consolidated the Merchants'
    // places are refused.
    EXPECT_EQ(Refusal(Step(*rules, {2, 1, 1})), InvalidType::NotJustConsolidated);
    auto crownArmies = Step(*rules, {3, 0, 1});
    ASSERT_EQ(Kinds(crownArmies),
              (std::vector<ConsequenceId>{ConsequenceId::SpiritStep, ConsequenceId::PointEarned}));
    // The set's one shrine is down: another shrine step is refused, not accepted for nothing.
    TavMatchState before;
    rules->GetReadonlySnapshot().CopyTo(before);
    // (3, 1, 1) does belong to the current set, so the place is not the reason here; the set's
    // allowance of one shrine is used up.
    EXPECT_EQ(Refusal(Step(*rules, {3, 1, 1})), InvalidType::NotAvailableShrine);
    EXPECT_TRUE(rules->GetReadonlySnapshot().SamePosition(before));
    EXPECT_TRUE(Running(*rules));

    // Even with both sets crowned the power stays open until it is closed by this cause, and only
    // then do the turn's own causes return.
    auto close = Send(*rules, Plain(0, CauseId::SpiritEffect, {0}));
    ASSERT_EQ(Kinds(close), std::vector<ConsequenceId>{ConsequenceId::SpiritEffect});
    EXPECT_EQ(Possible(*rules), std::vector<CauseId>{CauseId::FirstTilePick});
    EXPECT_FALSE(Running(*rules));
    // 2 + 2 for the sets, 1 + 1 for the shrines.
    EXPECT_EQ(Seat0(*rules).PlayerScore(), 6);
    // Four shrines less one for the payment and two for the crowns.
    EXPECT_EQ(Seat0(*rules).ShrinesQuantity(), 1);
}

TEST(SpiritOfStrength, QuitConsolidationTriesTheSecondMovedTile) {
    auto rules = TwoSetsBoard(4);
    MoveBothIntoSets(*rules);
    // Quitting gives up the crown on the Merchants only. Their 2 points are already scored, and
    // the Army's placement is tried in the same answer.
    auto quit = Send(*rules, Plain(0, CauseId::QuitConsolidation));
    ASSERT_EQ(Kinds(quit),
              (std::vector<ConsequenceId>{ConsequenceId::PointEarned, ConsequenceId::SetConsolidated}));
    EXPECT_EQ(Possible(*rules), (std::vector<CauseId>{CauseId::SpiritEffect, CauseId::SpiritStep}));
    auto crown = Step(*rules, {3, 2, 1});
    ASSERT_FALSE(ContainsInvalid(crown));
    auto close = Send(*rules, Plain(0, CauseId::SpiritEffect, {0}));
    ASSERT_EQ(Kinds(close), std::vector<ConsequenceId>{ConsequenceId::SpiritEffect});
    EXPECT_FALSE(Running(*rules));
    EXPECT_EQ(Possible(*rules), std::vector<CauseId>{CauseId::FirstTilePick});
}

TEST(SpiritOfStrength, ASecondSetThatCannotBeCrownedClosesThePower) {
    // One shrine left after the payment: it crowns the first set, none is left for the second.
    auto rules = TwoSetsBoard(2);
    MoveBothIntoSets(*rules);
    ASSERT_EQ(Possible(*rules), (std::vector<CauseId>{CauseId::QuitConsolidation, CauseId::SpiritStep}));
    auto crown = Step(*rules, {2, 0, 1});
    // The second set is still formed and scored, but with the reserve empty it cannot be crowned.
    // The consolidation and the power therefore both end within the crown's own answer, with no
    // closing cause from the seat.
    ASSERT_EQ(Kinds(crown), (std::vector<ConsequenceId>{
                                ConsequenceId::SpiritStep, ConsequenceId::PointEarned,
                                ConsequenceId::PointEarned, ConsequenceId::SetConsolidated,
                                ConsequenceId::ConsolidationPhaseEnded, ConsequenceId::SpiritEffect}));
    EXPECT_FALSE(Running(*rules));
    EXPECT_EQ(Possible(*rules), std::vector<CauseId>{CauseId::FirstTilePick})
        << "the turn goes on with its pick";
    // The moved tiles must be gone from the placed list when the turn resumes, as it goes on with
    // a pick and placements of its own.
    EXPECT_TRUE(rules->GetReadonlySnapshot().PlacedList().empty());
}

TEST(SpiritOfStrength, WithNoReserveShrineThePowerClosesAfterTheLastPlacement) {
    auto rules = TwoSetsBoard(1);
    auto last = MoveBothIntoSets(*rules);
    // The payment took the last shrine, so neither set waits for a crown: both are formed in one
    // answer, 2 points each, and the close follows at once.
    ASSERT_EQ(Kinds(last),
              (std::vector<ConsequenceId>{ConsequenceId::SpiritStep, ConsequenceId::PointEarned,
                                          ConsequenceId::SetConsolidated, ConsequenceId::PointEarned,
                                          ConsequenceId::SetConsolidated, ConsequenceId::SpiritEffect}));
    EXPECT_FALSE(Running(*rules));
    EXPECT_EQ(Possible(*rules), std::vector<CauseId>{CauseId::FirstTilePick});
}

TEST(SpiritOfStrength, AnAllowanceLeftFromTheTurnDoesNotKeepThePowerOpen) {
    // A set of this turn was left uncrowned, with a shrine in reserve: the turn is at
    // its pass, the set's allowance still 1.
    auto rules = DealStrength();
    Put(*rules, 0, 2, 0, TileId::Merchant1);
    Put(*rules, 0, 4, 4, TileId::Farmer5);
    Put(*rules, 0, 3, 3, TileId::Army3, false);
    auto& player = rules->State().MutablePlayer(0);
    player.shrinesQuantity = 1;
    player.availableToPlaceShrine = 1;
    player.justConsolidated = PlaceList{{3, 3, 0}};
    rules->CauseManager().SetPassTurnPossibleCauses();
    ASSERT_TRUE(Offered(*rules));
    // Paying with the Farmer keeps the shrine in reserve. With a shrine at hand and the old
    // allowance of 1, the power could seem to have a set to crown, so activation has to clear both
    // the allowance and the set.
    ASSERT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::ActivateSpirit, {4, 4, 0}, {1}))));
    EXPECT_EQ(Seat0(*rules).AvailableToPlaceShrines(), 0);
    EXPECT_TRUE(Seat0(*rules).JustConsolidated().empty());
    ASSERT_FALSE(ContainsInvalid(Step(*rules, {2, 0, 0})));
    // Of three stacks one paid and one was taken, so the Army could still be taken and the taking
    // has to be stopped.
    ASSERT_FALSE(ContainsInvalid(Stop(*rules)));
    auto place = Step(*rules, {3, 3, 1});
    ASSERT_EQ(Kinds(place),
              (std::vector<ConsequenceId>{ConsequenceId::SpiritStep, ConsequenceId::SpiritEffect}));
    EXPECT_FALSE(Running(*rules));
    // The power was started from the pass phase, so it returns there and not to a new pick.
    EXPECT_EQ(Possible(*rules), std::vector<CauseId>{CauseId::TurnPassed});
    auto pass = Send(*rules, Plain(0, CauseId::TurnPassed));
    ASSERT_FALSE(ContainsInvalid(pass));
    EXPECT_EQ(rules->GetReadonlySnapshot().ActivePlayer(), 1);
    EXPECT_TRUE(rules->GetReadonlySnapshot().IsPossible(CauseId::FirstTilePick));
}

TEST(SpiritOfStrength, AShrineIsNeverPutOnTheGround) {
    auto rules = DealStrength();
    Put(*rules, 0, 2, 2, TileId::Army1, false);
    PutShrine(*rules, 0, 2, 2);
    // This face-down Farmer gives the shrine a second legal place besides the Army it is lifted
    // from.
    Put(*rules, 0, 3, 3, TileId::Farmer1, false);
    Put(*rules, 0, 2, 0, TileId::Merchant1);
    StartTurn(*rules);
    ASSERT_FALSE(ContainsInvalid(PayWithShrine(*rules)));
    ASSERT_FALSE(ContainsInvalid(Step(*rules, {2, 2, 1})));
    ASSERT_FALSE(ContainsInvalid(Stop(*rules)));
    TavMatchState before;
    rules->GetReadonlySnapshot().CopyTo(before);
    // Both are empty slots where an ordinary tile could go at level 0, so the refusal comes from
    // the piece in hand being a shrine.
    for (CellIndex ground : {CellIndex{4, 4, 0}, CellIndex{2, 1, 0}}) {
        auto refused = Step(*rules, ground);
        EXPECT_EQ(Refusal(refused), InvalidType::UnavailablePlaceIndex);
        EXPECT_TRUE(refused[0].hasIndexes);
        EXPECT_TRUE(rules->GetReadonlySnapshot().SamePosition(before));
    }
    ASSERT_FALSE(ContainsInvalid(Step(*rules, {3, 3, 1})));
    EXPECT_TRUE(Seat0(*rules).GetCellReadOnly({3, 3, 1})->IsShrine());
    EXPECT_FALSE(Running(*rules));
}

TEST(SpiritOfStrength, AShrineTakenWithItsBaseNeedsAnotherFaceDownTop) {
    auto rules = DealStrength();
    Put(*rules, 0, 2, 2, TileId::Army1, false);
    PutShrine(*rules, 0, 2, 2);
    Put(*rules, 0, 2, 0, TileId::Merchant1);
    StartTurn(*rules);
    ASSERT_FALSE(ContainsInvalid(PayWithShrine(*rules)));
    ASSERT_FALSE(ContainsInvalid(Step(*rules, {2, 2, 1})));
    // With its base gone too, the shrine could go nowhere but on the ground.
    EXPECT_EQ(Refusal(Step(*rules, {2, 2, 0})), InvalidType::WrongSpiritParameter);
    ASSERT_FALSE(ContainsInvalid(Stop(*rules)));
    ASSERT_FALSE(ContainsInvalid(Step(*rules, {2, 2, 1})));
    EXPECT_FALSE(Running(*rules));
}

TEST(SpiritOfStrength, TakesThatWouldLeaveATileNowhereToGoAreRefused) {
    // Every slot topped by a face-up tile, no two alike side by side; stack (2, 2) holds
    // a face-down tile under its top.
    auto rules = DealStrength();
    const TileId kinds[] = {TileId::Merchant1, TileId::Army1, TileId::Farmer1};
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            if (!TavPlayer::IsSlot(x, y)) {
                continue;
            }
            if (x == 2 && y == 2) {
                Put(*rules, 0, x, y, TileId::Season1, false);
            }
            // Neighbouring slots differ by 1 in x + y, so their kinds differ and no set can form
            // by accident. At (2, 2) the sum is 4, which puts an Army on the face-down Season.
            Put(*rules, 0, x, y, kinds[(x + y) % 3]);
        }
    }
    StartTurn(*rules);
    // The status confirms that no slot is empty or topped by a face-down tile, so a lifted tile
    // can only go where a take has opened a place.
    ASSERT_EQ(Seat0(*rules).GetBoardStatus(), TavPlayer::BoardStatus::FaceupShrined);
    ASSERT_TRUE(Offered(*rules));
    ASSERT_FALSE(ContainsInvalid(PayWithShrine(*rules)));
    ASSERT_FALSE(ContainsInvalid(Step(*rules, {2, 2, 1})));
    // Both tiles in hand, one place: the face-up tile would cover it.
    EXPECT_EQ(Refusal(Step(*rules, {2, 2, 0})), InvalidType::WrongSpiritParameter);
    ASSERT_FALSE(ContainsInvalid(Stop(*rules)));
    // Going back onto the face-down Season is the one placement left.
    ASSERT_FALSE(ContainsInvalid(Step(*rules, {2, 2, 1})));
    EXPECT_FALSE(Running(*rules));
}

TEST(SpiritOfStrength, APlacementThatLeavesTheOtherTileNowhereToGoIsRefused) {
    // One face-down top, under a shrine: once the shrine is in hand, its base is its
    // only place.
    auto rules = DealStrength();
    Put(*rules, 0, 2, 2, TileId::Army1, false);
    PutShrine(*rules, 0, 2, 2);
    Put(*rules, 0, 2, 0, TileId::Merchant1);
    StartTurn(*rules);
    ASSERT_FALSE(ContainsInvalid(PayWithShrine(*rules)));
    ASSERT_FALSE(ContainsInvalid(Step(*rules, {2, 0, 0})));  // the Merchant, placed first
    ASSERT_FALSE(ContainsInvalid(Step(*rules, {2, 2, 1})));  // the shrine
    TavMatchState before;
    rules->GetReadonlySnapshot().CopyTo(before);
    // This is the same cause as the second take, but with both pieces in hand it now means a
    // placement. It would put the Merchant on the only base the shrine can use, so it is refused.
    auto refused = Step(*rules, {2, 2, 1});
    EXPECT_EQ(Refusal(refused), InvalidType::UnavailablePlaceIndex);
    EXPECT_TRUE(rules->GetReadonlySnapshot().SamePosition(before));
    // With the Merchant on open ground the Army stays uncovered, and the shrine can go back onto
    // it.
    ASSERT_FALSE(ContainsInvalid(Step(*rules, {4, 4, 0})));
    EXPECT_EQ(Refusal(Step(*rules, {4, 3, 0})), InvalidType::UnavailablePlaceIndex)
        << "a shrine on the ground";
    ASSERT_FALSE(ContainsInvalid(Step(*rules, {2, 2, 1})));
    EXPECT_FALSE(Running(*rules));
}

TEST(SpiritOfStrength, AShrineFromLevelSixNeedsALowerFaceDownTop) {
    auto rules = DealStrength();
    // Each Put adds a level, so the six tiles fill levels 0 to 5 and the shrine stands at level 6,
    // too high to be set down again.
    for (int level = 0; level < 6; ++level) {
        Put(*rules, 0, 2, 2, TileId::Army1, false);
    }
    PutShrine(*rules, 0, 2, 2);
    StartTurn(*rules);
    EXPECT_FALSE(Offered(*rules)) << "the shrine could not go down again";
    // The Merchant is a top that can be taken, which brings the offer back. Being face up, it is
    // no place for the shrine, so lifting the shrine is still refused.
    Put(*rules, 0, 3, 3, TileId::Merchant1);
    StartTurn(*rules);
    ASSERT_TRUE(Offered(*rules));
    ASSERT_FALSE(ContainsInvalid(PayWithShrine(*rules)));
    EXPECT_EQ(Refusal(Step(*rules, {2, 2, 6})), InvalidType::WrongSpiritParameter);
    ASSERT_FALSE(ContainsInvalid(Step(*rules, {3, 3, 0})));
}

TEST(SpiritOfStrength, ASandboxCopyRunsTheSameSteps) {
    auto rules = TwoSetsBoard(4);
    ASSERT_FALSE(ContainsInvalid(PayWithShrine(*rules)));
    ASSERT_FALSE(ContainsInvalid(Step(*rules, {5, 2, 0})));
    // The copy is made while the power runs and a tile is in hand, so it must carry the power's
    // step, the hand and the saved causes along with the board.
    TavRules sandbox(*rules);
    // The original goes first. If the two shared state, the copy would find the moves already made
    // and its steps would be refused.
    for (TavRules* copy : {rules.get(), &sandbox}) {
        ASSERT_FALSE(ContainsInvalid(Step(*copy, {5, 3, 0})));
        ASSERT_FALSE(ContainsInvalid(Step(*copy, {2, 3, 0})));
        ASSERT_FALSE(ContainsInvalid(Step(*copy, {3, 3, 0})));
        ASSERT_FALSE(ContainsInvalid(Step(*copy, {2, 0, 1})));
    }
    EXPECT_TRUE(sandbox.GetReadonlySnapshot().SamePosition(rules->GetReadonlySnapshot()));
}

// Matches that use the power whenever they can: none gets stuck, the power is always
// closed before a turn can pass, every turn opens with a pick or a token, and no stack
// ever has a shrine at its base.
TEST(SpiritOfStrength, MatchesThatUseThePowerKeepTheirTurns) {
    int runs = 0;
    for (int match = 0; match < 4; ++match) {
        // The four matches have 2, 3, 4 and 2 seats on layouts 0, 4, 8 and 12, each with its own
        // seed.
        auto rules = Deal(Config(2 + match % 3, (match * 4) % 15, StrengthFlag, 0, 700 + match, -1));
        std::mt19937 random(static_cast<unsigned>(match));
        // The cap ends a match that never finishes; the check after the loop then reports it.
        for (int step = 0; step < 4000 && !rules->GetReadonlySnapshot().IsOver(); ++step) {
            auto legal = LegalCauses(*rules);
            ASSERT_FALSE(legal.empty())
                << "stuck at " << rules->GetReadonlySnapshot().GetPossibleCausesAsString();
            auto cause = DrawPreferringThePower(legal, random);
            runs += cause.causeId == CauseId::ActivateSpirit ? 1 : 0;
            auto consequences = Send(*rules, cause);
            ASSERT_FALSE(ContainsInvalid(consequences)) << cause.ToString();
            const auto& state = rules->GetReadonlySnapshot();
            const bool running = !state.temporarySavedPossibleCauses.empty();
            // This is checked in both directions: an open power must offer a step, and a closed
            // one must not.
            EXPECT_EQ(running, state.IsPossible(CauseId::SpiritStep)) << cause.ToString();
            EXPECT_FALSE(running && state.IsPossible(CauseId::TurnPassed));
            EXPECT_LE(state.PickedList().size(), 2u);
            // TurnPassed as the last consequence marks a turn that has just changed hands, so the
            // state read here is the opening of the next turn.
            if (!consequences.empty() && consequences.back().consequenceId == ConsequenceId::TurnPassed) {
                EXPECT_TRUE(state.IsPossible(CauseId::FirstTilePick) ||
                            state.IsPossible(CauseId::SummonTheDragon));
                EXPECT_TRUE(state.PickedList().empty());
            }
            for (const auto& player : state.Players()) {
                for (int x = 0; x < 6; ++x) {
                    for (int y = 0; y < 6; ++y) {
                        ASSERT_NE(player.GetCellValue({x, y, 0}), TileId::Shrine) << cause.ToString();
                    }
                }
            }
            // EXPECT failures do not stop a test, so the first one is turned into a fatal failure
            // that names the match and step to reproduce from the fixed seeds.
            if (HasFailure()) {
                FAIL() << "match " << match << " step " << step;
            }
        }
        EXPECT_TRUE(rules->GetReadonlySnapshot().IsOver());
    }
    // Without this the test could pass on matches in which the power was hardly ever used.
    EXPECT_GT(runs, 10);
}
