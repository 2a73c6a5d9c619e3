// The Spirit of Wind: flip or skip, lift a shrine, set it on another
// face-down top; its offer, its refusals, its score and its place in the turn.
#include <gtest/gtest.h>

#include <random>

#include "RulesFixture.h"

using namespace Tav::Rules;
using namespace Tav::Rules::Testing;

namespace {

constexpr int WindFlag = 4;

std::unique_ptr<TavRules> DealWind(int seed = 1) {
    return Deal(Config(2, 12, WindFlag, 0, seed, 0));
}

// Reads the spirit out of the rules' current state, so the tests call it again after a step to see
// the new fields. std::get throws if another spirit is the active one.
const SpiritOfWind& Wind(const TavRules& rules) {
    return std::get<SpiritOfWind>(rules.GetReadonlySnapshot().ActiveSpirit());
}

// Sends a step for seat 0 with one parameter and one place. Parameter 0 acts on the place, and the
// progress of the run decides whether that means flip, lift or set down; parameter 2 skips the
// flip. The SpiritStep consequence numbers its steps differently: 0 flip, 1 lift, 2 set down, 3
// skip.
ConsequenceList Step(TavRules& rules, int parameter, CellIndex place) {
    return Send(rules, At(0, CauseId::SpiritStep, place, {parameter}));
}

// Stack (x, y): a face-down tile at level 0, a shrine at level 1.
// Stack (3, 3): a face-down tile.  Stack (2, 0): a face-up Merchant.
std::unique_ptr<TavRules> BoardWithShrine() {
    auto rules = DealWind();
    Put(*rules, 0, 2, 2, TileId::Army1, false);
    // Pieces go on top of their stack, so the tile must be put down before the shrine for the
    // shrine to stand at level 1.
    PutShrine(*rules, 0, 2, 2);
    Put(*rules, 0, 3, 3, TileId::Farmer1, false);
    Put(*rules, 0, 2, 0, TileId::Merchant1, true);
    // Comes after the board is complete, so that the turn opens with the offer that fits these
    // stacks.
    StartTurn(*rules);
    return rules;
}

}  // namespace

TEST(SpiritOfWind, IsOfferedWithAShrineTopAFaceDownTopAndAPayment) {
    auto rules = BoardWithShrine();
    EXPECT_TRUE(Offered(*rules));
    const auto& discardable = Wind(*rules).DiscardableToPass();
    ASSERT_EQ(discardable.size(), 1u);
    // The Merchant is the one face-up tile, so it is the one place that can be given up as
    // payment.
    EXPECT_EQ(discardable[0], (CellIndex{2, 0, 0}));

    // No face-down top: nothing to set the shrine on.
    auto noFaceDown = DealWind();
    Put(*noFaceDown, 0, 2, 2, TileId::Army1, false);
    // The Army tile under the shrine is face down, but it is covered and so does not count as a
    // face-down top.
    PutShrine(*noFaceDown, 0, 2, 2);
    Put(*noFaceDown, 0, 2, 0, TileId::Merchant1, true);
    StartTurn(*noFaceDown);
    EXPECT_FALSE(Offered(*noFaceDown));

    // No shrine top: nothing to lift.
    auto noShrine = DealWind();
    Put(*noShrine, 0, 3, 3, TileId::Farmer1, false);
    Put(*noShrine, 0, 2, 0, TileId::Merchant1, true);
    StartTurn(*noShrine);
    EXPECT_FALSE(Offered(*noShrine));

    // No way to pay: no reserve shrine and no face-up tile.
    auto cannotPay = DealWind();
    Put(*cannotPay, 0, 2, 2, TileId::Army1, false);
    PutShrine(*cannotPay, 0, 2, 2);
    Put(*cannotPay, 0, 3, 3, TileId::Farmer1, false);
    // The shrine top and the face-down top are both present, so the missing payment alone decides
    // the refusal below.
    cannotPay->State().MutablePlayer(0).shrinesQuantity = 0;
    StartTurn(*cannotPay);
    EXPECT_FALSE(Offered(*cannotPay));
}

TEST(SpiritOfWind, IsNotOfferedWhileATileOrAShrineMayBePlaced) {
    auto rules = BoardWithShrine();
    auto& causes = rules->CauseManager();
    causes.SetAfterPairClosurePossibleCauses();  // TilePlaced
    EXPECT_FALSE(Offered(*rules));
    causes.SetPlaceShrineOrQuitConsolidationCauses();  // ShrinePlaced
    EXPECT_FALSE(Offered(*rules));
    causes.SetPassTurnPossibleCauses();
    // The board has not changed since the two refusals above, so they came from the possible
    // causes alone.
    EXPECT_TRUE(Offered(*rules));
}

