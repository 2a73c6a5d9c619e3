// The Spirit of Elegance: one pick may take a tile free on a short side, before the
// turn's first pick (first tile, then pair) or right after it (the pair alone).
#include <gtest/gtest.h>

#include <random>
#include <type_traits>

#include "CastleScene.h"

using namespace Tav::Rules;
using namespace Tav::Rules::Testing;

namespace {

// The spirit as the plain number that Config takes as its third argument.
constexpr int Elegance = static_cast<int>(SpiritType::Elegance);

// Long sides lie along x, short sides along y. Three Farmer1 on the ground floor:
constexpr CellIndex Ordinary{1, 1, 0};   // free on a long side only
// Its neighbours at x 4 and 6 close both long sides, while y 2 and 4 are open. LongOnly is the
// reverse: y 2 and 4 are taken, x 8 and 10 are open.
constexpr CellIndex ShortOnly{5, 3, 0};  // free on a short side only
constexpr CellIndex LongOnly{9, 3, 0};   // free on a long side only
constexpr CellIndex Empty{0, 6, 0};
// Free and on offer to the power, but an Army tile, so it can never pair with a Farmer1.
constexpr CellIndex OtherKind{4, 3, 0};

// The tiles around the three Farmer1 are there to close sides. Moving or removing one changes
// which sides are free and with it the expected lists in the tests below.
const CastleTiles Castle = {
    {Ordinary, TileId::Farmer1},  {{1, 0, 0}, TileId::Army3},     {{1, 2, 0}, TileId::Army4},
    {ShortOnly, TileId::Farmer1}, {OtherKind, TileId::Army5},     {{6, 3, 0}, TileId::Army6},
    {LongOnly, TileId::Farmer1},  {{9, 2, 0}, TileId::Merchant1}, {{9, 4, 0}, TileId::Merchant2}};

// std::get throws if another spirit is active, so this is only for games dealt with Elegance.
const SpiritOfElegance& Power(const TavRules& rules) {
    return std::get<SpiritOfElegance>(rules.GetReadonlySnapshot().ActiveSpirit());
}

// Turns a list of cell indexes, or of cells that offer ToIndex, into plain indexes. The order is
// kept, so comparisons with the result also check the order of the list.
template <typename List>
std::vector<CellIndex> Places(const List& list) {
    std::vector<CellIndex> places;
    for (const auto& place : list) {
        if constexpr (std::is_same_v<std::decay_t<decltype(place)>, CellIndex>) {
            places.push_back(place);
        } else {
            places.push_back(place.ToIndex());
        }
    }
    return places;
}

// Only seat 0's board is filled up, to leave freePlaces places; seat 1 keeps its whole board. By
// default seat 0 has all its places free as well.
std::unique_ptr<TavRules> Scene(int freePlaces = Tav::TavConstants::PlayerBoardSlots) {
    auto rules = Deal(Config(2, 12, Elegance));
    FillBoard(*rules, 0, freePlaces);
    LayCastle(*rules, Castle);
    return rules;
}

// Pays with the reserve shrine, before or after the first pick.
void Activate(TavRules& rules) {
    // A failing ASSERT leaves only this helper, not the test that called it, so a test may run on
    // and report further failures after this one.
    ASSERT_TRUE(rules.GetReadonlySnapshot().IsPossible(CauseId::ActivateSpirit));
    ASSERT_EQ(Kinds(Send(rules, Plain(0, CauseId::ActivateSpirit, {0}))),
              std::vector<ConsequenceId>{ConsequenceId::SpiritActivated});
    // Once paid for, the power has to be used: the ordinary picks are gone and a spirit step is
    // the only cause left.
    ASSERT_EQ(rules.GetReadonlySnapshot().GetPossibleCauses(), CauseList{CauseId::SpiritStep});
}

// Acts for seat 0 only. A test that plays the power from seat 1 has to send the cause itself.
ConsequenceList Step(TavRules& rules, CellIndex place) {
    return Send(rules, At(0, CauseId::SpiritStep, place));
}

// The single parameter tells which kind of step was taken, so the first tile, a pair before the
// pick and a pair after it can be told apart.
void ExpectStep(const GeneralConsequence& consequence, int parameter, CellIndex place) {
    EXPECT_EQ(consequence.consequenceId, ConsequenceId::SpiritStep);
    EXPECT_EQ(consequence.parameters, std::vector<std::int32_t>{parameter});
    EXPECT_EQ(consequence.cellIndexes, std::vector<CellIndex>{place});
}

}  // namespace

