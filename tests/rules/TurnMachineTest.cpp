// The turn machine's rules for picks, placements, shrines, tokens, sets and the end.
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "rules/RulebookConsole.h"

using namespace Tav::Rules;
using namespace Tav::Rules::Testing;

namespace {

// A pickable top-floor tile and an uncovered twin with a free long side, when the deal has one.
struct PairChoice {
    CellIndex first;
    // May lie on a lower floor; it only needs its top and a long side free.
    CellIndex second;
};

// Takes each available cell of the highest floor, looks up its twins by origin and returns the
// first match. The answer fits this state of the castle only, since a pick changes which tiles are
// free.
std::optional<PairChoice> FindPair(const TavRules& rules) {
    const auto& castle = rules.GetReadonlySnapshot().CentralBoard();
    for (const auto& first : castle.GetAllAvailableCells()) {
        if (first.index.z != castle.HighestFloor()) {
            continue;
        }
        for (const auto& twin : rules.IdenticalOf(first.origin)) {
            if (!castle.IsCellNull(twin) && castle.IsTopSideAvailable(twin) &&
                castle.IsLongSideAvailable(twin)) {
                return PairChoice{first.index, twin};
            }
        }
    }
    return std::nullopt;
}

CellIndex AnyFirstPick(const TavRules& rules) {
    const auto& castle = rules.GetReadonlySnapshot().CentralBoard();
    for (const auto& cell : castle.GetAllAvailableCells()) {
        if (cell.index.z == castle.HighestFloor()) {
            return cell.index;
        }
    }
    return NoPlace;
}

}  // namespace

TEST(TurnMachine, TheDealSetsUpTheMatch) {
    for (int players = 2; players <= 4; ++players) {
        auto config = Config(players, 14, 0, 0, 99, -1);
        auto rules = Deal(config);
        const auto& state = rules->GetReadonlySnapshot();
        // Two tokens per player less one: 3, 5 and 7 for two, three and four players.
        EXPECT_EQ(state.RemainingCountdownToken(), 2 * players - 1);
        EXPECT_EQ(state.RemainingShrines(), 40);
        EXPECT_EQ(state.TurnIndex(), -1);
        EXPECT_EQ(state.CentralBoard().TileCount(), 116);
        EXPECT_EQ(rules->GetStartingPlayer(config.randomSeed), state.ActivePlayer());
        EXPECT_EQ(state.Random()->Iterations(), 116) << "the drawn seat takes the first draw";
        for (const auto& player : state.Players()) {
            EXPECT_EQ(player.ShrinesQuantity(), 1);
            EXPECT_EQ(player.GetBoardStatus(), TavPlayer::BoardStatus::Free);
        }
    }
    // A drawn starting seat shifts the shuffle: the castle differs from a configured seat's.
    auto drawn = Deal(Config(2, 12, 0, 0, 5, -1));
    // Takes over the seat that was drawn, so both matches share seed and starting seat and differ
    // by that one extra draw, which moves the whole shuffle along the sequence.
    auto fixed = Deal(Config(2, 12, 0, 0, 5, drawn->GetReadonlySnapshot().ActivePlayer()));
    EXPECT_FALSE(drawn->GetReadonlySnapshot().CentralBoard() == fixed->GetReadonlySnapshot().CentralBoard());
    EXPECT_EQ(fixed->GetReadonlySnapshot().Random()->Iterations(), 115);
    // The start consequence names the configured seat, -1 when drawn.
    TavRules rules(Config(2, 12, 0, 0, 5, -1));
    auto start = rules.Prepare();
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].consequenceId, ConsequenceId::Startgame);
    EXPECT_EQ(start[0].playerId, -1);
    ASSERT_TRUE(start[0].linkedSnapshot);
}

TEST(TurnMachine, TwinsNameTheOtherThreeCopies) {
    auto rules = Deal(Config());
    const auto& castle = rules->GetReadonlySnapshot().CentralBoard();
    for (const auto& cell : castle.GetAllCellReadOnly()) {
        // The lookup answers with places, not tiles, so the value has to be read back from the
        // castle.
        for (const auto& twin : rules->IdenticalOf(cell.origin)) {
            EXPECT_NE(twin, cell.index);
            EXPECT_EQ(castle.GetCellValue(twin), cell.value);
        }
    }
}

