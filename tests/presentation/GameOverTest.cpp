// The game-over summary counts every seat's score part by part and names the winners or the draw.
#include <numeric>

#include "FlowFixture.h"
#include "platform/ItemTools.h"
#include "presentation/director/MatchPreview.h"
#include "presentation/flow/SummaryScores.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/PlayerNames.h"

namespace Tav::Testing {
namespace {

using Presentation::ScoreItem;

// An empty list counts to 0. The tests compare this sum with a seat's final score, so a step that
// is missing or counted twice shows up as a wrong total.
int Counted(const std::vector<ScoreItem>& steps) {
    return std::accumulate(steps.begin(), steps.end(), 0,
                           [](int sum, const ScoreItem& s) { return sum + s.points; });
}

// A hand-made row fixes the order the summary counts in: sets first, then discards, shrines,
// tokens and dragons last. The indexes below rely on that order. With the dragon points the row
// comes to 3 + 2 + 0 + 3 + 4 + 5 = 17.
TEST(GameOverTest, EachScoringPartIsCountedOnceAndTheTotalsAreTheFinalScores) {
    Presentation::PlayerScoreInfo row;
    row.consSizes[3] = 2;  // two sets of three: 2 points each, 3 with a dragon-set bonus
    row.dragonConsolidationCounter = 1;
    row.shrineByHeightCounters = {0, 0, 1};  // one shrine on height index 2: 3 points
    row.endGameToken = 2;                    // 4 points
    row.dragonsScore = 5;
    const auto steps = Presentation::CountingSteps(row, true);
    // This must stop the test on failure, because the lines below index up to steps[6]. The seven
    // are two sets, one discard item, one shrine, two token steps and one dragon step.
    ASSERT_EQ(steps.size(), 7u);
    // The single dragon bonus goes to the first of the two equal sets, so the points run 3 then 2
    // and not 2 then 3.
    EXPECT_EQ(steps[0].points, 3);
    EXPECT_EQ(steps[1].points, 2);
    // A seat without discards still shows the discard item and gains nothing from it.
    EXPECT_EQ(steps[2].kind, ScoreItem::Kind::Discard);
    EXPECT_EQ(steps[2].points, 0);
    EXPECT_EQ(steps[3].kind, ScoreItem::Kind::Shrine);
    // The counters are indexed from 0 but the step's level starts at 1, so height index 2 appears
    // as level 3.
    EXPECT_EQ(steps[3].level, 3);
    EXPECT_EQ(steps[3].points, 3);
    // Only the sum of the two token steps is checked, so how the 4 points are split between them
    // is left open.
    EXPECT_EQ(steps[4].points + steps[5].points, 4);
    EXPECT_EQ(steps[6].kind, ScoreItem::Kind::Dragon);
    // With the flag off, the dragon's 5 points drop out and the row counts to 12 instead of 17.
    // Everything else stays as it was.
    EXPECT_EQ(Counted(Presentation::CountingSteps(row, false)), 3 + 2 + 3 + 4);

    // Real finished matches: whatever a seat scored, the row counts up to exactly its score.
    for (int seed : {3, 11, 29}) {
        auto config = Presentation::MatchPreview::DefaultConfig();
        config.randomSeed = seed;
        // The seed also picks the table size: seed 3 gives 2 players, while 11 and 29 both give 4.
        // The dragon bit on the next line varies as well, being 1 << 3, 1 << 1 and 1 << 9.
        config.playerCount = 2 + seed % 3;
        config.availableDragons = 1 << (seed % 10);
        const auto record = PlayRecord(ComputerGame(config));
        const auto& end = *record.states.back();
        // An unfinished match would have no final scores worth comparing, so the test stops here
        // if the recording did not reach the end.
        ASSERT_TRUE(end.IsOver());
        for (const auto& info : Presentation::SummaryRows(end, record.game.playerInstanceList)) {
            EXPECT_EQ(Counted(Presentation::CountingSteps(info, true)), info.finalScore)
                << "seed " << seed << " seat " << info.localId;
        }
    }
}

// Discards are the only source of points here, so the counts 4, 9, 9, 2 rank the seats. Seats 1
// and 2 are tied on purpose to test the order of equals, and seat 3 is lowest so that making it a
// winner has a visible effect.
TEST(GameOverTest, WinnersComeFirstThenTheHigherScores) {
    Rules::TavMatchState state;
    state.matchStateConfig.playerCount = 4;
    const int discards[] = {4, 9, 9, 2};
    for (int seat = 0; seat < 4; ++seat) {
        for (int n = 0; n < discards[seat]; ++n) {
            state.MutablePlayer(seat).MutableScore().AddDiscard();
        }
    }
    const std::vector<Rules::PlayerInstance> seats = {{"Ayla", Rules::PlayerType::Human, 0, 0},
                                                      {"<b>Bruno</b>", Rules::PlayerType::AI_EASY, -1, 0},
                                                      {"Chen", Rules::PlayerType::AI_EASY, -1, 0},
                                                      {"Dana", Rules::PlayerType::AI_EASY, -1, 0}};
    // The state is captured by reference and the rows are built anew on each call, so winners
    // added further down are seen without rebuilding anything else.
    auto order = [&] {
        std::vector<int> seatsInOrder;
        for (const auto& row : Presentation::SummaryRows(state, seats)) {
            seatsInOrder.push_back(row.localId);
        }
        return seatsInOrder;
    };
    // A draw: no winner, by score; equal scores keep their seat order.
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 0, 3}));
    // The names come from the winners list and not from the best score: seats 1 and 2 lead with 9
    // discards each, yet nobody is named.
    EXPECT_TRUE(Presentation::WinnerNames(Presentation::SummaryRows(state, seats)).isEmpty());
    // Winners are stored as seat numbers. Seat 2 now moves ahead of seat 1 although their scores
    // are equal.
    state.winners.push_back(2);
    EXPECT_EQ(order(), (std::vector<int>{2, 1, 0, 3}));
    state.winners.push_back(3);
    // These rows are taken after both winners were added, so their order is 2, 3, 1, 0. That is
    // why seat 1, the one with markup in its name, is found at rows[2] below.
    const auto rows = Presentation::SummaryRows(state, seats);
    // Seat 3 has the fewest points but passes seats 1 and 0 because it won. Within the winners,
    // and again within the rest, the higher score still comes first.
    EXPECT_EQ(order(), (std::vector<int>{2, 3, 1, 0}));
    EXPECT_EQ(Presentation::WinnerNames(rows), (QStringList{"Chen", "Dana"}));
    // The argument is the number of winners, not a seat: 2 means a shared win and 0 a draw.
    EXPECT_STREQ(Presentation::ResultKey(2), "ENDGAME_LABEL_SHARED");
    EXPECT_STREQ(Presentation::ResultKey(0), "ENDGAME_POPUP_DRAW");
    // Names are the seats' own, never read as markup.
    EXPECT_EQ(rows[2].name, "<b>Bruno</b>");
}