TEST(Elegance, BeforeThePickOffersShortSideTilesAndOrdinaryTilesWhosePairNeedsAShortSide) {
    auto rules = Scene();
    ASSERT_TRUE(rules->GetReadonlySnapshot().IsPossible(CauseId::ActivateSpirit));
    const auto& power = Power(*rules);
    // Listed by rising x and then y, the order in which the power must report them. A tile with a
    // long side free too still belongs here: 1,0 is open on x and also at y -1.
    const std::vector<CellIndex> shortSide = {{1, 0, 0}, {1, 2, 0}, OtherKind, ShortOnly,
                                              {6, 3, 0}, {9, 2, 0}, {9, 4, 0}};
    EXPECT_EQ(Places(power.pickableCells), shortSide);
    // These two are free by the ordinary rule. They are on offer only because a mate, ShortOnly,
    // can be reached through the power.
    EXPECT_EQ(Places(power.pickableForPairCells), (std::vector<CellIndex>{Ordinary, LongOnly}));
    auto targets = shortSide;
    targets.insert(targets.end(), {Ordinary, LongOnly});
    // The highlighted targets are the two lists one after the other, not merged into one sorted
    // list.
    EXPECT_EQ(Places(power.graphicIncludedCentral), targets);
}

TEST(Elegance, AShortSideFirstTilePairsOnEitherSide) {
    auto rules = Scene();
    Activate(*rules);
    // A reference to the live state: the checks below read it again after each step and see the
    // new position.
    const auto& state = rules->GetReadonlySnapshot();
    auto first = Step(*rules, ShortOnly);
    ASSERT_EQ(first.size(), 1u) << "no pick consequence of its own";
    ExpectStep(first[0], SpiritOfElegance::FirstPickStep, ShortOnly);
    // The pair is still taken by a spirit step, so no PairPickClosure appears. The other two
    // closures are open because the short side has already been used.
    EXPECT_EQ(state.GetPossibleCauses(),
              (CauseList{CauseId::SpiritStep, CauseId::ShrinePickClosure, CauseId::DiscardPickClosure}));
    EXPECT_FALSE(Power(*rules).mustPairPick);
    // With the power already spent on the first tile, its mate may be free in the ordinary way, so
    // both remaining Farmer1 are offered.
    EXPECT_EQ(Places(Power(*rules).graphicIncludedCentral), (std::vector<CellIndex>{Ordinary, LongOnly}));

    auto pair = Step(*rules, LongOnly);
    // SpiritEffect comes last and marks the end of the power. The first step alone does not
    // produce it.
    ASSERT_EQ(Kinds(pair),
              (std::vector<ConsequenceId>{ConsequenceId::SpiritStep, ConsequenceId::SpiritEffect}));
    ExpectStep(pair[0], SpiritOfElegance::PrePickPairStep, LongOnly);
    EXPECT_EQ(pair[1].cellIndexes, std::vector<CellIndex>{LongOnly});
    EXPECT_EQ(state.GetPossibleCauses(), CauseList{CauseId::TilePlaced});
    EXPECT_EQ(state.PickedList().size(), 2u);
    // The statistics count one first pick and one pair, although neither FirstTilePick nor
    // PairPickClosure was sent.
    EXPECT_EQ(state.Statistics().playerStatistics[0].firstPickCounter, 1);
    EXPECT_EQ(state.Statistics().playerStatistics[0].pairCounter, 1);
    // The step counter is back at zero after the closing step, so the next activation begins with
    // a first tile again.
    EXPECT_EQ(Power(*rules).spiritStepsDone, 0);
}