// All causes go to one match, and a refusal must leave it as it was: FirstTilePick has to stay
// possible, or the next send would be refused as NonPossibleCause. Step by step the causes come
// closer to a legal pick.
TEST(TurnMachine, RefusalsNameTheirReason) {
    auto rules = Deal(Config());
    const auto& castle = rules->GetReadonlySnapshot().CentralBoard();
    // Kind before seat: a cause not possible now is refused as such, whoever sends it.
    EXPECT_EQ(Refusal(Send(*rules, At(1, CauseId::TilePlaced, {2, 2, 0}, {0}))),
              InvalidType::NonPossibleCause);
    EXPECT_EQ(Refusal(Send(*rules, At(1, CauseId::FirstTilePick, AnyFirstPick(*rules)))),
              InvalidType::NonYourTurn);
    EXPECT_EQ(Refusal(Send(*rules, Plain(0, CauseId::FirstTilePick))), InvalidType::InvalidCauseClass);
    EXPECT_EQ(Refusal(Send(*rules, GeneralCause::WithIndexes(0, CauseId::FirstTilePick, {}, {}))),
              InvalidType::MissingCellIndex);
    EXPECT_EQ(Refusal(Send(*rules, At(0, CauseId::FirstTilePick, {40, 2, 0}))), InvalidType::WrongTileIndex);
    // Layout 12 has floors up to 3: a ground tile is not on the highest floor.
    EXPECT_EQ(Refusal(Send(*rules, At(0, CauseId::FirstTilePick, {5, 0, 0}))), InvalidType::NotHighestFloor);
    // (5, 2, 2) has top-floor neighbours on both x sides.
    ASSERT_FALSE(castle.IsCellNull({5, 2, 2}));
    EXPECT_EQ(Refusal(Send(*rules, At(0, CauseId::FirstTilePick, {5, 2, 2}))), InvalidType::NotAvailableTile);
}

TEST(TurnMachine, APairIsPlacedAndThePassMovesToTheNextSeat) {
    // Find a seed whose deal offers a pair at once.
    std::unique_ptr<TavRules> rules;
    std::optional<PairChoice> pair;
    // The loop ends on the first seed with a pair, so the match and the pair come from the same
    // deal.
    for (int seed = 1; !pair; ++seed) {
        rules = Deal(Config(3, 14, 0, 0, seed, 2));
        pair = FindPair(*rules);
    }
    // Taken after the search, because each new deal replaces the match that a reference would
    // point into.
    const auto& state = rules->GetReadonlySnapshot();
    EXPECT_EQ(Kinds(Send(*rules, At(2, CauseId::FirstTilePick, pair->first))),
              std::vector{ConsequenceId::CentralBoardTilePicked});
    EXPECT_EQ(state.GetPossibleCauses(),
              (CauseList{CauseId::DiscardPickClosure, CauseId::PairPickClosure, CauseId::ShrinePickClosure}));
    EXPECT_FALSE(ContainsInvalid(Send(*rules, At(2, CauseId::PairPickClosure, pair->second))));
    EXPECT_EQ(state.GetPossibleCauses(), CauseList{CauseId::TilePlaced});
    // Onto a place that is no slot, onto a face-up tile: refused.
    EXPECT_EQ(Refusal(Send(*rules, At(2, CauseId::TilePlaced, {0, 0, 0}, {0}))),
              InvalidType::UnavailablePlaceIndex);
    // Parameter 1 takes the second of the two picked tiles, which leaves one to place.
    EXPECT_FALSE(ContainsInvalid(Send(*rules, At(2, CauseId::TilePlaced, {2, 2, 0}, {1}))));
    EXPECT_EQ(Refusal(Send(*rules, At(2, CauseId::TilePlaced, {2, 2, 1}, {0}))),
              InvalidType::UnavailablePlaceIndex);
    // One tile left: any index names it, and the stored cause says 0.
    auto last = At(2, CauseId::TilePlaced, {3, 2, 0}, {1});
    // The validator is called directly because it writes to the cause it is given: the test can
    // then see in last that the 1 became 0.
    auto placed = rules->CauseManager().CauseValidator(last);
    EXPECT_EQ(last.parameters[0], 0);
    EXPECT_EQ(placed[0].parameters[0], 0);
    EXPECT_EQ(state.GetPossibleCauses(), CauseList{CauseId::TurnPassed});
    EXPECT_EQ(Kinds(Send(*rules, Plain(2, CauseId::TurnPassed))), std::vector{ConsequenceId::TurnPassed});
    EXPECT_EQ(state.ActivePlayer(), 0);
    EXPECT_EQ(state.TurnIndex(), 0) << "the starting seat's pass completes a round";
}