TEST(SpiritOfWind, FlipLiftAndPlaceRunInOrderAndClose) {
    auto rules = BoardWithShrine();
    // A reference into the live state: the checks on player below see the effect of each step
    // without fetching it again.
    const auto& player = rules->GetReadonlySnapshot().Player(0);
    ASSERT_EQ(player.PlayerScore(), 1);
    // Parameter 0 pays with a shrine from the reserve, which leaves the Merchant face up and able
    // to be flipped.
    ASSERT_FALSE(ContainsInvalid(Send(*rules, Plain(0, CauseId::ActivateSpirit, {0}))));
    // While the power runs, its step is the sole possible cause, so no pick and no pass can come
    // in between.
    EXPECT_EQ(Possible(*rules), std::vector<CauseId>{CauseId::SpiritStep});
    EXPECT_FALSE(Wind(*rules).cantFlip);
    EXPECT_FALSE(Wind(*rules).optionalStepDone);
    // This list holds the places the next step can act on, and it is rebuilt after each step:
    // first the face-up tile, then the shrine, then the face-down tops.
    EXPECT_EQ(Wind(*rules).graphicIIncludedPersonal, (PlaceList{{2, 0, 0}}));

    // Flip the Merchant face down.
    auto flip = Step(*rules, 0, {2, 0, 0});
    ASSERT_EQ(Kinds(flip), std::vector<ConsequenceId>{ConsequenceId::SpiritStep});
    EXPECT_EQ(flip[0].parameters, std::vector<std::int32_t>{0});
    EXPECT_EQ(flip[0].cellIndexes, (std::vector<CellIndex>{{2, 0, 0}}));
    EXPECT_FALSE(player.GetCellReadOnly({2, 0, 0})->isUpside);
    EXPECT_TRUE(Wind(*rules).optionalStepDone);
    EXPECT_EQ(Wind(*rules).graphicIIncludedPersonal, (PlaceList{{2, 2, 1}}));

    // Lift the shrine: its point leaves the score.
    auto lift = Step(*rules, 0, {2, 2, 1});
    ASSERT_EQ(Kinds(lift), std::vector<ConsequenceId>{ConsequenceId::SpiritStep});
    EXPECT_EQ(lift[0].parameters, std::vector<std::int32_t>{1});
    EXPECT_EQ(player.GetCellListSize({2, 2, 0}), 1);
    EXPECT_EQ(player.PlayerScore(), 0);
    EXPECT_EQ(Wind(*rules).spiritStepsDone, 1);
    // The lifted shrine is remembered with the place it came from, which is what keeps its old
    // base out of the targets below.
    ASSERT_TRUE(Wind(*rules).removedShrine.has_value());
    EXPECT_EQ(Wind(*rules).removedShrine->index, (CellIndex{2, 2, 1}));
    // Every face-down top but the shrine's own base.
    EXPECT_EQ(Wind(*rules).graphicIIncludedPersonal, (PlaceList{{2, 0, 0}, {3, 3, 0}}));

    // Set it on the flipped tile.
    auto place = Step(*rules, 0, {2, 0, 1});
    // The point is reported before the step itself, and the SpiritEffect comes last, after the
    // final step.
    ASSERT_EQ(Kinds(place), (std::vector<ConsequenceId>{ConsequenceId::PointEarned, ConsequenceId::SpiritStep,
                                                        ConsequenceId::SpiritEffect}));
    EXPECT_EQ(place[0].parameters, std::vector<std::int32_t>{1});
    EXPECT_EQ(place[1].parameters, std::vector<std::int32_t>{2});
    EXPECT_EQ(place[2].parameters, std::vector<std::int32_t>{0});
    EXPECT_EQ(place[2].cellIndexes, (std::vector<CellIndex>{{2, 0, 1}}));
    EXPECT_TRUE(player.GetCellReadOnly({2, 0, 1})->IsShrine());
    // The score went from 1 to 0 with the lift and is back at 1, since the shrine again stands at
    // level 1.
    EXPECT_EQ(player.PlayerScore(), 1);
    EXPECT_EQ(player.ShrinesQuantity(), 0) << "the payment shrine left the game";
    // Still one shrine on the board: it was moved, not added.
    EXPECT_EQ(player.ShrineList().size(), 1u);
    EXPECT_FALSE(Wind(*rules).removedShrine.has_value()) << "set down, no longer held";

    // The start of the turn again, without the power.
    EXPECT_EQ(Possible(*rules), std::vector<CauseId>{CauseId::FirstTilePick});
    // The causes set aside while the power ran have been put back, so nothing may remain saved. A
    // later run would otherwise start beside an old set.
    EXPECT_TRUE(rules->GetReadonlySnapshot().temporarySavedPossibleCauses.empty());
    EXPECT_EQ(Refusal(Send(*rules, Plain(0, CauseId::ActivateSpirit, {0}))), InvalidType::NonPossibleCause);
}