TEST(Elegance, AShortSideFirstTileMayCloseAsAnOrdinaryPick) {
    struct Case {
        // The closure sent, the exact consequences it must give in order, and the one cause that
        // may follow. A shrine closure leaves a tile to place, while a discard leaves none and
        // goes directly to the end of the turn.
        CauseId closure;
        std::vector<ConsequenceId> answer;
        CauseId next;
    };
    const Case cases[] = {
        {CauseId::ShrinePickClosure,
         {ConsequenceId::CentralBoardShrinePicked, ConsequenceId::SpiritEffect},
         CauseId::TilePlaced},
        {CauseId::DiscardPickClosure,
         {ConsequenceId::CentralBoardDiscardPicked, ConsequenceId::PointEarned, ConsequenceId::SpiritEffect},
         CauseId::TurnPassed},
    };
    for (const auto& test : cases) {
        auto rules = Scene();
        Activate(*rules);
        ASSERT_FALSE(ContainsInvalid(Step(*rules, ShortOnly)));
        EXPECT_EQ(Kinds(Send(*rules, Plain(0, test.closure))), test.answer);
        // The turn's own causes are not restored: the power closed the pick.
        EXPECT_EQ(rules->GetReadonlySnapshot().GetPossibleCauses(), CauseList{test.next});
        EXPECT_EQ(Power(*rules).spiritStepsDone, 0);
    }
}

TEST(Elegance, AnOrdinaryFirstTilePairsOnAShortSideOnly) {
    auto rules = Scene();
    Activate(*rules);
    auto first = Step(*rules, Ordinary);
    ASSERT_EQ(first.size(), 1u);
    ExpectStep(first[0], SpiritOfElegance::FirstPickStep, Ordinary);
    // No closure is offered. The first tile was free anyway, so the power has not been used yet
    // and only a pair on a short side can use it.
    EXPECT_EQ(rules->GetReadonlySnapshot().GetPossibleCauses(), CauseList{CauseId::SpiritStep});
    EXPECT_TRUE(Power(*rules).mustPairPick);
    EXPECT_EQ(Places(Power(*rules).graphicIncludedCentral), std::vector<CellIndex>{ShortOnly});

    // LongOnly is a free Farmer1, but pairing with it would not need the power. The refusal leaves
    // the first tile standing, as the accepted step below shows.
    EXPECT_EQ(Refusal(Step(*rules, LongOnly)), InvalidType::WrongSpiritCellIndex);
    auto pair = Step(*rules, ShortOnly);
    ASSERT_EQ(Kinds(pair),
              (std::vector<ConsequenceId>{ConsequenceId::SpiritStep, ConsequenceId::SpiritEffect}));
    ExpectStep(pair[0], SpiritOfElegance::PrePickPairStep, ShortOnly);
    EXPECT_EQ(rules->GetReadonlySnapshot().GetPossibleCauses(), CauseList{CauseId::TilePlaced});
}

TEST(Elegance, AfterAnOrdinaryPickTakesThePairOnAShortSide) {
    auto rules = Scene();
    ASSERT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::FirstTilePick, Ordinary))));
    // Under the ordinary rule ShortOnly counts as blocked. The refusal also keeps the first pick
    // in place, and the activation below builds on it.
    EXPECT_EQ(Refusal(Send(*rules, At(0, CauseId::PairPickClosure, ShortOnly))),
              InvalidType::NotAvailableTile);
    Activate(*rules);
    // With a tile already picked, the list holds only mates of that tile that need a short side,
    // no longer each tile free on one.
    EXPECT_EQ(Places(Power(*rules).pickableCells), std::vector<CellIndex>{ShortOnly});
    EXPECT_EQ(Refusal(Step(*rules, LongOnly)), InvalidType::WrongSpiritCellIndex);
    auto pair = Step(*rules, ShortOnly);
    ASSERT_EQ(Kinds(pair),
              (std::vector<ConsequenceId>{ConsequenceId::SpiritStep, ConsequenceId::SpiritEffect}));
    // The same two consequences as a pair before the pick; only the parameter differs.
    ExpectStep(pair[0], SpiritOfElegance::PostPickPairStep, ShortOnly);
    EXPECT_EQ(rules->GetReadonlySnapshot().GetPossibleCauses(), CauseList{CauseId::TilePlaced});
}