TEST(TurnMachine, ClosuresFollowTheRoomOnTheBoard) {
    auto rules = Deal(Config());
    auto& board = rules->State().MutablePlayer(0);
    int filled = 0;
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            // Stopping at 23 face-up tiles leaves too little room for a pair, so that closure
            // drops out while the other two stay. The modulo below keeps codes within 1 to 29:
            // slot (2, 3) gets 1 + 15 % 29 = 16.
            if (TavPlayer::IsSlot(x, y) && filled < 23) {
                // A mosaic of values no set can form.
                board.SetCell({x, y, 0}, Cell{TileFromCode(1 + (x * 6 + y) % 29), {}, true, {}});
                ++filled;
            }
        }
    }
    ASSERT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::FirstTilePick, AnyFirstPick(*rules)))));
    EXPECT_EQ(rules->GetReadonlySnapshot().GetPossibleCauses(),
              (CauseList{CauseId::DiscardPickClosure, CauseId::ShrinePickClosure}));
    // A face-down top on level 5 looks free but takes no tile: no closure but the discard.
    auto fresh = Deal(Config());
    auto& full = fresh->State().MutablePlayer(0);
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            if (!TavPlayer::IsSlot(x, y)) {
                continue;
            }
            // The stack at (2, 2) gets six tiles, levels 0 to 5, all face down; the other slots
            // get one face-up tile, which cannot be covered.
            const int height = (x == 2 && y == 2) ? 6 : 1;
            for (int z = 0; z < height; ++z) {
                full.SetCell({x, y, z}, Cell{TileFromCode(1 + (x * 6 + y + z) % 29), {}, height == 1, {}});
            }
        }
    }
    // The status still reports a free slot, so it is the level limit that removes the closures,
    // not a count of free tops.
    ASSERT_EQ(full.GetBoardStatus(), TavPlayer::BoardStatus::OneSlot);
    ASSERT_FALSE(ContainsInvalid(Send(*fresh, At(0, CauseId::FirstTilePick, AnyFirstPick(*fresh)))));
    EXPECT_EQ(fresh->GetReadonlySnapshot().GetPossibleCauses(), CauseList{CauseId::DiscardPickClosure});
}

// Follows one turn from the placement that completes a set to the shrine on top of it. The picked
// tile and the possible cause are put into the state by hand, which skips the picks.
TEST(TurnMachine, ASetTurnsFaceDownScoresAndTakesShrines) {
    auto rules = Deal(Config());
    auto& state = rules->State();
    // Three face-up Farmers in a row; the fourth comes from a pick.
    Put(*rules, 0, 2, 1, TileId::Farmer1);
    Put(*rules, 0, 2, 2, TileId::Farmer5);
    Put(*rules, 0, 2, 3, TileId::Farmer6);
    // Values 1, 5, 6 and 2 differ: for Farmers the suit alone makes the set.
    state.pickedCells.push_back(Cell{TileId::Farmer2, {0, 0, 0}, true, {}});
    state.possibleCauses = {CauseId::TilePlaced};
    auto placed = Send(*rules, At(0, CauseId::TilePlaced, {2, 4, 0}, {0}));
    EXPECT_EQ(Kinds(placed), (std::vector{ConsequenceId::PlayerBoardTilePlaced, ConsequenceId::PointEarned,
                                          ConsequenceId::SetConsolidated}));
    EXPECT_EQ(placed[1].parameters[0], 2);
    EXPECT_EQ(placed[2].cellIndexes.front(), (CellIndex{2, 4, 0})) << "the placed tile comes first";
    const auto& player = state.Player(0);
    EXPECT_FALSE(player.GetCellReadOnly({2, 2, 0})->isUpside);
    EXPECT_EQ(player.PlayerScore(), 2);
    EXPECT_EQ(state.GetPossibleCauses(), (CauseList{CauseId::QuitConsolidation, CauseId::ShrinePlaced}));
    EXPECT_EQ(state.PlacedList()[0].isUpside, false) << "the placed list sees the tile turn";
    // A shrine on the ground or on a tile of no set is refused; on the set it scores its level.
    EXPECT_EQ(Refusal(Send(*rules, At(0, CauseId::ShrinePlaced, {3, 3, 0}))),
              InvalidType::UnavailableShrinePlaceIndex);
    // A face-down tile outside the set just formed, so the place above it can carry a shrine but
    // fails on the set.
    Put(*rules, 0, 3, 3, TileId::Army1, false);
    EXPECT_EQ(Refusal(Send(*rules, At(0, CauseId::ShrinePlaced, {3, 3, 1}))),
              InvalidType::NotJustConsolidated);
    // Level 1 adds 1 point to the 2 of the set, which makes 3, and uses up the single shrine of
    // the deal.
    auto shrine = Send(*rules, At(0, CauseId::ShrinePlaced, {2, 2, 1}));
    EXPECT_EQ(Kinds(shrine),
              (std::vector{ConsequenceId::PlayerBoardShrinePlaced, ConsequenceId::PointEarned}));
    EXPECT_EQ(shrine[0].parameters[0], 1);
    EXPECT_EQ(player.ShrinesQuantity(), 0);
    EXPECT_EQ(player.PlayerScore(), 3);
    EXPECT_EQ(state.GetPossibleCauses(), CauseList{CauseId::TurnPassed});
}