TEST(SpiritOfWind, SkipChangesNothingOnTheBoard) {
    auto rules = BoardWithShrine();
    ASSERT_FALSE(ContainsInvalid(Send(*rules, Plain(0, CauseId::ActivateSpirit, {0}))));
    // A copy, not a reference. A reference would compare the live player with itself after the
    // skip and could not fail.
    const auto before = rules->GetReadonlySnapshot().Player(0);
    auto skip = Send(*rules, Plain(0, CauseId::SpiritStep, {2}));
    ASSERT_EQ(Kinds(skip), std::vector<ConsequenceId>{ConsequenceId::SpiritStep});
    // The skip is sent as parameter 2 but reported as 3, because 2 in a consequence stands for
    // setting the shrine down.
    EXPECT_EQ(skip[0].parameters, std::vector<std::int32_t>{3});
    EXPECT_FALSE(skip[0].hasIndexes);
    EXPECT_TRUE(rules->GetReadonlySnapshot().Player(0) == before);
    EXPECT_TRUE(Wind(*rules).optionalStepDone);
    EXPECT_EQ(Wind(*rules).graphicIIncludedPersonal, (PlaceList{{2, 2, 1}}));
    // A second skip is out of order.
    EXPECT_EQ(Refusal(Send(*rules, Plain(0, CauseId::SpiritStep, {2}))), InvalidType::WrongSpiritParameter);
    // With a place attached, the same parameter is refused for its place instead: the lift stage
    // tells a step without a place from one with a place it cannot use.
    EXPECT_EQ(Refusal(Step(*rules, 2, {2, 2, 1})), InvalidType::WrongSpiritCellIndex);
}

TEST(SpiritOfWind, PayingWithTheOnlyFaceUpTileGoesStraightToTheLift) {
    auto rules = BoardWithShrine();
    rules->State().MutablePlayer(0).shrinesQuantity = 0;
    // The turn is started again after the reserve is emptied, so that the offer is worked out with
    // the tile as the only payment left.
    StartTurn(*rules);
    ASSERT_TRUE(Offered(*rules));
    // Parameter 1 pays with the face-up tile at the given place. That was the last one, so there
    // is nothing left to flip and the run begins with the optional step already done.
    ASSERT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::ActivateSpirit, {2, 0, 0}, {1}))));
    EXPECT_TRUE(Wind(*rules).cantFlip);
    EXPECT_TRUE(Wind(*rules).optionalStepDone);
    EXPECT_EQ(Wind(*rules).graphicIIncludedPersonal, (PlaceList{{2, 2, 1}}));
    // A parameter 0 step is now the lift: it must name a shrine.
    EXPECT_EQ(Refusal(Step(*rules, 0, {3, 3, 0})), InvalidType::WrongSpiritCellIndex);
    // Skipping belongs to the flip stage, which this run has already passed.
    EXPECT_EQ(Refusal(Send(*rules, Plain(0, CauseId::SpiritStep, {2}))), InvalidType::WrongSpiritParameter);
    auto lift = Step(*rules, 0, {2, 2, 1});
    ASSERT_FALSE(ContainsInvalid(lift));
    EXPECT_EQ(lift[0].parameters, std::vector<std::int32_t>{1});
}