TEST(Elegance, RefusedStepsChangeNothing) {
    struct Case {
        const char* stage;
        std::vector<GeneralCause> causes;  // before the step refused
        GeneralCause step;
        InvalidType expected;
    };
    const auto activate = Plain(0, CauseId::ActivateSpirit, {0});
    // Here the ordinary pick comes before the activation; in the next two lists the activation
    // comes first and the first tile is itself a spirit step.
    const auto postPick = std::vector<GeneralCause>{At(0, CauseId::FirstTilePick, Ordinary), activate};
    const auto shortFirst = std::vector<GeneralCause>{activate, At(0, CauseId::SpiritStep, ShortOnly)};
    const auto ordinaryFirst = std::vector<GeneralCause>{activate, At(0, CauseId::SpiritStep, Ordinary)};
    // The expected refusal depends on the stage. After a short-side first tile an ordinary mate is
    // welcome too, so the tile itself is judged: an empty cell gives WrongTileIndex, another kind
    // NotIdenticalTile. In the other stages the cell must be on the list of offers, so both give
    // WrongSpiritCellIndex. A step with no cell at all gives WrongSpiritParameter.
    const std::vector<Case> cases = {
        {"first step", {activate}, Plain(0, CauseId::SpiritStep, {0}), InvalidType::WrongSpiritParameter},
        {"first step", {activate}, At(0, CauseId::SpiritStep, Empty), InvalidType::WrongSpiritCellIndex},
        {"first step",
         {activate},
         At(0, CauseId::SpiritStep, {1000, -4, 2}),
         InvalidType::WrongSpiritCellIndex},
        {"first step",
         {activate},
         GeneralCause::WithIndexes(0, CauseId::SpiritStep, {}, {}),
         InvalidType::WrongSpiritParameter},
        {"short first", shortFirst, Plain(0, CauseId::SpiritStep), InvalidType::WrongSpiritParameter},
        {"short first", shortFirst, At(0, CauseId::SpiritStep, Empty), InvalidType::WrongTileIndex},
        {"short first", shortFirst, At(0, CauseId::SpiritStep, {-1, -1, -1}), InvalidType::WrongTileIndex},
        {"short first", shortFirst, At(0, CauseId::SpiritStep, OtherKind), InvalidType::NotIdenticalTile},
        {"ordinary first", ordinaryFirst, At(0, CauseId::SpiritStep, Empty),
         InvalidType::WrongSpiritCellIndex},
        {"ordinary first", ordinaryFirst, At(0, CauseId::SpiritStep, OtherKind),
         InvalidType::WrongSpiritCellIndex},
        {"after the pick", postPick, At(0, CauseId::SpiritStep, Empty), InvalidType::WrongSpiritCellIndex},
        {"after the pick", postPick, At(0, CauseId::SpiritStep, OtherKind),
         InvalidType::WrongSpiritCellIndex},
        {"after the pick", postPick, Plain(0, CauseId::SpiritStep, {1}), InvalidType::WrongSpiritParameter},
    };
    for (const auto& test : cases) {
        auto rules = Scene();
        for (auto cause : test.causes) {
            ASSERT_FALSE(ContainsInvalid(Send(*rules, cause))) << test.stage;
        }
        // Taken after the causes that lead to the stage, so the comparison covers the refused step
        // alone.
        const auto kept = rules->CreateSnapshot();
        EXPECT_EQ(Refusal(Send(*rules, test.step)), test.expected)
            << test.stage << " " << test.step.ToString();
        EXPECT_TRUE(rules->GetReadonlySnapshot().SamePosition(*kept))
            << test.stage << " " << test.step.ToString();
    }
}