// Each row plays in a fresh match, so the score read at the end comes from its set alone. Four
// Dragons earn 3 where four Merchants earn 2, and three tiles earn nothing. The Dragon and Season
// rows allow two shrines, Merchant and Farmer one.
TEST(TurnMachine, SetPointsFollowTheSizeTable) {
    struct Case {
        TileId value;
        int size;
        int points;
        int shrineAllowance;
    };
    for (const auto& [value, size, points, allowance] :
         {Case{TileId::Merchant1, 4, 2, 1}, Case{TileId::Dragon1, 4, 3, 2}, Case{TileId::Dragon2, 9, 10, 2},
          Case{TileId::Farmer3, 10, 10, 1}, Case{TileId::Season2, 5, 3, 2}, Case{TileId::Army4, 3, 0, 0}}) {
        auto rules = Deal(Config());
        auto& state = rules->State();
        // A snake of like tiles through the diamond, the last one placed by the cause.
        const CellIndex path[] = {{2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2, 3, 0}, {2, 4, 0},
                                  {2, 5, 0}, {3, 5, 0}, {3, 4, 0}, {3, 3, 0}, {3, 2, 0}};
        // Lays all tiles but the last: for size 4 the places path[0] to path[2], and the cause
        // then fills path[3]. The path has ten places, so a row's size can't exceed 10.
        for (int i = 0; i + 1 < size; ++i) {
            Put(*rules, 0, path[i].x, path[i].y, value);
        }
        state.pickedCells.push_back(Cell{value, {}, true, {}});
        state.possibleCauses = {CauseId::TilePlaced};
        auto placed = Send(*rules, At(0, CauseId::TilePlaced, path[size - 1], {0}));
        const int scored = state.Player(0).PlayerScore();
        EXPECT_EQ(scored, points) << TileIdName(value) << " x" << size;
        EXPECT_EQ(state.Player(0).AvailableToPlaceShrines(), allowance) << TileIdName(value);
    }
}

// A final round runs until the turn would come back to the starting seat. With seat 1 starting and
// triggering, seats 1 and 0 both pass before the end; with seat 0 triggering, seat 1 would be
// next, so seat 0's pass ends the match.
TEST(TurnMachine, TheFinalRoundEndsBeforeTheStartingSeatPlaysAgain) {
    struct Case {
        int startingSeat;
        int triggeringSeat;
        // Counts the triggering seat's own pass as the first.
        int passesToEnd;
    };
    for (const auto& [start, trigger, passes] : {Case{1, 1, 2}, Case{1, 0, 1}}) {
        auto rules = Deal(Config(2, 12, 0, 0, 3, start));
        auto& state = rules->State();
        state.activePlayer = trigger;
        state.remainingCountdownToken = 2;  // the next token triggers the final round
        state.possibleCauses = {CauseId::SummonTheDragon};
        auto summoned = Send(*rules, Plain(trigger, CauseId::SummonTheDragon));
        EXPECT_EQ(Kinds(summoned),
                  (std::vector{ConsequenceId::CentralBoardCountdownPicked, ConsequenceId::FinalRoundTrigger,
                               ConsequenceId::PointEarned}));
        for (int pass = 0; pass < passes; ++pass) {
            // Put back before each pass, so that a seat can pass without first playing its turn.
            state.possibleCauses = {CauseId::TurnPassed};
            auto consequences = Send(*rules, Plain(state.activePlayer, CauseId::TurnPassed));
            const bool last = pass + 1 == passes;
            EXPECT_EQ(Kinds(consequences).back(), last ? ConsequenceId::GameEnd : ConsequenceId::TurnPassed);
        }
        EXPECT_TRUE(state.IsOver());
        EXPECT_EQ(Refusal(Send(*rules, Plain(state.activePlayer, CauseId::TurnPassed))),
                  InvalidType::NonPossibleCause);
    }
}

