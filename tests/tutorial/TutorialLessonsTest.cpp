/*
 * Plays whole tutorial lessons on the real match screen by taps alone, in several window sizes and
 * languages. LessonOnScreen sets up the scene and tells when it has come to rest. The test then
 * loops: wait until settled, check arrows, panel and buttons against the current step, try taps
 * the step does not open, and make the move it asks for. The helpers choose that move from the
 * step and the rules, and tap the ring of the lesson's arrow where one shows. The loop ends when
 * the driver reports the lesson over or is destroyed with its scene; then the next lesson or the
 * way back to the menus is checked.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <set>
#include <thread>

#include "ai/AIHelper.h"
#include "boardview/boards/TavPlayerBoardSeason.h"
#include "boardview/boards/TavTileGraphic.h"
#include "harness/AppHarness.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "platform/ItemTools.h"
#include "presentation/director/MatchScreen.h"
#include "presentation/director/TavGraphicManager.h"
#include "services/Services.h"
#include "services/localization/LocalizationManager.h"
#include "tutorial/TutorialManager.h"

namespace Tav::Testing {
namespace {

using Rules::CauseId;
using Rules::CellIndex;
using Tutorial::TutorialManager;
using Tutorial::Tutorials;
namespace Filters = Tutorial;

constexpr int kMatchScene = 2;
// Real time, unlike the app's steps.
constexpr auto kThinkingPause = std::chrono::milliseconds(10);

// The match scene as the app sets it up, in tutorial mode, with a count of the ways back to the menus.
struct LessonOnScreen {
    std::unique_ptr<AppHarness> app;
    std::unique_ptr<Match::DataManager> data;
    int menus = 0;
    int graduations = 0;

    LessonOnScreen(Tutorials lesson, QSize window, Services::Language language) {
        AppHarness::Options options;
        options.window = window;
        // The callbacks capture `this`, so the object must not be copied or moved after
        // construction.
        options.wire = [this](Platform::Runtime& runtime) {
            Services::Install(runtime);
            // The scene's builder dereferences `data`, which is made only after the harness, so
            // the scene may be registered here but not loaded before the end of the constructor.
            runtime.GetScenes().Register(kMatchScene, "Scenes/Match", [this](QQuickItem& root) {
                Presentation::MatchFlow::Hooks hooks;
                hooks.lessonsGraduated = [this] { ++graduations; };
                Presentation::SetUpMatchScene(
                    root, *data, [this] { ++menus; }, std::move(hooks));
            });
        };
        app = std::make_unique<AppHarness>(options);
        data = std::make_unique<Match::DataManager>(app->DataDir(), app->Runtime().GetPreferences());
        // Mode, lesson and language are set before Load, because the scene is built from them.
        data->isTutorialMode = true;
        data->tutorialStep = lesson;
        Services::LocalizationManager::Instance()->SetCurrentLanguage(language);
        app->Runtime().GetClock().SetTimeScale(3);
        app->Runtime().GetScenes().Load(kMatchScene);
    }

    QQuickItem* Root() { return app->Runtime().GetScenes().Root(kMatchScene); }
    template <class T>
    T* Part() {
        // Looked up afresh on each call, since moving to the next lesson replaces the scene and
        // everything in it. The result is null while no scene is loaded, so callers that may run
        // during the change check it.
        auto* root = Root();
        return root ? root->findChild<T*>() : nullptr;
    }
    TutorialManager* Driver() { return Part<TutorialManager>(); }
    Match::MatchController* Controller() { return Part<Match::MatchController>(); }
    Presentation::TavGraphicManager* Director() { return Part<Presentation::TavGraphicManager>(); }

    // Every consequence played and no computer thinking: the screen shows the live match.
    bool Settled() {
        // Stepping frames can run faster than real time. The short sleep gives the computer player
        // time to finish before StepUntil reaches its limit.
        auto* controller = Controller();
        if (controller && controller->IsThinking()) {
            std::this_thread::sleep_for(kThinkingPause);
        }
        auto* driver = Driver();
        // An empty queue alone is not enough: before the first consequence has been played it
        // would look just like a finished one.
        if (!controller || !driver || controller->PendingConsequences() > 0 || controller->IsThinking() ||
            Director()->PlayedConsequences() == 0) {
            return false;
        }
        // A seat of this device waits until the input is armed again, after the last consequence.
        const auto* step = driver->GetCurrentStep();
        const auto& live = controller->Rulebook()->GetReadonlySnapshot();
        // Armed input is waited for only when the learner has a move to make. A finished lesson, a
        // Forward step, another seat's turn or a finished match may never arm it, and waiting
        // would run into the time limit.
        return driver->IsLessonOver() || !step || step->type == Tutorial::TutorialStepType::Forward ||
               !Director()->IsHumanSeat(live.ActivePlayer()) || live.IsOver() ||
               Director()->Input().IsArmed();
    }
    // Each cause sent is added to the save list, so comparing the count before and after a tap
    // shows whether the tap did anything.
    std::size_t SentCauses() { return data->saveList.size(); }
};

// Serves as the place in failure messages and as the identity of a step: two results differ when
// the lesson, chapter or step differs, which is how the test notices progress.
std::string Where(const Tutorial::TutorialStatus& status) {
    return std::string(Tutorial::LessonName(status.currentTutorial)) + " " +
           std::to_string(status.currentChapter) + "." + std::to_string(status.currentStep);
}

// The widget of that name on screen, if any; the scene may hold one per layout.
QQuickItem* ShownOrNull(QQuickItem* root, const char* name) {
    for (auto* item : root->findChildren<QQuickItem*>(QLatin1String(name))) {
        if (item->isVisible()) {
            return item;
        }
    }
    return nullptr;
}

// Records a failure when nothing is found but still returns null, so the caller has to check
// before using the item.
QQuickItem* Shown(QQuickItem* root, const char* name) {
    auto* item = ShownOrNull(root, name);
    EXPECT_NE(item, nullptr) << "no " << name << " on screen";
    return item;
}

void TapTwice(AppHarness& app, QQuickItem* item) {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_NE(item, nullptr);
    // Moves on tiles and tokens take two taps, one to choose and one to confirm. A single stray
    // tap would send nothing even on a step that opens the move, and so would prove nothing.
    app.Tap(item);
    app.Step(0.4);
    app.Tap(item);
}

// Where the lesson asks the finger to go: the centre of its arrow's ring as drawn, if one shows.
std::optional<QPointF> RingCentre(TutorialManager& driver, const char* arrowName) {
    auto* arrow = driver.Arrow(QLatin1String(arrowName));
    auto* ring = arrow && arrow->isVisible() ? Platform::FindItem(arrow, QStringLiteral("gesture")) : nullptr;
    if (!ring || !ring->isVisible()) {
        return std::nullopt;
    }
    // The centre is taken in the ring's own coordinates and then mapped, so any scaling or
    // rotation of the arrow is included.
    return ring->mapToScene(QPointF(ring->width() / 2, ring->height() / 2));
}

// The learner's taps for a move: on the ring when the step's arrow shows one, as a newcomer
// would, else on the item itself.
void TapAsked(AppHarness& app, TutorialManager& driver, const char* arrowName, QQuickItem* item, int taps,
              int& ringTaps) {
    ASSERT_NE(item, nullptr);
    for (int tap = 0; tap < taps; ++tap) {
        if (tap > 0) {
            app.Step(0.4);
        }
        // Asked again before each tap, because the arrow may move or disappear once the first tap
        // has chosen the item.
        if (const auto ring = RingCentre(driver, arrowName)) {
            app.TapAt(*ring);
            // Adds 1 on the first tap only, so this counts moves and not taps: a move of two taps
            // on the ring adds 1.
            ringTaps += tap == 0;
        } else {
            app.Tap(item);
        }
    }
}

// A pick the step allows: its own tile, or, when it leaves the choice open, a pair the rules take.
std::optional<CellIndex> PickFor(const Tutorial::TutorialStep& step, const Rules::TavRules& rules) {
    // A place named by the step is returned as it is, without asking the rules; if the rules
    // refuse it, the test fails later because no move is sent.
    if (!step.centralBoardIndexes.empty()) {
        return step.centralBoardIndexes.front();
    }
    const auto& state = rules.GetReadonlySnapshot();
    const AI::AIHelper helper(rules);
    // Holds the second picks when a first tile is already taken, otherwise the possible first
    // picks.
    const auto closing = state.IsPossible(CauseId::PairPickClosure) ? helper.GetPossiblePairPicks(state)
                                                                    : helper.GetPossibleFirstPicks(state);
    for (const auto& cell : closing) {
        // Any second pick on offer closes the pair, so the first one will do.
        if (state.IsPossible(CauseId::PairPickClosure)) {
            return cell.Index();
        }
        // A first pick whose twin is free, so the pair can close with tiles.
        auto sandbox = rules.CopyRulebook();
        auto first = Rules::GeneralCause::WithIndexes(state.ActivePlayer(), CauseId::FirstTilePick, {},
                                                      {cell.Index()});
        sandbox->CauseManager().CauseValidator(first);
        if (!AI::AIHelper(*sandbox).GetPossiblePairPicks(sandbox->GetReadonlySnapshot()).empty()) {
            return cell.Index();
        }
    }
    // When no first pick leaves a second one free, the first candidate is taken anyway. With no
    // candidates there is no pick, and the test goes on to look for another kind of move.
    return closing.empty() ? std::nullopt : std::optional(closing.front().Index());
}

// A tile the rules would let the player take now but the step does not open, for a stray tap.
std::optional<CellIndex> StrayTile(const Tutorial::TutorialStep& step, const Rules::TavRules& rules) {
    const auto& state = rules.GetReadonlySnapshot();
    const AI::AIHelper helper(rules);
    // Only tiles the rules accept are useful here: a tile they refuse would send nothing whatever
    // the step says.
    const auto takeable = state.IsPossible(CauseId::PairPickClosure) ? helper.GetPossiblePairPicks(state)
                                                                     : helper.GetPossibleFirstPicks(state);
    const auto& listed = step.centralBoardIndexes;
    for (const auto& cell : takeable) {
        // A step that lists no place opens them all, so it has no stray tile and the result is
        // empty.
        if (!listed.empty() && std::find(listed.begin(), listed.end(), cell.Index()) == listed.end()) {
            return cell.Index();
        }
    }
    return std::nullopt;
}

// One way to play a lesson. `name` labels the screenshots and, with its dashes replaced, the test
// itself, so it has to be unique.
struct Run {
    Tutorials lesson;
    QSize window;
    Services::Language language;
    const char* name;
};

class TutorialLessonsTest : public ::testing::TestWithParam<Run> {};

// The learner plays each lesson by taps, as the steps ask, until the scene moves on; before each
// asked move a tap somewhere the step does not open must send nothing.
TEST_P(TutorialLessonsTest, TheLessonPlaysToItsEndByTapsAndStrayTapsDoNothing) {
    const auto run = GetParam();
    LessonOnScreen screen(run.lesson, run.window, run.language);
    auto& app = *screen.app;
    ASSERT_TRUE(app.StepUntil([&] { return screen.Settled(); }, 30, "the lesson's match on screen"));
    // Steps already photographed. The loop can come back to the same step when it needs several
    // moves, and each picture is wanted once.
    std::set<std::string> pictured;
    // Moves made by tapping the ring the lesson draws, where a newcomer's finger goes.
    int ringTaps = 0;
    // Becomes null when the scene is replaced and the driver destroyed, which a plain pointer
    // would not show. Every later use in the loop checks it first.
    const QPointer<TutorialManager> lesson(screen.Driver());
    ASSERT_FALSE(lesson.isNull());
    // The limit ends the loop when a lesson goes round in circles; the check after the loop then
    // reports it.
    for (int move = 0; move < 150; ++move) {
        ASSERT_TRUE(app.StepUntil([&] { return !lesson || lesson->IsLessonOver() || screen.Settled(); }, 120,
                                  "the screen to settle"));
        // The lesson may end during this pause, so it is checked again before the driver is used.
        app.Step(0.6);
        if (!lesson || lesson->IsLessonOver()) {
            break;
        }
        auto* driver = lesson.data();
        // A copy, so that `moved` below can compare the live position with the one this round
        // began at.
        const auto status = driver->Status();
        const auto* step = driver->GetCurrentStep();
        ASSERT_NE(step, nullptr);
        if (pictured.insert(Where(status)).second) {
            app.Screenshot(QString::fromStdString(run.name + std::string("-") +
                                                  std::to_string(status.currentChapter) + "-" +
                                                  std::to_string(status.currentStep)));
        }
        // True as soon as the lesson leaves this step, including when it ends or its scene is
        // gone. The null check comes first because completing a step can destroy the driver.
        const auto moved = [&] {
            return !lesson || lesson->IsLessonOver() || Where(lesson->Status()) != Where(status);
        };
        // The step's arrows point at its tile or place, also after earlier targets were taken.
        for (const auto& name : step->arrowArcId) {
            auto* arrow = driver->Arrow(name);
            ASSERT_NE(arrow, nullptr) << name.toStdString() << " at " << Where(status);
            // Only the two tile arrows have to be visible. Others may rightly be hidden, such as
            // the one on the dragon token after it was taken.
            if (name == QLatin1String("castleTile") || name == QLatin1String("boardTile")) {
                EXPECT_TRUE(arrow->isVisible()) << name.toStdString() << " at " << Where(status);
            }
            // Nor does an arrow stand over the words that explain it (the score's did, in
            // portrait); on a card's step the card covers the panel anyway.
            auto* words = driver->Panel();
            if (arrow->isVisible() && words && words->isVisible() &&
                step->type != Tutorial::TutorialStepType::Popup) {
                const auto shownRect = [](QQuickItem* item) {
                    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                };
                EXPECT_FALSE(shownRect(arrow).intersects(shownRect(words)))
                    << name.toStdString() << " covers the panel at " << Where(status);
            }
        }
        const auto& now = screen.Controller()->Rulebook()->GetReadonlySnapshot();
        const bool learnersMove = screen.Director()->IsHumanSeat(now.ActivePlayer()) && !now.IsOver();
        // Tells whether the step lists an arrow of that name, shown or not.
        const auto names = [&](const char* name) {
            return std::find(step->arrowArcId.begin(), step->arrowArcId.end(), QLatin1String(name)) !=
                   step->arrowArcId.end();
        };
        // Once the token is taken the arrow leaves it, for End turn when that is what is left.
        if (names("summon") && learnersMove && !now.IsPossible(CauseId::SummonTheDragon)) {
            EXPECT_FALSE(driver->Arrow(QStringLiteral("summon"))->isVisible()) << Where(status);
            if (pictured.insert(Where(status) + " taken").second) {
                app.Screenshot(QString::fromStdString(run.name + std::string("-") +
                                                      std::to_string(status.currentChapter) + "-" +
                                                      std::to_string(status.currentStep) + "-taken"));
            }
            if (step->HasInteractionAvailable(Filters::TURNPASS) && now.IsPossible(CauseId::TurnPassed)) {
                EXPECT_TRUE(driver->Arrow(QStringLiteral("pass"))->isVisible()) << Where(status);
            }
        }
        // The Devotion point the last lesson speaks of is where its arrow points: on the dragon's
        // counter beside the score (the score itself leaves the dragon's points out), showing one.
        if (status.currentTutorial == Tutorials::Dragon && status.currentChapter == 0 &&
            status.currentStep == 4) {
            // The step is found by its position, so adding or removing a step before it in the
            // Dragon lesson means changing the numbers in the condition above.
            auto* panel = screen.Director()->Views()->Boards().Panel(0);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->ShownDragonScore(), 1) << "the dragon's counter shows the point";
            const auto drawn = [](QQuickItem* item) {
                return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            };
            // How far a point is from a drawn rectangle; 0 inside it.
            const auto gap = [](QPointF point, const QRectF& rect) {
                // On each axis one difference at most is positive. For a rectangle from 10 to 20
                // across and 0 to 10 down, the point (5, 3) gives dx = 5 and dy = 0, so the gap is
                // 5.
                const qreal dx = std::max({0.0, rect.left() - point.x(), point.x() - rect.right()});
                const qreal dy = std::max({0.0, rect.top() - point.y(), point.y() - rect.bottom()});
                return std::hypot(dx, dy);
            };
            const QRectF counter = drawn(panel->DragonCounter());
            const QRectF score = drawn(panel->ScoreDigits());
            bool pointsAtCounter = false;
            for (const auto& name : step->arrowArcId) {
                if (auto* arrow = driver->Arrow(name); arrow && arrow->isVisible()) {
                    // The arrow's tip, where it is drawn pointing.
                    const QPointF tip = screen.Root()->mapToScene(
                        QPointF(arrow->property("tipX").toReal(), arrow->property("tipY").toReal()));
                    // The tip is given in the coordinates of the scene's root, so it is mapped
                    // from there and not from the arrow. It need not touch the counter, only be
                    // nearer to it than to the score.
                    pointsAtCounter = pointsAtCounter || gap(tip, counter) < gap(tip, score);
                }
            }
            EXPECT_TRUE(pointsAtCounter) << "the arrow points at the score, which leaves the point out";
        }
        // In portrait the dots mark whose turn it is: a board on screen is that seat's, unless the
        // step points at the learner's own.
        if (auto* strip = ShownOrNull(screen.Root(), "boardStrip");
            strip && screen.Director()->Views()->Boards().IsBoardShown() && learnersMove &&
            !names("boardTile") && !names("score") && !names("dragonScore")) {
            // The strip's pages are numbered like the seats. The property is a real number, hence
            // the rounding before the comparison.
            EXPECT_EQ(qRound(strip->property("page").toReal()), now.ActivePlayer())
                << "the board shown is not the one the dots mark at " << Where(status);
        }
        // Over the match's summary the panel leaves its score rows readable.
        if (now.IsOver()) {
            const auto onScreen = [](QQuickItem* item) {
                return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            };
            // Rows that are not on screen are skipped, so a match with fewer seats needs no case
            // of its own.
            for (const char* row : {"row0", "row1", "row2", "row3"}) {
                if (auto* shownRow = ShownOrNull(screen.Root(), row)) {
                    EXPECT_FALSE(onScreen(shownRow).intersects(onScreen(driver->Panel())))
                        << "the panel covers " << row << " of the summary at " << Where(status);
                }
            }
            // In landscape it covers the summary's title whole.
            if (auto* summary = ShownOrNull(screen.Root(), "gameOverSummary");
                summary && run.window.width() > run.window.height()) {
                const QQuickItem* panel = driver->Panel();
                // The panel's lower edge is mapped into the summary, because `titleBottom` is
                // measured there. The title is covered whole when that edge lies at or below it.
                EXPECT_GE(panel->mapToItem(summary, QPointF(0, panel->height())).y(),
                          summary->property("titleBottom").toReal())
                    << "the summary's title shows under the panel at " << Where(status);
            }
        }
        auto* next =
            qobject_cast<QQuickItem*>(Platform::FindObject(driver->Panel(), QStringLiteral("tutorialNext")));
        ASSERT_NE(next, nullptr);
        // Checks both directions: Next must show on a Forward step, and must be hidden on the
        // others, where the learner has to act.
        EXPECT_EQ(next->isVisible(), step->type == Tutorial::TutorialStepType::Forward) << Where(status);
        // The spirit's button does nothing on a step about something else, and stays usable later.
        if (auto* spirit = ShownOrNull(screen.Root(), "spiritPopupButton");
            spirit && !step->HasInteractionAvailable(Filters::SPIRITPOPUP) &&
            !screen.Director()->Input().UsedSpirit()) {
            // Skipped once the spirit has been used, since the flag checked after the tap would
            // then be true already and say nothing about this tap.
            app.Tap(spirit);
            app.Step(0.5);
            EXPECT_FALSE(screen.Director()->Input().UsedSpirit())
                << "the spirit was called at " << Where(status);
            EXPECT_FALSE(moved()) << "the spirit's button moved the lesson on at " << Where(status);
        }
        // The dragon token likewise sends nothing on a step that does not offer it.
        if (auto* summon = ShownOrNull(screen.Root(), "summonButton");
            summon && !step->HasInteractionAvailable(Filters::SUMMONDRAGON)) {
            const auto before = screen.SentCauses();
            // The lesson must stay on its step as well as send nothing, so both are checked after
            // the pause.
            TapTwice(app, summon);
            app.Step(0.5);
            EXPECT_EQ(screen.SentCauses(), before) << "a token was taken at " << Where(status);
            EXPECT_FALSE(moved()) << "the token moved the lesson on at " << Where(status);
        }
        // These steps ask for no move on the board, so the rest of the round is skipped.
        if (step->type == Tutorial::TutorialStepType::Forward) {
            app.Tap(next);
            ASSERT_TRUE(app.StepUntil(moved, 2, "Next to move on"));
            continue;
        }
        const auto* rules = screen.Controller()->Rulebook();
        const auto& live = rules->GetReadonlySnapshot();
        auto& views = *screen.Director()->Views();
        // Taken before the stray taps and used again further down to see the real move go out.
        // That works because the stray taps must leave the count unchanged.
        const auto sent = screen.SentCauses();
        if (const auto stray = StrayTile(*step, *rules);
            stray && screen.Director()->IsHumanSeat(live.ActivePlayer())) {
            // Tried only on the learner's turn; during another seat's turn the input would ignore
            // the tap for a different reason than the step.
            TapTwice(app, views.Castle().TileAt(*stray)->Item());
            app.Step(0.5);
            EXPECT_EQ(screen.SentCauses(), sent)
                << "a tile the step does not open was taken at " << Where(status);
            app.Step(0.5);
        }
        // The consequence that the move makes, when it alone completes the step.
        std::optional<Rules::ConsequenceId> ends;
        // Read after the stray taps and before the real one, so these describe the position in
        // which the move is chosen.
        const bool placing = live.PlacementPending();
        const bool picking =
            live.IsPossible(CauseId::FirstTilePick) || live.IsPossible(CauseId::PairPickClosure);
        // With no consequences listed, the step ends through a widget being used, such as the
        // spirit's pop-up being opened.
        const bool waitsForWidget = step->progressConditions.empty();
        const bool watching = step->interactionFilters == Filters::NONE || live.IsOver();
        // The order of the branches decides the move: the first one that suits both the step's
        // filters and what the rules allow now is taken. Widget steps come first, and ending the
        // turn comes last, so that a turn is not passed while the step still offers another move.
        if (watching) {
            // The opponent's turn, or the match's end on screen: nothing to do but watch.
        } else if (waitsForWidget && step->HasInteractionAvailable(Filters::SPIRITPOPUP)) {
            TapAsked(app, *driver, "spirit", Shown(screen.Root(), "spiritPopupButton"), 1, ringTaps);
        } else if (waitsForWidget && step->HasInteractionAvailable(Filters::SPIRITSACRIFICE)) {
            TapAsked(app, *driver, "spiritCall", Shown(screen.Root(), "spiritCallButton"), 1, ringTaps);
        } else if (step->HasInteractionAvailable(Filters::SPIRITSACRIFICE) &&
                   live.IsPossible(CauseId::ActivateSpirit)) {
            // The two taps are made here and not through TapAsked, because the choice has to be
            // checked between them.
            auto* shrine = Shown(screen.Root(), "shrinePaymentButton");
            ASSERT_NE(shrine, nullptr);
            app.Tap(shrine);
            app.Step(0.4);
            EXPECT_TRUE(shrine->parentItem()->property("selected").toBool())
                << "the first tap shows the shrine chosen at " << Where(status);
            app.Tap(shrine);
        } else if (step->HasInteractionAvailable(Filters::CENTRALBOARD) &&
                   live.IsPossible(CauseId::SpiritEffect)) {
            // The target of a spirit's effect must be named by the step: PickFor knows only first
            // and second picks and could not choose one.
            ASSERT_FALSE(step->centralBoardIndexes.empty()) << Where(status);
            auto* tile = views.Castle().TileAt(step->centralBoardIndexes.front());
            ASSERT_NE(tile, nullptr) << Where(status);
            TapAsked(app, *driver, "castleTile", tile->Item(), 2, ringTaps);
        } else if (step->HasInteractionAvailable(Filters::SUMMONDRAGON) &&
                   live.IsPossible(CauseId::SummonTheDragon) && ShownOrNull(screen.Root(), "summonButton")) {
            TapAsked(app, *driver, "summon", Shown(screen.Root(), "summonButton"), 2, ringTaps);
            // Taking the token yields this consequence, which decides below whether the step must
            // end with this one move.
            ends = Rules::ConsequenceId::CentralBoardCountdownPicked;
        } else if (step->HasInteractionAvailable(Filters::PERSONALBOARD) && placing) {
            // The places appear on the board only after the pending placement has been drawn, so
            // they are waited for.
            ASSERT_TRUE(
                app.StepUntil([&] { return !views.Boards().Ghosts().empty(); }, 5, "places to put tiles on"));
            BoardView::TavTileGraphic* ghost = nullptr;
            for (const auto& view : views.Boards().Ghosts()) {
                // Handles that no longer point at a place are passed over. If the step names a
                // place, only that one will do; otherwise the first one found is used.
                if (auto* g = view.Get();
                    g && (step->playerBoardIndexes.empty() || g->index == step->playerBoardIndexes[0])) {
                    ghost = g;
                    break;
                }
            }
            ASSERT_NE(ghost, nullptr) << Where(status);
            TapAsked(app, *driver, "boardTile", ghost->Item(), 2, ringTaps);
        } else if (const auto cell = step->HasInteractionAvailable(Filters::CENTRALBOARD) && picking
                                         ? PickFor(*step, *rules)
                                         : std::nullopt) {
            // Reached only when PickFor found a cell. Without one, control falls through to the
            // discard, shrine and end-of-turn branches below.
            auto* tile = views.Castle().TileAt(*cell);
            ASSERT_NE(tile, nullptr) << Where(status);
            // The ring marks the step's own tile; a pick the step leaves open goes to the tile.
            const bool marked =
                !step->centralBoardIndexes.empty() && *cell == step->centralBoardIndexes.front();
            TapAsked(app, *driver, marked ? "castleTile" : "", tile->Item(), 2, ringTaps);
        } else if (step->HasInteractionAvailable(Filters::DISCARDPICK) &&
                   live.IsPossible(CauseId::DiscardPickClosure)) {
            // Both slots have a child called `slotButton`, so it is searched for inside the
            // discard's own background and not in the whole scene.
            TapAsked(app, *driver, "discardSlot",
                     Platform::FindItem(Platform::FindItem(screen.Root(), QStringLiteral("discardBg")),
                                        QStringLiteral("slotButton")),
                     2, ringTaps);
        } else if (step->HasInteractionAvailable(Filters::SHRINEPICK) &&
                   live.IsPossible(CauseId::ShrinePickClosure)) {
            TapAsked(app, *driver, "shrineSlot",
                     Platform::FindItem(Platform::FindItem(screen.Root(), QStringLiteral("shrineBg")),
                                        QStringLiteral("slotButton")),
                     2, ringTaps);
        } else if (step->HasInteractionAvailable(Filters::TURNPASS) && live.IsPossible(CauseId::TurnPassed)) {
            TapAsked(app, *driver, "pass", Shown(screen.Root(), "passButton"), 1, ringTaps);
            ends = Rules::ConsequenceId::TurnPassed;
        } else {
            std::string causes;
            // Lists every cause sent so far, so that the failure message shows how the match came
            // to this position.
            for (const auto& cause : screen.data->saveList) {
                causes += cause.ToString() + "\n";
            }
            FAIL() << "no move for the step at " << Where(status) << " with "
                   << live.GetPossibleCausesAsString() << " after\n"
                   << causes;
        }
        // Watching and using a widget are judged by the step moving on, not by a sent cause. The
        // long limit leaves room for other seats to play their turns.
        if (watching || waitsForWidget) {
            ASSERT_TRUE(app.StepUntil(moved, 120, "the step to move on")) << Where(status);
        } else {
            // First the tap itself must have an effect, within a short limit; only then does it
            // make sense to wait for the step.
            ASSERT_TRUE(app.StepUntil([&] { return screen.SentCauses() > sent; }, 3, "the move to be sent"))
                << Where(status) << " with " << live.GetPossibleCausesAsString();
            // A step that names its place moves on with that move; an open one may want more.
            const auto& conditions = step->progressConditions;
            // A step is open when it names no place and this move is not known to end it. Passing
            // on a step that lists TurnPassed is therefore not open and must move on, while a free
            // castle pick is open, as `ends` is empty then.
            const bool open =
                step->centralBoardIndexes.empty() && step->playerBoardIndexes.empty() &&
                !(ends && std::find(conditions.begin(), conditions.end(), *ends) != conditions.end());
            if (!open) {
                ASSERT_TRUE(app.StepUntil(moved, 30, "the step to move on")) << Where(status);
            } else {
                // Not moving on is no failure here. After at most 240 frames the loop goes round
                // again and makes the next move the same step asks for.
                for (int frame = 0; frame < 240 && !moved(); ++frame) {
                    app.StepFrames(1);
                }
            }
        }
    }
    // Fails when the loop used up its 150 moves with the lesson still running.
    ASSERT_TRUE(!lesson || lesson->IsLessonOver()) << "the lesson did not end";
    // Guards against arrows that never show: every move would then fall back to tapping the item
    // itself and the lesson would still play through.
    EXPECT_GT(ringTaps, 0) << "no move was made through the ring the lesson shows";
    const int next = static_cast<int>(run.lesson) + 1;
    if (next < Tutorial::kLessonCount) {
        // The scene comes back with the next lesson, at its first step.
        ASSERT_TRUE(app.StepUntil(
            [&] {
                auto* driver = screen.Driver();
                auto* shown =
                    driver ? Platform::FindItem(driver->Panel(), QStringLiteral("tutorialNext")) : nullptr;
                // The old driver may still be found for a moment, so it is ruled out by comparing
                // pointers. Waiting for a visible Next button also means that the following lesson
                // has to open with a Forward step.
                return driver && driver != lesson &&
                       driver->Status().currentTutorial == static_cast<Tutorials>(next) && shown &&
                       shown->isVisible();
            },
            10, "the next lesson's first step"));
        EXPECT_TRUE(screen.data->isTutorialMode);
        EXPECT_EQ(screen.graduations, 0);
        EXPECT_EQ(screen.Driver()->Status().currentChapter, 0);
        EXPECT_EQ(screen.Driver()->Status().currentStep, 0);
    } else {
        // After the last lesson no scene with a driver comes back, so the hook to the menus is
        // what is waited for.
        ASSERT_TRUE(app.StepUntil([&] { return screen.menus == 1; }, 5, "the way back to the menus"));
        EXPECT_FALSE(screen.data->isTutorialMode);
        EXPECT_EQ(screen.graduations, 1) << "finishing the last lesson graduates the player once";
    }
    // Checked for both outcomes: each lesson is stored as done when it ends, not only the last
    // one.
    EXPECT_TRUE(Tutorial::TutorialProgress::IsDone(app.Runtime().GetPreferences(), run.lesson));
}

using Services::Language;
constexpr QSize kPortrait{1080, 1920};
constexpr QSize kLandscape{1920, 1080};
constexpr QSize kPhone{390, 844};
constexpr QSize kTablet{1024, 768};
constexpr QSize kPhoneLandscape{844, 390};

// Every lesson runs in four windows, two upright and two wide, and in both languages; End also
// runs on a phone held sideways, where height is shortest. A new lesson needs its own rows here,
// as nothing adds them by itself.
INSTANTIATE_TEST_SUITE_P(
    Lessons, TutorialLessonsTest,
    ::testing::Values(Run{Tutorials::Intro, kPortrait, Language::English, "intro-en-portrait"},
                      Run{Tutorials::Intro, kTablet, Language::German, "intro-de-landscape"},
                      Run{Tutorials::Consolid, kLandscape, Language::English, "consolid-en-landscape"},
                      Run{Tutorials::Consolid, kPhone, Language::German, "consolid-de-portrait"},
                      Run{Tutorials::Spirits, kPhone, Language::English, "spirits-en-portrait"},
                      Run{Tutorials::Spirits, kTablet, Language::German, "spirits-de-landscape"},
                      Run{Tutorials::Dragon, kLandscape, Language::German, "dragon-de-landscape"},
                      Run{Tutorials::Dragon, kPortrait, Language::English, "dragon-en-portrait"},
                      Run{Tutorials::Intro, kLandscape, Language::English, "intro-en-landscape"},
                      Run{Tutorials::Intro, kPhone, Language::German, "intro-de-portrait"},
                      Run{Tutorials::Consolid, kPortrait, Language::English, "consolid-en-portrait"},
                      Run{Tutorials::Consolid, kTablet, Language::German, "consolid-de-landscape"},
                      Run{Tutorials::Spirits, kLandscape, Language::English, "spirits-en-landscape"},
                      Run{Tutorials::Spirits, kPortrait, Language::German, "spirits-de-portrait"},
                      Run{Tutorials::Dragon, kTablet, Language::English, "dragon-en-landscape"},
                      Run{Tutorials::Dragon, kPhone, Language::German, "dragon-de-portrait"},
                      Run{Tutorials::End, kPortrait, Language::German, "end-de-portrait"},
                      Run{Tutorials::End, kLandscape, Language::English, "end-en-landscape"},
                      Run{Tutorials::End, kPhone, Language::English, "end-en-portrait"},
                      Run{Tutorials::End, kTablet, Language::German, "end-de-landscape"},
                      Run{Tutorials::End, kPhoneLandscape, Language::English, "end-en-phone-landscape"}),
    [](const ::testing::TestParamInfo<Run>& param) {
        std::string name = param.param.name;
        // GoogleTest accepts only letters, digits and underscores in these names, so
        // "intro-en-portrait" becomes "intro_en_portrait".
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

}  // namespace
}  // namespace Tav::Testing