TEST(SpiritOfWind, FlipTargetMustBeAFaceUpTile) {
    auto rules = BoardWithShrine();
    ASSERT_FALSE(ContainsInvalid(Send(*rules, Plain(0, CauseId::ActivateSpirit, {0}))));
    // In order: a face-down tile, a shrine, an empty slot, a place off the board, huge
    // coordinates, a negative one, and the level above the Merchant. Doubling 1 << 30 already
    // overflows an int, so coordinates must be range-checked before any arithmetic on them.
    for (CellIndex wrong : {CellIndex{3, 3, 0}, CellIndex{2, 2, 1}, CellIndex{4, 4, 0}, CellIndex{0, 0, 0},
                            CellIndex{1 << 30, 1 << 30, 1 << 30}, CellIndex{-7, 2, 0}, CellIndex{2, 0, 1}}) {
        auto refused = Step(*rules, 0, wrong);
        // At the flip stage a wrong place is reported as a wrong parameter. The lift and set-down
        // stages report WrongSpiritCellIndex for it.
        EXPECT_EQ(Refusal(refused), InvalidType::WrongSpiritParameter) << wrong.ToString();
        EXPECT_TRUE(refused[0].hasIndexes);
        // The refusal carries the refused place back unchanged, even when it lies far off the
        // board.
        EXPECT_EQ(refused[0].cellIndexes, std::vector<CellIndex>{wrong});
    }
    // Without a place.
    EXPECT_EQ(Refusal(Send(*rules, Plain(0, CauseId::SpiritStep, {0}))), InvalidType::WrongSpiritParameter);
    // A cause marked as having places but with an empty list must be treated like one without a
    // place, not read at its first element.
    EXPECT_EQ(Refusal(Send(*rules, GeneralCause::WithIndexes(0, CauseId::SpiritStep, {0}, {}))),
              InvalidType::WrongSpiritParameter);
    // The place is right here, but parameter 1 is no step. Together with a place, a wrong or
    // absent parameter is reported as a wrong cell index.
    EXPECT_EQ(Refusal(Step(*rules, 1, {2, 0, 0})), InvalidType::WrongSpiritCellIndex);
    EXPECT_EQ(Refusal(Send(*rules, At(0, CauseId::SpiritStep, {2, 0, 0}))),
              InvalidType::WrongSpiritCellIndex);
    // None of the refusals moved the run on: the flip is still open.
    EXPECT_FALSE(Wind(*rules).optionalStepDone);
}

TEST(SpiritOfWind, LiftTargetMustBeAShrine) {
    auto rules = BoardWithShrine();
    ASSERT_FALSE(ContainsInvalid(Send(*rules, Plain(0, CauseId::ActivateSpirit, {0}))));
    // The skip brings the run to the lift stage, where parameter 0 picks up a shrine.
    ASSERT_FALSE(ContainsInvalid(Send(*rules, Plain(0, CauseId::SpiritStep, {2}))));
    // The shrine's own base and the empty level above it are included: the place must match the
    // shrine's level, not just its stack.
    for (CellIndex wrong : {CellIndex{2, 2, 0}, CellIndex{2, 2, 2}, CellIndex{2, 0, 0}, CellIndex{3, 3, 0},
                            CellIndex{1 << 30, 0, 0}}) {
        EXPECT_EQ(Refusal(Step(*rules, 0, wrong)), InvalidType::WrongSpiritCellIndex) << wrong.ToString();
    }
    EXPECT_EQ(Refusal(Send(*rules, Plain(0, CauseId::SpiritStep, {0}))), InvalidType::WrongSpiritParameter);
    EXPECT_EQ(Wind(*rules).spiritStepsDone, 0);
}

TEST(SpiritOfWind, PlaceTargetMustLieOnAnotherFaceDownTop) {
    auto rules = BoardWithShrine();
    ASSERT_FALSE(ContainsInvalid(Send(*rules, Plain(0, CauseId::ActivateSpirit, {0}))));
    ASSERT_FALSE(ContainsInvalid(Send(*rules, Plain(0, CauseId::SpiritStep, {2}))));
    ASSERT_FALSE(ContainsInvalid(Step(*rules, 0, {2, 2, 1})));
    // Taken once, after the lift. The refusals below are all compared with this one copy, so a
    // change left behind by an early one would also show in the later checks.
    TavMatchState before;
    rules->GetReadonlySnapshot().CopyTo(before);
    const CellIndex wrongPlaces[] = {
        {2, 2, 1},        // where it stood
        {2, 0, 1},        // on a face-up tile
        {3, 3, 0},        // on the face-down tile itself
        {3, 3, 2},        // above the top, not on it
        {4, 4, 0},        // an empty slot: the ground
        {0, 0, 1},        // off the 24 slots
        {1 << 30, 3, 1},  // wild
        {3, 3, 1 << 30},  // wild
    };
    for (CellIndex wrong : wrongPlaces) {
        EXPECT_EQ(Refusal(Step(*rules, 0, wrong)), InvalidType::WrongSpiritCellIndex) << wrong.ToString();
        EXPECT_TRUE(rules->GetReadonlySnapshot().SamePosition(before)) << wrong.ToString();
    }
    // Above any other face-down top, whether or not it was consolidated this turn.
    ASSERT_FALSE(ContainsInvalid(Step(*rules, 0, {3, 3, 1})));
    EXPECT_TRUE(rules->GetReadonlySnapshot().Player(0).GetCellReadOnly({3, 3, 1})->IsShrine());
}