// The match end writes every seat's score recap, seat by seat, to the rules' console.
TEST(TurnMachine, TheLastPassWritesEachSeatsScoreRecap) {
    // Text and console are declared before the rules, so they outlive the match, which is given a
    // pointer to the console.
    std::string text;
    TextFileLogger console(&text);
    console.SetEnabled(true);
    TavRules rules(Config(2, 12, 0, 0, 3, 0), &console);
    rules.Prepare();
    auto& state = rules.State();
    auto& score = state.MutablePlayer(1).playerScore;
    // The three entries score 1, 2 and 3 points: one discard, one dragon token, and a shrine at
    // level 4 counted as 3, together 6.
    score.AddDiscard();
    score.AddDragonToken();
    score.AddShrineAtLevel(4);
    // With seat 0 starting, a pass by seat 1 in the last round would hand the turn back to the
    // start and so ends the match.
    state.lastRoundTriggered = true;
    state.activePlayer = 1;
    state.possibleCauses = {CauseId::TurnPassed};
    ASSERT_EQ(Kinds(Send(rules, Plain(1, CauseId::TurnPassed))).back(), ConsequenceId::GameEnd);
    // The whole text is compared, so the deal and the pass must write nothing else to this
    // console.
    EXPECT_EQ(text,
              "\nPlayer 0 Score recap\nDiscardScore = 0\nDragonConsolidationScore = 0\nDragonTokenScore = 0\n"
              "DragonScore = 0\nConsolidationScore = 0\nShrineScore = 0\nTotal score = 0\n"
              "\nPlayer 1 Score recap\nDiscardScore = 1\nDragonConsolidationScore = 0\nDragonTokenScore = 2\n"
              "DragonScore = 0\nConsolidationScore = 0\nShrineScore = 3\nTotal score = 6\n");
}

TEST(TurnMachine, WinnersAreFoundByScoreThenFaceDownStacksThenShrines) {
    auto rules = Deal(Config(3, 14));
    auto& state = rules->State();
    // One discard is worth one point, so seat 0 drops out with 25 against 30 and 30.
    auto give = [&](int seat, int discards) {
        for (int i = 0; i < discards; ++i) {
            state.MutablePlayer(seat).playerScore.AddDiscard();
        }
    };
    give(0, 25);
    give(1, 30);
    give(2, 30);
    // Fills empty slots in x, then y order and skips occupied ones, so a second call for a seat
    // adds stacks instead of overwriting them.
    auto faceDown = [&](int seat, int stacks) {
        int laid = 0;
        for (int x = 0; x < 6 && laid < stacks; ++x) {
            for (int y = 0; y < 6 && laid < stacks; ++y) {
                if (TavPlayer::IsSlot(x, y) && state.Player(seat).GetCellListSize({x, y, 0}) == 0) {
                    Put(*rules, seat, x, y, TileId::Merchant1, false);
                    ++laid;
                }
            }
        }
    };
    faceDown(1, 6);
    faceDown(2, 5);
    EXPECT_EQ(rules->CauseManager().GetWinners(), std::vector{1});
    faceDown(2, 1);  // six each, no shrines: an unbroken tie has no winner
    EXPECT_TRUE(rules->CauseManager().GetWinners().empty());
    auto& board = state.MutablePlayer(2);
    // Slot (0, 2) already holds one of seat 2's tiles, as the fill starts at x = 0. The stack
    // under the shrine has to keep counting as face down, or seat 2 would fall to five and lose.
    board.SetCell({0, 2, 1}, Cell::ShrineCell({0, 2, 1}));  // a shrine over a face-down tile
    EXPECT_EQ(rules->CauseManager().GetWinners(), std::vector{2});
}