// The name is used twice, as the ending of the screenshot names and, with its dashes replaced, as
// the name of the test case.
struct Shape {
    int seats;
    QSize window;
    const char* name;
};

// The fixture holds no state of its own. Each case builds its own match and scene, so the cases do
// not depend on one another.
class SummaryOnScreen : public ::testing::TestWithParam<Shape> {};

// A finished match opened from its save: rebuilt, then its end, the summary counted and left.
TEST_P(SummaryOnScreen, CountsEveryRowNamesTheResultAndLeavesForTheMenu) {
    const auto shape = GetParam();
    auto config = Presentation::MatchPreview::DefaultConfig();
    config.playerCount = shape.seats;
    // Shapes with the same number of seats share a seed, for example 44 for each table of four, so
    // they differ only in the window and the labels.
    config.randomSeed = 40 + shape.seats;
    config.availableDragons = 4;
    auto game = ComputerGame(config);
    const auto record = PlayRecord(game);
    FlowScene scene;
    // Passing the full number of causes saves the match up to its last move. The path has to be
    // stored in the game before Open, which is handed that same game.
    game.savePath = scene.WriteSave(record, record.causes.size(), game).toStdString();
    scene.Open(game, shape.window);
    ASSERT_TRUE(scene.Start());
    auto& summary = scene.Flow().Summary();
    ASSERT_TRUE(scene.app->StepUntil([&] { return summary.IsCounting(); }, 10, "the summary"));
    // The expected rows are worked out from the recording, apart from the screen, so that the
    // screen can be checked against them row by row.
    const auto rows = Presentation::SummaryRows(*record.states.back(), game.playerInstanceList);
    // The last row counts first: the winner's row is still at 0 while the others fill in.
    ASSERT_TRUE(scene.app->StepUntil([&] { return summary.ShownTotal(shape.seats - 1) > 0; }, 10,
                                     "the last row to count"));
    // Row 0 is the first in summary order, not seat 0. A total above 0 here would mean that the
    // counting had started from the wrong end.
    EXPECT_EQ(summary.ShownTotal(0), 0);
    // This lets the count run on a little, so that the picture shows rows partly filled.
    scene.app->Step(0.3);
    scene.app->Screenshot(QStringLiteral("counting-%1").arg(shape.name));
    scene.app->Tap("skipButton");
    ASSERT_TRUE(
        scene.app->StepUntil([&] { return summary.IsFinished(); }, 1, "the counting to finish at once"));
    // Skipping must leave the full totals on screen and not the values reached so far. Row i on
    // the screen belongs to rows[i], whichever seat that is.
    for (int i = 0; i < shape.seats; ++i) {
        EXPECT_EQ(summary.ShownTotal(i), rows[static_cast<std::size_t>(i)].finalScore) << "row " << i;
    }
    // A row past the last one answers -1, which can be told apart from a real row that still shows
    // 0.
    EXPECT_EQ(summary.ShownTotal(shape.seats), -1);
    const auto winners = Presentation::WinnerNames(rows);
    // Several winners are joined with commas. In a draw the list is empty, and so is the expected
    // name.
    EXPECT_EQ(summary.Item()->property("winnerName").toString(), winners.join(", "));
    EXPECT_EQ(summary.Item()->property("winnerStateKey").toString(),
              Presentation::ResultKey(static_cast<int>(winners.size())));
    scene.app->Step(1);
    scene.app->Screenshot(QStringLiteral("summary-%1").arg(shape.name));

    // The item is looked up once and then only changes its visibility, so the same pointer serves
    // both the hiding and the return in either branch.
    auto* popup = Platform::FindItem(summary.Item(), "popup");
    if (scene.Director()->IsLandscape()) {
        // The boards are under the summary: the button sets it aside and brings it back.
        scene.app->Tap("hideSummaryButton");
        // The visibility is read only after a couple of frames, so that the tap has been handled
        // by then.
        scene.app->StepFrames(2);
        EXPECT_FALSE(popup->isVisible());
        scene.app->Tap("showGameOverButton");
        scene.app->StepFrames(2);
        EXPECT_TRUE(popup->isVisible());
    } else {
        // A row shows that seat's final board; the button brings the summary back.
        const int seat = rows.back().localId;
        scene.app->Tap(Platform::FindItem(summary.Item(), QStringLiteral("row%1").arg(shape.seats - 1)));
        scene.app->Step(1);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(scene.Director()->Views()->TurnOrder().CurrentlyVisualized(), seat);
        scene.app->Screenshot(QStringLiteral("board-%1").arg(shape.name));
        scene.app->Tap("showGameOverButton");
        scene.app->StepFrames(2);
        EXPECT_TRUE(popup->isVisible());
    }
    scene.app->Tap("closeButton");
    scene.app->StepFrames(2);
    // The menu must be loaded exactly once. A value of 0 would mean the button did nothing, and 2
    // that leaving ran twice.
    EXPECT_EQ(scene.menuLoads, 1);
}