TEST(SpiritOfWind, MovingAHighShrineDownCostsItsPoints) {
    auto rules = DealWind();
    // Each Put adds one level, so the four tiles fill levels 0 to 3 and the shrine lands on level
    // 4.
    for (int level = 0; level < 4; ++level) {
        Put(*rules, 0, 2, 2, TileId::Army1, false);
    }
    PutShrine(*rules, 0, 2, 2);  // level 4: worth 3
    Put(*rules, 0, 3, 3, TileId::Farmer1, false);
    StartTurn(*rules);
    const auto& player = rules->GetReadonlySnapshot().Player(0);
    ASSERT_EQ(player.PlayerScoreRef().ShrineScore(), 3);
    ASSERT_FALSE(ContainsInvalid(Send(*rules, Plain(0, CauseId::ActivateSpirit, {0}))));
    // The board has no face-up tile, so the run opens at the lift and needs no skip.
    EXPECT_TRUE(Wind(*rules).cantFlip);
    ASSERT_FALSE(ContainsInvalid(Step(*rules, 0, {2, 2, 4})));
    // Lifting takes away the whole 3 points at once, before the shrine has a new place.
    EXPECT_EQ(player.PlayerScoreRef().ShrineScore(), 0);
    auto place = Step(*rules, 0, {3, 3, 1});
    ASSERT_FALSE(ContainsInvalid(place));
    EXPECT_EQ(place[0].consequenceId, ConsequenceId::PointEarned);
    // The consequence reports the points of the new place, 1, and not the net change of the move,
    // which is 1 - 3 = -2.
    EXPECT_EQ(place[0].parameters, std::vector<std::int32_t>{1});
    EXPECT_EQ(player.PlayerScoreRef().ShrineScore(), 1);
    // The record by height must lose the old entry as well as gain the new one. The array would
    // otherwise still count the shrine at its former height.
    EXPECT_EQ(player.PlayerScoreRef().ShrinePlacedByheight(), (std::array<int, 3>{1, 0, 0}));
}

TEST(SpiritOfWind, ARefusedPaymentChangesNothing) {
    auto rules = BoardWithShrine();
    // Run the power once, so its fields hold a finished run.
    ASSERT_FALSE(ContainsInvalid(Send(*rules, Plain(0, CauseId::ActivateSpirit, {0}))));
    // With the flip skipped, the Merchant stays face up and can pay for the second offer.
    ASSERT_FALSE(ContainsInvalid(Send(*rules, Plain(0, CauseId::SpiritStep, {2}))));
    ASSERT_FALSE(ContainsInvalid(Step(*rules, 0, {2, 2, 1})));
    ASSERT_FALSE(ContainsInvalid(Step(*rules, 0, {3, 3, 1})));
    // A new turn for the same seat, the power offered again.
    rules->State().MutablePlayer(0).exaustedSpirit = false;
    StartTurn(*rules);
    // The board meets the conditions again: the shrine top at (3,3,1), the face-down top it left
    // at (2,2,0), and the Merchant as payment.
    ASSERT_TRUE(Offered(*rules));
    TavMatchState before;
    rules->GetReadonlySnapshot().CopyTo(before);
    // Refused in turn: a reserve shrine when the first run spent it, a parameter that names no
    // payment, a face-down tile under the shrine, a tile payment without a place, and the shrine
    // itself offered as the tile.
    for (const auto& cause :
         {Plain(0, CauseId::ActivateSpirit, {0}), Plain(0, CauseId::ActivateSpirit, {2}),
          At(0, CauseId::ActivateSpirit, {3, 3, 0}, {1}), Plain(0, CauseId::ActivateSpirit, {1}),
          At(0, CauseId::ActivateSpirit, {3, 3, 1}, {1})}) {
        auto refused = Send(*rules, cause);
        EXPECT_TRUE(ContainsInvalid(refused)) << cause.ToString();
        EXPECT_TRUE(rules->GetReadonlySnapshot().SamePosition(before)) << cause.ToString();
    }
}