TEST(Elegance, APairStepNamingACoveredTileIsRefused) {
    // On the first floor a Farmer1 free on every side; below, one copy covered and one
    // free on a short side only.
    const CastleTiles castle = {{{5, 3, 0}, TileId::Army1},   {{5, 3, 1}, TileId::Farmer1},
                                {{8, 3, 0}, TileId::Farmer1}, {{8, 3, 1}, TileId::Army2},
                                {{2, 3, 0}, TileId::Farmer1}, {{1, 3, 0}, TileId::Army3},
                                {{3, 3, 0}, TileId::Army4}};
    // Both routes lead to the same pending Farmer1 at 5,3,1: as a spirit step, or as an ordinary
    // pick followed by the activation.
    for (bool prePick : {true, false}) {
        auto rules = Deal(Config(2, 12, Elegance));
        LayCastle(*rules, castle);
        if (prePick) {
            Activate(*rules);
            ASSERT_FALSE(ContainsInvalid(Step(*rules, {5, 3, 1})));
        } else {
            ASSERT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::FirstTilePick, {5, 3, 1}))));
            Activate(*rules);
        }
        // The cell holds the right kind, so a check of the kind alone would let it through; the
        // Army2 on top of it is what rules it out.
        EXPECT_EQ(Refusal(Step(*rules, {8, 3, 0})), InvalidType::WrongSpiritCellIndex) << prePick;
        // This mate sits between x 1 and 3 with its short sides open. Its success also shows that
        // the refusal before it did not end the power.
        EXPECT_FALSE(ContainsInvalid(Step(*rules, {2, 3, 0}))) << prePick;
    }
}

// Before the pick the power takes tiles only as far as the seat's board has room for
// them: a pair needs two places, a shrine closure one, a discard none. A face-down top
// on level 5 takes no tile, though the board status counts it as free.
TEST(Elegance, BeforeThePickFollowsTheRoomOnTheBoard) {
    struct Case {
        const char* board;
        int freePlaces;
        bool fullStackOnLastSlot;
        CauseList afterShortFirstTile;
    };
    const Case cases[] = {
        {"one free place", 1, false, {CauseId::ShrinePickClosure, CauseId::DiscardPickClosure}},
        {"no free place", 0, false, {CauseId::DiscardPickClosure}},
        {"a face-down top on level 5", 1, true, {CauseId::DiscardPickClosure}},
    };
    for (const auto& test : cases) {
        auto rules = Scene(test.freePlaces);
        if (test.fullStackOnLastSlot) {
            // Six face-down tiles fill levels 0 to 5 of the last free place. The status below
            // still reads OneSlot, so the power must look at the stack itself to see that there is
            // no room.
            for (int level = 0; level <= 5; ++level) {
                Put(*rules, 0, 5, 3, TileId::Wind2, false);
            }
            ASSERT_EQ(rules->GetReadonlySnapshot().Player(0).GetBoardStatus(),
                      TavPlayer::BoardStatus::OneSlot);
            // The stack was put down after the turn's causes had been worked out, so they are set
            // up again here for the changed board.
            rules->CauseManager().SetStartTurnPossibleCauses();
        }
        Activate(*rules);
        EXPECT_TRUE(Power(*rules).pickableForPairCells.empty()) << test.board;
        // Ordinary can only be taken as half of a pair, and each case has fewer than the two
        // places a pair needs.
        EXPECT_EQ(Refusal(Step(*rules, Ordinary)), InvalidType::WrongSpiritCellIndex) << test.board;
        ASSERT_FALSE(ContainsInvalid(Step(*rules, ShortOnly))) << test.board;
        EXPECT_EQ(rules->GetReadonlySnapshot().GetPossibleCauses(), test.afterShortFirstTile) << test.board;
        // The first tile was accepted, yet no mate is highlighted, since the second tile would
        // have nowhere to go.
        EXPECT_TRUE(Power(*rules).graphicIncludedCentral.empty()) << test.board;
        // The first entry is the closure that needs most room: the shrine with one place left, the
        // discard when there is none.
        const CauseId closure = test.afterShortFirstTile.front();
        const auto answer = Send(*rules, Plain(0, closure));
        EXPECT_EQ(answer.back().consequenceId, ConsequenceId::SpiritEffect) << test.board;
    }
}