// The parameter is the window size alone, since the layout decides which places show the seat.
class SeatTakenOver : public ::testing::TestWithParam<QSize> {};

// An online seat that the computer takes over midway shows the computer at once on the ring and
// the panels, and the summary names it too. The seat was the person's at this device: it is no
// longer marked as theirs, nor does it take their taps.
TEST_P(SeatTakenOver, TheComputerIsShownWhereThePlayerWas) {
    auto config = Presentation::MatchPreview::DefaultConfig();
    config.playerCount = 2;
    config.randomSeed = 42;
    // Seat 0 is a computer and seat 1 a person, so seat 1 is the one that can change hands below.
    auto game = ComputerGame(config, {Rules::PlayerType::AI_EASY, Rules::PlayerType::Human});
    const auto record = PlayRecord(game);
    FlowScene scene;
    game.savePath = scene.WriteSave(record, record.causes.size(), game).toStdString();
    scene.Open(game, GetParam());
    // Without this check the EXPECT_FALSE after the takeover could pass for a seat that had never
    // been a person's.
    ASSERT_TRUE(scene.Director()->IsHumanSeat(1));
    // The type stays Online and is not one of the AI types, yet the screen must still show the
    // computer's name and picture.
    const Rules::PlayerInstance computer{"AI_NAME_MEDIUM", Rules::PlayerType::Online, -2, 0};
    // The change is made before Start, so the summary, which opens later, has to know about it too
    // and not go back to the player list the match was opened with.
    scene.Director()->ShowSeat(1, computer);
    EXPECT_FALSE(scene.Director()->IsHumanSeat(1));
    const QString name = Services::ShownPlayerName(computer.playerName);
    // An ASSERT inside a lambda leaves only the lambda. A missing item is reported with its place
    // and is not read, and the test then goes on to the next place.
    const auto shows = [&](QQuickItem* item, const char* where) {
        ASSERT_NE(item, nullptr) << where;
        EXPECT_EQ(item->property("playerName").toString().toStdString(), name.toStdString()) << where;
        EXPECT_TRUE(item->property("avatarSource").toString().contains("computer_medium")) << where;
    };
    shows(scene.app->Find("panel1"), "the seat's panel");
    // The ring is looked for only in portrait; in landscape the panel alone is checked at this
    // point.
    if (!scene.Director()->IsLandscape()) {
        shows(scene.app->Find("turnOrder1"), "the ring");
    }
    EXPECT_NE(scene.app->Find("panel0")->property("playerName").toString(), name) << "only that seat";

    ASSERT_TRUE(scene.Start());
    auto& summary = scene.Flow().Summary();
    ASSERT_TRUE(scene.app->StepUntil([&] { return summary.IsCounting(); }, 10, "the summary"));
    scene.app->Tap("skipButton");
    ASSERT_TRUE(scene.app->StepUntil([&] { return summary.IsFinished(); }, 2, "the counting"));
    // Rows are sorted by result, so seat 1 may be in row 0 or row 1 and is found by its seat
    // property. If neither row matches, the null pointer makes the check below fail.
    QQuickItem* row = nullptr;
    for (int i = 0; i < 2; ++i) {
        auto* candidate = Platform::FindItem(summary.Item(), QStringLiteral("row%1").arg(i));
        if (candidate && candidate->property("seat").toInt() == 1) {
            row = candidate;
        }
    }
    shows(row, "the summary's row");
}