TEST(SpiritOfWind, ASandboxCopyRunsTheSameSteps) {
    auto rules = BoardWithShrine();
    ASSERT_FALSE(ContainsInvalid(Send(*rules, Plain(0, CauseId::ActivateSpirit, {0}))));
    ASSERT_FALSE(ContainsInvalid(Step(*rules, 0, {2, 0, 0})));
    // Copied in the middle of a run, after the flip. The copy accepts the lift below only if the
    // spirit's progress was copied along with the board.
    TavRules sandbox(*rules);
    // The original finishes its run first. If the two shared state, the shrine would already have
    // left (2,2,1) and the copy's lift would be refused.
    for (TavRules* copy : {rules.get(), &sandbox}) {
        ASSERT_FALSE(ContainsInvalid(Step(*copy, 0, {2, 2, 1})));
        ASSERT_FALSE(ContainsInvalid(Step(*copy, 0, {3, 3, 1})));
    }
    EXPECT_TRUE(sandbox.GetReadonlySnapshot().SamePosition(rules->GetReadonlySnapshot()));
}

namespace {

// Shrines score by the level they stand on; the Wind keeps the record in step.
int ShrinePointsOnBoard(const TavPlayer& player) {
    int points = 0;
    for (const auto& place : player.ShrineList()) {
        // Points grow with the level up to 3: a shrine at level 1 gives 1, and one at level 4
        // gives min(4, 3) = 3.
        points += std::min(place.z, 3);
    }
    return points;
}

}  // namespace

// Matches that use the power whenever they can: each finishes, every turn opens with a
// pick or a token, no turn can pass while the power runs, and the shrine score always
// matches the shrines on the board.
TEST(SpiritOfWind, MatchesThatUseThePowerKeepTheirTurnsAndScores) {
    int runs = 0;
    for (int match = 0; match < 4; ++match) {
        // The first argument runs 2, 3, 4, 2 and the second 0, 5, 10, 0 over the four matches,
        // with seeds 300 to 303.
        auto rules = Deal(Config(2 + match % 3, (match * 5) % 15, WindFlag, 0, 300 + match, -1));
        // Seeded with the match number, so the same causes are drawn on each run and a failure can
        // be repeated.
        std::mt19937 random(static_cast<unsigned>(match));
        // The cap turns a match that does not end into a failed IsOver check after the loop,
        // instead of a test that hangs.
        for (int step = 0; step < 4000 && !rules->GetReadonlySnapshot().IsOver(); ++step) {
            auto legal = LegalCauses(*rules);
            ASSERT_FALSE(legal.empty())
                << "stuck at " << rules->GetReadonlySnapshot().GetPossibleCausesAsString();
            auto cause = DrawPreferringThePower(legal, random);
            // Counted before sending, but a refused cause ends the test just below, so the total
            // holds activations that went through.
            runs += cause.causeId == CauseId::ActivateSpirit ? 1 : 0;
            auto consequences = Send(*rules, cause);
            ASSERT_FALSE(ContainsInvalid(consequences)) << cause.ToString();
            const auto& state = rules->GetReadonlySnapshot();
            const bool running = state.IsPossible(CauseId::SpiritStep);
            // Must hold both ways: causes are set aside exactly while a step is awaited. Left over
            // after a run, or absent during one, they would break the return to the normal turn.
            EXPECT_EQ(running, !state.temporarySavedPossibleCauses.empty());
            if (running) {
                EXPECT_EQ(state.GetPossibleCauses().size(), 1u);
            }
            // The list is checked for being empty first, because calling back() on an empty vector
            // is undefined.
            if (!consequences.empty() && consequences.back().consequenceId == ConsequenceId::TurnPassed) {
                EXPECT_TRUE(state.IsPossible(CauseId::FirstTilePick) ||
                            state.IsPossible(CauseId::SummonTheDragon));
            }
            for (const auto& player : state.Players()) {
                // Checked after each cause, so also between the lift and the set-down, when the
                // held shrine may count neither in the score nor in the player's list of shrines.
                ASSERT_EQ(player.PlayerScoreRef().ShrineScore(), ShrinePointsOnBoard(player))
                    << cause.ToString();
            }
        }
        EXPECT_TRUE(rules->GetReadonlySnapshot().IsOver());
    }
    // Guards against a test that passes without using the power: the checks above would then say
    // little about it.
    EXPECT_GT(runs, 10);
}