TEST(Elegance, ADiscardPaymentMakesRoomForAPair) {
    // One free place is too few for a pair, so at first no ordinary tile is on offer.
    auto rules = Scene(1);
    EXPECT_TRUE(Power(*rules).pickableForPairCells.empty());
    // Parameter 1 pays by discarding the tile at 0,2,0. That raises the free places from one to
    // two, just enough for the pair that follows.
    ASSERT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::ActivateSpirit, {0, 2, 0}, {1}))));
    ASSERT_FALSE(ContainsInvalid(Step(*rules, Ordinary)));
    EXPECT_FALSE(ContainsInvalid(Step(*rules, ShortOnly)));
    EXPECT_EQ(rules->GetReadonlySnapshot().GetPossibleCauses(), CauseList{CauseId::TilePlaced});
}

// A first pick on a nearly full board forbids the shrine payment and the pair; the next
// seat's turn starts free of that.
TEST(Elegance, AnEarlierPickNoLongerBindsTheNextTurn) {
    auto rules = Scene(1);
    // Merchant1 has its long sides open, so this is an ordinary pick. It leaves the three Farmer1
    // where they are for seat 1.
    ASSERT_FALSE(ContainsInvalid(Send(*rules, At(0, CauseId::FirstTilePick, {9, 2, 0}))));
    EXPECT_TRUE(Power(*rules).TileDiscardOnly());
    EXPECT_FALSE(rules->GetReadonlySnapshot().IsPossible(CauseId::ActivateSpirit));
    ASSERT_FALSE(ContainsInvalid(Send(*rules, Plain(0, CauseId::DiscardPickClosure))));
    ASSERT_FALSE(ContainsInvalid(Send(*rules, Plain(0, CauseId::TurnPassed))));

    // Read while seat 1 is to move: the limit came from seat 0's board and must be gone, as seat 1
    // still has its whole board free.
    EXPECT_FALSE(Power(*rules).TileDiscardOnly());
    ASSERT_TRUE(rules->GetReadonlySnapshot().IsPossible(CauseId::ActivateSpirit));
    ASSERT_EQ(Kinds(Send(*rules, Plain(1, CauseId::ActivateSpirit, {0}))),
              std::vector<ConsequenceId>{ConsequenceId::SpiritActivated});
    // The Step helper acts for seat 0, so both steps are sent directly with seat 1.
    ASSERT_FALSE(ContainsInvalid(Send(*rules, At(1, CauseId::SpiritStep, Ordinary))));
    EXPECT_FALSE(ContainsInvalid(Send(*rules, At(1, CauseId::SpiritStep, ShortOnly))));
    EXPECT_EQ(rules->GetReadonlySnapshot().GetPossibleCauses(), CauseList{CauseId::TilePlaced});
}

TEST(Elegance, IsUsedInRandomPlay) {
    // The fixed seed repeats the same choices on one platform. The mapping done by
    // uniform_int_distribution is left to the standard library, so another library may play other
    // games.
    std::mt19937 random(2);
    int activations = 0;
    int steps = 0;
    int closings = 0;
    // Plays whole games until one of them carries the power through to its end, six at most.
    for (int seed = 1; seed <= 6 && closings == 0; ++seed) {
        auto rules = Deal(Config(2, 12, Elegance, 0, seed));
        while (!rules->GetReadonlySnapshot().IsOver()) {
            auto legal = LegalCauses(*rules);
            ASSERT_FALSE(legal.empty()) << rules->GetReadonlySnapshot().GetPossibleCausesAsString();
            // Every legal cause has the same chance, and the list was just checked not to be
            // empty; size() - 1 would wrap around on an empty one.
            auto cause = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
            for (const auto& consequence : Send(*rules, cause)) {
                activations += consequence.consequenceId == ConsequenceId::SpiritActivated ? 1 : 0;
                steps += consequence.consequenceId == ConsequenceId::SpiritStep ? 1 : 0;
                // SpiritEffect counts a power used to its end, while an activation or a first step
                // alone does not.
                closings += consequence.consequenceId == ConsequenceId::SpiritEffect ? 1 : 0;
            }
        }
    }
    EXPECT_GT(activations, 0);
    EXPECT_GT(steps, 0);
    EXPECT_GT(closings, 0);
}