INSTANTIATE_TEST_SUITE_P(Windows, SeatTakenOver, ::testing::Values(QSize(390, 844), QSize(1024, 768)),
                         [](const auto& param) {
                             // A window narrower than it is high is named portrait: 390 by 844 is
                             // portrait, 1024 by 768 landscape.
                             return param.param.width() < param.param.height() ? "portrait" : "landscape";
                         });

INSTANTIATE_TEST_SUITE_P(
    Seats, SummaryOnScreen,
    ::testing::Values(Shape{2, {390, 844}, "2-portrait"}, Shape{3, {720, 1280}, "3-portrait"},
                      Shape{4, {390, 844}, "4-portrait"}, Shape{2, {1024, 768}, "2-landscape"},
                      Shape{3, {1920, 1080}, "3-landscape"}, Shape{4, {1024, 768}, "4-landscape"},
                      Shape{4, {844, 390}, "4-phone-landscape"}),
    [](const auto& param) {
        std::string name = param.param.name;
        // GoogleTest accepts only letters, digits and underscores in these names, so
        // "4-phone-landscape" becomes "4_phone_landscape".
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

}  // namespace
}  // namespace Tav::Testing

namespace Tav::Testing {
namespace {

using Services::Language;

// Texts that do not fit their label: wider or taller than it, or cut short.
void CollectOverflow(QQuickItem* item, QStringList& found) {
    // Qt Quick applies an item's visibility and opacity to its children as well, so the whole
    // branch can be left out. Texts in a closed popup are therefore not reported.
    if (!item->isVisible() || item->opacity() == 0) {
        return;
    }
    // Seat names come from outside and may be of any length: they are elided by design.
    if (item->inherits("QQuickText") && item->objectName() != QLatin1String("playerName")) {
        // The values are read as properties by name because QQuickText is not a public C++ class
        // of Qt.
        const QString text = item->property("text").toString();
        // Small differences from rounding are let through: in a label 100 wide, a text of 101.5
        // passes and one of 103 is reported.
        const qreal slack = 2;
        const bool wide =
            item->width() > 0 && item->property("contentWidth").toReal() > item->width() + slack;
        // Two checks are needed. A text that runs past its label without being cut is caught by
        // its width, and one that was elided fits the width but is marked as truncated. A label of
        // width 0 sets no limit, so only the second check applies to it.
        if (!text.isEmpty() && (wide || item->property("truncated").toBool())) {
            found.append(text.left(40));
        }
    }
    // Children are searched whether or not this item is a text, so one call on the root covers
    // everything visible below it.
    for (QQuickItem* child : item->childItems()) {
        CollectOverflow(child, found);
    }
}

struct Speech {
    Language language;
    QSize window;
};

class FlowTexts : public ::testing::TestWithParam<Speech> {};

TEST_P(FlowTexts, IntroAndSummaryShowTheirTextsWhole) {
    auto config = Presentation::MatchPreview::DefaultConfig();
    config.playerCount = 4;
    config.randomSeed = 77;
    auto game = ComputerGame(config);
    const auto record = PlayRecord(game);
    FlowScene scene;
    game.savePath = scene.WriteSave(record, record.causes.size(), game).toStdString();
    scene.Open(game, GetParam().window);
    // The language is set after the scene is open, so labels that already exist have to follow the
    // change.
    Services::LocalizationManager::Instance()->SetCurrentLanguage(GetParam().language);
    const auto name = Services::LanguageName(GetParam().language);
    ASSERT_TRUE(scene.app->StepUntil([&] { return scene.IntroArmed(); }, 5, "the start button"));
    // A short wait lets the intro settle before its texts are measured.
    scene.app->Step(0.5);
    QStringList overflow;
    CollectOverflow(scene.Flow().Intro().Item(), overflow);
    EXPECT_TRUE(overflow.isEmpty()) << overflow.join(" | ").toStdString();
    scene.app->Screenshot("intro-" + name);
    ASSERT_TRUE(scene.Start());
    auto& summary = scene.Flow().Summary();
    ASSERT_TRUE(scene.app->StepUntil([&] { return summary.IsCounting(); }, 10, "the summary"));
    scene.app->Tap("skipButton");
    ASSERT_TRUE(scene.app->StepUntil([&] { return summary.IsFinished(); }, 2, "the counting"));
    scene.app->Step(1);
    // CollectOverflow only appends. Without the clear, a text found in the intro would be reported
    // again as a fault of the summary.
    overflow.clear();
    CollectOverflow(summary.Item(), overflow);
    EXPECT_TRUE(overflow.isEmpty()) << overflow.join(" | ").toStdString();
    scene.app->Screenshot("summary-" + name);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FlowTexts,
    ::testing::Values(Speech{Language::German, {390, 844}}, Speech{Language::German, {1024, 768}},
                      Speech{Language::French, {390, 844}}, Speech{Language::Italian, {1024, 768}},
                      Speech{Language::Spanish, {390, 844}}),
    [](const auto& param) {
        // The language alone would not be unique, as German runs in both windows. The layout added
        // at the end keeps the case names apart.
        return Services::LanguageName(param.param.language).toStdString() +
               (param.param.window.width() < param.param.window.height() ? "Portrait" : "Landscape");
    });

}  // namespace
}  // namespace Tav::Testing
