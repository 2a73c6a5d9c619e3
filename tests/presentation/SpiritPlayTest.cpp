#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <optional>
#include <thread>
#include <type_traits>
#include <variant>

#include "ControlledMatch.h"
#include "MatchSceneFixture.h"
#include "SpiritTargets.h"
#include "ai/AIHelper.h"
#include "ai/AIManager.h"
#include "boardview/spirits/SpiritRules.h"
#include "match/AIPlanner.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Preferences.h"
#include "platform/TapArea.h"
#include "presentation/director/TavGraphicManager.h"
#include "rules/MatchText.h"

namespace Tav::Testing {
namespace {

using Rules::CauseId;
using Rules::CellIndex;
using Rules::GeneralCause;
using Rules::SpiritType;
using Rules::TavMatchState;
using Rules::TavRules;

constexpr int kPerson = 0;

bool Accepted(const TavRules& rules, GeneralCause cause) {
    auto sandbox = rules.CopyRulebook();
    return !Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(cause));
}

enum class Payment { Tile, Shrine };

// The own face-up tile that would pay for the spirit, when there is one.
std::optional<CellIndex> PayingTile(const TavRules& rules) {
    const auto& state = rules.GetReadonlySnapshot();
    for (const auto& place : AI::AIHelper::GetPossibleSpiritDiscardIndices(state, kPerson)) {
        if (Accepted(rules, GeneralCause::WithIndexes(kPerson, CauseId::ActivateSpirit, {1}, {place}))) {
            return place;
        }
    }
    return std::nullopt;
}

bool CanPay(const TavRules& rules, Payment payment) {
    const auto& state = rules.GetReadonlySnapshot();
    if (state.ActivePlayer() != kPerson || !state.IsPossible(CauseId::ActivateSpirit)) {
        return false;
    }
    return payment == Payment::Tile
               ? PayingTile(rules).has_value()
               : Accepted(rules, GeneralCause::Plain(kPerson, CauseId::ActivateSpirit, {0}));
}

// A deal and the causes that lead from it to a state worth showing.
struct Found {
    Rules::TavRulesConfig config;
    std::vector<GeneralCause> causes;
};

// Computer play from a few deals of `config` until `holds` before a cause, or until a computer
// seat's planned turn calls the spirit (`computerCalls`), in which case the causes stop before
// that turn. The person (seat 0) never calls the spirit: a plan that would is cut short there.
std::optional<Found> Seek(Rules::TavRulesConfig config, const std::function<bool(const TavRules&)>& holds,
                          bool computerCalls = false,
                          Rules::PlayerType computer = Rules::PlayerType::AI_EASY) {
    for (int deal = 0; deal < 10; ++deal) {
        config.randomSeed += 1;
        TavRules rules(config);
        (void)rules.Prepare();
        AI::AIManager computers;
        const std::vector<Rules::PlayerType> kinds{Rules::PlayerType::AI_EASY, computer};
        Found found{config, {}};
        for (int turn = 0; turn < 200 && !rules.GetReadonlySnapshot().IsOver(); ++turn) {
            computers.Init(rules, kinds, AI::AIConfig::Default());
            const int seat = rules.GetReadonlySnapshot().ActivePlayer();
            auto job = computers.BeginTurn(seat);
            job->Run();
            auto plan = job->TakeResult();
            if (computerCalls && seat != kPerson &&
                std::any_of(plan.begin(), plan.end(), [](const GeneralCause& cause) {
                    return cause.causeId == CauseId::ActivateSpirit;
                })) {
                return found;
            }
            bool moved = false;
            for (auto& cause : plan) {
                if (holds && holds(rules)) {
                    return found;
                }
                if ((seat == kPerson && cause.causeId == CauseId::ActivateSpirit) ||
                    !Accepted(rules, cause)) {
                    break;
                }
                (void)rules.CauseManager().CauseValidator(cause);
                found.causes.push_back(cause);
                moved = true;
            }
            if (holds && holds(rules)) {
                return found;
            }
            if (!moved || rules.GetReadonlySnapshot().ActivePlayer() == seat) {
                // The plan was cut short: the turn ends by a pass when it may, else this deal is given up.
                auto pass = GeneralCause::Plain(seat, CauseId::TurnPassed, {0});
                if (!Accepted(rules, pass)) {
                    break;
                }
                (void)rules.CauseManager().CauseValidator(pass);
                found.causes.push_back(pass);
            }
        }
    }
    return std::nullopt;
}

// A person (seat 0) against a computer, in a match with a spirit, opened from a saved cause list.
struct SpiritMatch : ScreenMatch {
    SpiritMatch(const Rules::TavRulesConfig& config, const std::vector<GeneralCause>& causes, QSize window,
                Rules::PlayerType computer = Rules::PlayerType::AI_EASY) {
        auto game = SeatedGame(2, Rules::PlayerType::Human);
        game.config = config;
        game.playerInstanceList[1].playerType = computer;
        OpenAt(game, causes, window);
    }

    Presentation::SpiritSequences& Spirits() const { return *director->Spirits(); }

    // The person may tap: their turn, every consequence played.
    bool WaitForPerson(double deadline = 60) {
        return app->StepUntil(
            [this] {
                if (controller->IsThinking()) {
                    std::this_thread::sleep_for(kThinkingPause);
                }
                return Live().ActivePlayer() == kPerson && director->Input().IsArmed() &&
                       controller->PendingConsequences() == 0;
            },
            deadline, "the person's turn, armed");
    }

    void TapTwice(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        app->Tap(item);
        app->Step(0.4);
        app->Tap(item);
    }

    QQuickItem* Target(const GeneralCause& cause) {
        return SpiritTarget(*director->Views(), Live(), kPerson, cause);
    }

    // Every castle tile and every tile of the person's board on screen, against the rules.
    int Mismatches() const { return CastleMismatches() + BoardMismatches(kPerson); }
};

// Castle tiles drawn dimmed, or still asked to dim: none may stay so once the spirit is over.
int DimmedTiles(Presentation::MatchViews& views) {
    int dimmed = 0;
    for (int x = 0; x < views.Castle().SizeX(); ++x) {
        for (int y = 0; y < views.Castle().SizeY(); ++y) {
            for (int z = 0; z < 3; ++z) {
                auto* tile = views.Castle().TileAt({x, y, z});
                if (tile == nullptr) {
                    continue;
                }
                const bool asked = tile->GetAnimator() && tile->GetAnimator()->GetBool("spirit");
                dimmed += asked || tile->Item()->property("spiritDim").toDouble() < 0.99;
            }
        }
    }
    return dimmed;
}

// The castle's picked slots that disagree with the rules: a pick still open shows its tiles there,
// a pair on its way to the board leaves them empty.
int StalePickedSlots(Presentation::MatchViews& views, const TavMatchState& live) {
    const bool placing = live.PlacementPending();
    const int open = placing ? 0 : static_cast<int>(live.PickedList().size());
    int stale = 0;
    for (int s = 0; s < 2; ++s) {
        auto* slot = views.Castle().PickedSlot(s);
        stale += (slot && slot->IsActiveSelf()) != (s < open);
    }
    return stale;
}

// Where the panel stands after each step the rules report, by the step's parameter: at the words
// of the tap to make next. Beauty and Cunning go on to their crown once the set is made; Elegance
// to the pair once its first tile is taken; the Wind to the lift once a tile is turned or the turn
// skipped, then to setting the shrine down; Strength lifts (another lift keeps its first words),
// puts down and crowns; Change chooses, joins and crowns. The one-step spirits stay at 0.
struct PanelMove {
    SpiritType spirit;
    int parameter;
    int step;
};
constexpr PanelMove kPanelMoves[] = {
    {SpiritType::Beauty, 0, 1},   {SpiritType::Beauty, 1, 1},   {SpiritType::Elegance, 0, 1},
    {SpiritType::Elegance, 1, 1}, {SpiritType::Wind, 0, 1},     {SpiritType::Wind, 3, 1},
    {SpiritType::Wind, 1, 2},     {SpiritType::Wind, 2, 2},     {SpiritType::Strength, -2, 0},
    {SpiritType::Strength, 0, 1}, {SpiritType::Strength, 2, 1}, {SpiritType::Strength, 3, 2},
    {SpiritType::Change, 0, 1},   {SpiritType::Change, 1, 2},   {SpiritType::Change, 2, 2},
    {SpiritType::Cunning, 0, 1},  {SpiritType::Cunning, 1, 1},
};

// The step the panel should show now, from the rules' own answers: the match is dealt again and
// its causes replayed; from the latest call of the spirit, each step the rules report moves the
// panel by the table. A Wind that finds no tile to turn starts at its lift, and Strength's piece
// put down moves on to the crown only once nothing lifted is left to put down.
int StatedPanelStep(const SpiritMatch& match) {
    const auto& config = match.data->CurrentGame().config;
    const auto spirit = static_cast<SpiritType>(config.availableSpirit);
    TavRules replay(config);
    (void)replay.Prepare();
    int step = 0;
    for (auto cause : match.data->saveList) {
        const auto answers = replay.CauseManager().CauseValidator(cause);
        const auto& after = replay.GetReadonlySnapshot();
        for (const auto& answer : answers) {
            if (answer.consequenceId == Rules::ConsequenceId::SpiritActivated) {
                const auto* wind = std::get_if<Rules::SpiritOfWind>(&after.ActiveSpirit());
                step = wind != nullptr && wind->cantFlip ? 1 : 0;
            } else if (answer.consequenceId == Rules::ConsequenceId::SpiritStep) {
                const int parameter = answer.FirstParameter();
                if (spirit == SpiritType::Strength &&
                    parameter == Rules::SpiritOfStrength::PlacedConsequence) {
                    step = after.PickedList().empty() ? 2 : 1;
                    continue;
                }
                const auto* move = std::find_if(
                    std::begin(kPanelMoves), std::end(kPanelMoves),
                    [&](const PanelMove& m) { return m.spirit == spirit && m.parameter == parameter; });
                EXPECT_NE(move, std::end(kPanelMoves)) << "a step the table knows: " << parameter;
                step = move != std::end(kPanelMoves) ? move->step : step;
            }
        }
    }
    return step;
}

// Makes the running spirit's steps by taps until it has taken its effect: castle tiles, own board
// tiles, ghosts, side slots, or Done to end an optional part when `skip`; then checks that the
// screen has left the spirit and shows the rules' tiles.
void PlayStepsByTaps(SpiritMatch& match, bool skip, const QString& name) {
    auto& app = *match.app;
    auto& spirits = match.Spirits();
    const AI::AIHelper helper(*match.controller->Rulebook());
    for (int step = 0; step < 8 && BoardView::Spirits::IsUnderway(match.Live()); ++step) {
        ASSERT_TRUE(match.WaitForPerson(20));
        app.Step(1.2);
        EXPECT_TRUE(spirits.PanelInUse()->IsShown()) << "the panel shows the step";
        EXPECT_EQ(spirits.PanelInUse()->Step(), StatedPanelStep(match));
        app.Screenshot(QStringLiteral("%1-step%2").arg(name).arg(step));
        std::vector<GeneralCause> options;
        for (auto& cause : helper.GetSpiritStepCauses(match.Live(), kPerson)) {
            options.push_back(cause);
        }
        for (auto& cause : helper.GetSpiritEffectCauses(match.Live(), kPerson)) {
            options.push_back(cause);
        }
        // The places the power itself offers, as steps and as its effect.
        for (const auto id : {CauseId::SpiritStep, CauseId::SpiritEffect}) {
            for (const auto& place : BoardView::Spirits::CastlePlacesInPlay(match.Live())) {
                options.push_back(GeneralCause::WithIndexes(kPerson, id, {0}, {place}));
            }
        }
        // A pick the spirit began may also close as an ordinary one, by a side slot.
        for (const auto id : {CauseId::DiscardPickClosure, CauseId::ShrinePickClosure}) {
            if (match.Live().IsPossible(id)) {
                options.push_back(GeneralCause::Plain(kPerson, id, {0}));
            }
        }
        std::erase_if(options, [&](const GeneralCause& cause) {
            return !Accepted(*match.controller->Rulebook(), cause) ||
                   (!cause.cellIndexes.empty() && match.Target(cause) == nullptr);
        });
        ASSERT_FALSE(options.empty()) << "a step the person can tap";
        const auto isPlain = [](const GeneralCause& cause) {
            return cause.cellIndexes.empty() && cause.causeId != CauseId::DiscardPickClosure &&
                   cause.causeId != CauseId::ShrinePickClosure;
        };
        const auto plain = std::find_if(options.begin(), options.end(), isPlain);
        const auto placed = std::find_if(options.begin(), options.end(), std::not_fn(isPlain));
        const bool useDone = placed == options.end() || (skip && plain != options.end());
        const auto sent = match.data->saveList.size();
        if (useDone) {
            ASSERT_NE(plain, options.end());
            ASSERT_TRUE(match.director->Input().CanQuitConsolidation()) << "Done ends the optional part";
            app.Tap(app.Find("doneButton"));
        } else if (placed->cellIndexes.empty()) {
            auto* side = match.director->Views()->Additionals();
            ASSERT_NE(side, nullptr);
            auto* plaque = Platform::FindItem(
                side->Item(), placed->causeId == CauseId::ShrinePickClosure ? "shrineBg" : "discardBg");
            ASSERT_NE(plaque, nullptr);
            match.TapTwice(Platform::FindChild<Platform::TapArea>(plaque, "slotButton"));
        } else {
            match.TapTwice(match.Target(*placed));
        }
        // A step whose storyboard takes no time is played, and the input armed again, at once.
        ASSERT_GT(match.data->saveList.size(), sent) << "the step went to the rules";
        ASSERT_TRUE(app.StepUntil([&] { return match.controller->PendingConsequences() == 0; }, 20,
                                  "the step to play"));
    }
    EXPECT_TRUE(match.Live().Player(kPerson).ExaustedSpirit()) << name.toStdString() << " took its effect";
    ASSERT_TRUE(app.StepUntil([&] { return !spirits.IsSpiritMode(); }, 10, "the spirit's look to end"));
    ASSERT_TRUE(app.StepUntil(
        [&] {
            return match.controller->PendingConsequences() == 0 &&
                   (match.director->Input().IsArmed() || match.Live().ActivePlayer() != kPerson);
        },
        20, "the screen to settle"));
    // A destroyed castle tile plays its way out before its view goes.
    app.Step(2);
    EXPECT_FALSE(match.director->Input().Modes().spiritStep) << "the input left the spirit's steps";
    EXPECT_FALSE(spirits.Central()->IsShown());
    EXPECT_FALSE(spirits.Personal()->IsShown());
    EXPECT_EQ(DimmedTiles(*match.director->Views()), 0) << "no castle tile stays dimmed";
    EXPECT_EQ(match.Mismatches(), 0) << "the screen shows the rules' tiles";
    app.Screenshot(QStringLiteral("%1-after").arg(name));
}

struct Play {
    SpiritType spirit;
    Payment payment;
    bool cancelFirst;  // enter the payment, leave it, and call again
    bool skip;         // end the optional part from the Done button when offered
    QSize window;
    const char* name;
};

class SpiritPlayTest : public ::testing::TestWithParam<Play> {};

// How long the person's call, steps and the spirit's effect hold the match, in scaled seconds,
// where their storyboards fix it: a paying tile plays its way out (1.7 s) and a paying shrine is
// seen going (1 s), Faith's shrine comes a second later; Beauty's and Change's steps hold nothing
// (a shrine they place flies its points on its own), Cunning's and the Wind's a second, the Wind's
// lift a second more for the shrine to leave; Faith's crown a second; a spirit that ends the
// consolidation takes its waiting tiles away (1 s) and rests a second, one that works on the
// castle's pick holds nothing.
std::optional<double> StatedSpiritLength(SpiritType spirit, Payment payment,
                                         const Rules::GeneralConsequence& consequence) {
    const auto id = consequence.consequenceId;
    if (id == Rules::ConsequenceId::SpiritActivated) {
        return (payment == Payment::Tile ? 1.7 : 1.0) + (spirit == SpiritType::Faith ? 1.0 : 0.0);
    }
    if (id == Rules::ConsequenceId::SpiritStep) {
        switch (spirit) {
            case SpiritType::Beauty:
            case SpiritType::Change:
                return 0.0;
            case SpiritType::Cunning:
                return 1.0;
            case SpiritType::Wind:
                return consequence.FirstParameter() == Rules::SpiritOfWind::LiftedConsequence ? 2.0 : 1.0;
            default:
                return std::nullopt;
        }
    }
    if (id != Rules::ConsequenceId::SpiritEffect) {
        return std::nullopt;
    }
    switch (spirit) {
        case SpiritType::Faith:
            return 1.0;
        case SpiritType::Beauty:
        case SpiritType::Strength:
        case SpiritType::Change:
        case SpiritType::Cunning:
            return 2.0;
        case SpiritType::Elegance:
        case SpiritType::Wind:
            return 0.0;
        default:
            return std::nullopt;
    }
}

// The person calls the match's spirit from its button and card, pays with a tile or a shrine,
// makes its steps by taps on the castle, the board, the ghosts and Done, and the screen settles
// to the rules with no spirit look left behind.
TEST_P(SpiritPlayTest, EachSpiritIsPlayedByTaps) {
    const auto play = GetParam();
    auto config = Presentation::MatchPreview::DefaultConfig();
    config.availableSpirit = static_cast<std::int32_t>(play.spirit);
    const auto found = Seek(config, [&](const TavRules& rules) { return CanPay(rules, play.payment); });
    ASSERT_TRUE(found.has_value()) << "a turn in which the person can call " << play.name;
    SpiritMatch match(found->config, found->causes, play.window);
    auto& app = *match.app;
    ASSERT_TRUE(match.WaitForPerson());
    app.Step(1);
    ASSERT_TRUE(match.Live().IsPossible(CauseId::ActivateSpirit));
    auto& clock = app.Runtime().GetClock();
    double started = 0;
    int timed = 0;
    match.director->WatchConsequences([&](const Rules::GeneralConsequence& consequence, bool played) {
        if (!played) {
            started = clock.Time();
            return;
        }
        if (const auto stated = StatedSpiritLength(play.spirit, play.payment, consequence)) {
            const double frame = Platform::Clock::kFrameSeconds;
            const double length = clock.Time() - started;
            EXPECT_GE(length, *stated - frame) << consequence.ToString();
            EXPECT_LE(length, *stated + 4 * frame) << consequence.ToString();
            ++timed;
        }
    });
    auto& spirits = match.Spirits();
    ASSERT_NE(spirits.Popup(), nullptr);

    const auto call = [&] {
        app.Tap(app.Find("spiritPopupButton"));
        app.StepFrames(3);
        ASSERT_TRUE(spirits.Popup()->IsOpen()) << "the spirit button opens its card";
        EXPECT_TRUE(spirits.Popup()->IsActivableShown()) << "with the offer to call it";
        app.Step(0.5);
        app.Screenshot(QStringLiteral("%1-card").arg(play.name));
        app.Tap(static_cast<QQuickItem*>(spirits.Popup()->SummonButton()));
        app.Step(1);
        EXPECT_FALSE(spirits.Popup()->IsOpen());
        ASSERT_TRUE(spirits.PanelInUse()->IsShown()) << "the panel says how to pay";
        EXPECT_TRUE(match.director->Input().Modes().tileDiscarding);
    };
    call();
    app.Screenshot(QStringLiteral("%1-pay").arg(play.name));
    if (play.cancelFirst) {
        app.Tap(app.Find("cancelDiscardButton"));
        app.Step(1);
        EXPECT_FALSE(match.director->Input().Modes().tileDiscarding) << "the way back leaves the payment";
        EXPECT_FALSE(spirits.PanelInUse()->IsShown());
        EXPECT_TRUE(match.Live().IsPossible(CauseId::ActivateSpirit)) << "nothing was paid";
        call();
    }
    if (play.payment == Payment::Tile) {
        const auto tile = PayingTile(*match.controller->Rulebook());
        ASSERT_TRUE(tile.has_value());
        auto* view = match.director->Views()->Boards().TileAt(kPerson, *tile);
        ASSERT_NE(view, nullptr);
        match.TapTwice(view->Item());
    } else {
        match.TapTwice(spirits.PanelInUse()->ShrinePaymentButton());
    }
    ASSERT_TRUE(match.app->StepUntil(
        [&] {
            return match.Live().Player(kPerson).ExaustedSpirit() ||
                   BoardView::Spirits::IsUnderway(match.Live());
        },
        5, "the payment to be taken"));

    PlayStepsByTaps(match, play.skip, QString::fromLatin1(play.name));
    EXPECT_EQ(StalePickedSlots(*match.director->Views(), match.Live()), 0);
    EXPECT_GE(timed, 1) << "the call was timed";
    match.director->WatchConsequences({});
}

INSTANTIATE_TEST_SUITE_P(
    TenSpirits, SpiritPlayTest,
    ::testing::Values(Play{SpiritType::Beauty, Payment::Tile, false, true, {1080, 1920}, "beauty"},
                      Play{SpiritType::Elegance, Payment::Tile, true, false, {1920, 1080}, "elegance"},
                      Play{SpiritType::Wind, Payment::Tile, false, true, {390, 844}, "wind"},
                      Play{SpiritType::Deception, Payment::Shrine, false, false, {1024, 768}, "deception"},
                      Play{SpiritType::Strength, Payment::Tile, false, true, {1080, 1920}, "strength"},
                      Play{SpiritType::Change, Payment::Shrine, false, true, {720, 1280}, "change"},
                      Play{SpiritType::Faith, Payment::Tile, false, false, {1920, 1080}, "faith"},
                      Play{
                          SpiritType::Destruction, Payment::Shrine, true, false, {1080, 1920}, "destruction"},
                      Play{SpiritType::Deep, Payment::Tile, false, false, {720, 1280}, "deep"},
                      Play{SpiritType::Cunning, Payment::Tile, false, false, {1920, 1080}, "cunning"}),
    [](const ::testing::TestParamInfo<Play>& param) { return std::string(param.param.name); });

// A match saved mid-spirit opens where the spirit was: the input in its steps, the panel at its
// step and the step's ghosts rebuilt; the person then finishes the spirit by taps.
TEST(SpiritResumeTest, AMatchSavedMidSpiritOpensAtItsStepAndCanBeFinished) {
    struct Case {
        SpiritType spirit;
        int steps;  // made before the save
        const char* name;
    };
    for (const auto& c : {Case{SpiritType::Wind, 2, "wind"}, Case{SpiritType::Strength, 2, "strength"},
                          Case{SpiritType::Elegance, 1, "elegance"}}) {
        SCOPED_TRACE(c.name);
        auto config = Presentation::MatchPreview::DefaultConfig();
        config.availableSpirit = static_cast<std::int32_t>(c.spirit);
        auto found = Seek(config, [](const TavRules& rules) { return CanPay(rules, Payment::Tile); });
        ASSERT_TRUE(found.has_value());
        TavRules replay(found->config);
        (void)replay.Prepare();
        for (auto cause : found->causes) {
            (void)replay.CauseManager().CauseValidator(cause);
        }
        const auto apply = [&](GeneralCause cause) {
            ASSERT_TRUE(Accepted(replay, cause));
            found->causes.push_back(cause);
            (void)replay.CauseManager().CauseValidator(cause);
        };
        apply(GeneralCause::WithIndexes(kPerson, CauseId::ActivateSpirit, {1}, {*PayingTile(replay)}));
        const AI::AIHelper helper(replay);
        // Steps are made until the spirit's ghosts stand, or the count is reached.
        for (int step = 0; step < c.steps && BoardView::Spirits::GhostsFor(replay.GetReadonlySnapshot()) ==
                                                 BoardView::Spirits::Ghosts::None;
             ++step) {
            const auto options = helper.GetSpiritStepCauses(replay.GetReadonlySnapshot(), kPerson);
            const auto made = std::find_if(options.begin(), options.end(), [&](const GeneralCause& cause) {
                return !cause.cellIndexes.empty() && Accepted(replay, cause);
            });
            ASSERT_NE(made, options.end());
            apply(*made);
        }
        ASSERT_TRUE(BoardView::Spirits::IsUnderway(replay.GetReadonlySnapshot()));

        SpiritMatch match(found->config, found->causes, {1080, 1920});
        ASSERT_TRUE(match.WaitForPerson());
        match.app->Step(1);
        auto& spirits = match.Spirits();
        EXPECT_TRUE(match.director->Input().Modes().spiritStep) << "the input is in the spirit's steps";
        ASSERT_TRUE(spirits.PanelInUse()->IsShown());
        EXPECT_EQ(spirits.PanelInUse()->Step(), StatedPanelStep(match));
        EXPECT_TRUE(spirits.IsSpiritMode());
        std::vector<CellIndex> expected;
        switch (BoardView::Spirits::GhostsFor(match.Live())) {
            case BoardView::Spirits::Ghosts::WindShrines:
                expected = AI::AIHelper::GetWindShrinePlacements(match.Live(), kPerson);
                break;
            case BoardView::Spirits::Ghosts::Tiles:
                expected = AI::AIHelper::GetPossibleTilePlacements(match.Live(), kPerson);
                // The place the first tile came from is struck through instead.
                if (const auto* strength = std::get_if<Rules::SpiritOfStrength>(&match.Live().ActiveSpirit());
                    strength && !strength->graphicHelper.empty()) {
                    std::erase(expected, strength->graphicHelper.front());
                }
                break;
            default:
                break;
        }
        std::vector<CellIndex> shown;
        for (const auto& ghost : match.director->Views()->Boards().Ghosts()) {
            if (auto* view = ghost.Get(); view && view->Button()) {
                shown.push_back(view->index);
            }
        }
        for (const auto& cell : expected) {
            EXPECT_NE(std::find(shown.begin(), shown.end(), cell), shown.end()) << "a ghost on every place";
        }
        match.app->Screenshot(QStringLiteral("%1-resumed").arg(QString::fromLatin1(c.name)));
        PlayStepsByTaps(match, false, QStringLiteral("%1-resumed").arg(QString::fromLatin1(c.name)));
        EXPECT_EQ(StalePickedSlots(*match.director->Views(), match.Live()), 0);
    }
}

// Strength's tile taken off the board flies to its waiting slot, which shows it once it lands.
TEST(StrengthFlightTest, ATakenTileFliesToItsWaitingSlot) {
    auto config = Presentation::MatchPreview::DefaultConfig();
    config.availableSpirit = static_cast<std::int32_t>(SpiritType::Strength);
    auto found = Seek(config, [](const TavRules& rules) { return CanPay(rules, Payment::Tile); });
    ASSERT_TRUE(found.has_value());
    TavRules replay(found->config);
    (void)replay.Prepare();
    for (auto cause : found->causes) {
        (void)replay.CauseManager().CauseValidator(cause);
    }
    auto pay = GeneralCause::WithIndexes(kPerson, CauseId::ActivateSpirit, {1}, {*PayingTile(replay)});
    found->causes.push_back(pay);
    SpiritMatch match(found->config, found->causes, {1080, 1920});
    ASSERT_TRUE(match.WaitForPerson());
    match.app->Step(1);
    auto& boards = match.director->Views()->Boards();
    ASSERT_EQ(boards.ToPlace(0), nullptr) << "nothing waits before the first take";
    const AI::AIHelper helper(*match.controller->Rulebook());
    QQuickItem* tile = nullptr;
    for (const auto& cause : helper.GetSpiritStepCauses(match.Live(), kPerson)) {
        if (!cause.cellIndexes.empty() && Accepted(*match.controller->Rulebook(), cause)) {
            tile = match.Target(cause);
            break;
        }
    }
    ASSERT_NE(tile, nullptr);
    match.TapTwice(tile);
    auto* layer = boards.FlightLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(
        match.app->StepUntil([&] { return !layer->childItems().isEmpty(); }, 3, "the flight to start"));
    ASSERT_NE(boards.ToPlace(0), nullptr);
    EXPECT_EQ(boards.ToPlace(0)->Item()->opacity(), 0) << "the slot waits for the flying tile";
    match.app->Step(0.25);
    match.app->Screenshot(QStringLiteral("strength-flight"));
    ASSERT_TRUE(match.app->StepUntil([&] { return layer->childItems().isEmpty(); }, 3, "the flight to land"));
    ASSERT_NE(boards.ToPlace(0), nullptr);
    EXPECT_EQ(boards.ToPlace(0)->Item()->opacity(), 1) << "the tile stands in its slot once landed";
}

// A position found once by computer play and kept as its causes: the person's turn in a match of
// Elegance (seed 20261230, two seats, castle 12, hints on), after paying with a tile (the last cause
// but one) and one castle pick with the spirit (the last) that leaves no pair anywhere free.
constexpr const char* kEleganceWithoutAPair =
    "0,0,0,4,4,2/0,1,0,5,0,1/0,8,0,0,3,0/0,8,0,1,4,0/0,256,0/1,0,0,7,3,2/1,1,0,7,2,2/"
    "1,8,0,4,1,0/1,8,0,1,1,0/1,256,0/0,0,0,6,3,2/0,1,0,0,4,0/0,8,0,4,1,0/0,8,0,4,3,0/0,256,0/"
    "1,0,0,5,3,2/1,1,0,9,0,0/1,8,0,3,5,0/1,8,0,1,2,0/1,256,0/0,0,0,7,4,2/0,1,0,7,5,1/"
    "0,8,0,3,4,0/0,8,0,3,3,0/0,256,0/1,0,0,4,2,2/1,1,0,11,4,0/1,8,0,4,3,0/1,8,0,3,3,0/"
    "1,256,0/0,0,0,5,4,2/0,1,0,4,1,1/0,8,0,2,3,0/0,8,0,2,4,0/0,16,0,3,4,1/0,256,0/"
    "1,0,0,5,2,2/1,2,0/1,8,0,2,0,0/1,256,0/0,0,0,6,2,2/0,2,0/0,8,0,5,2,0/0,256,0/1,0,0,4,3,2/"
    "1,2,0/1,8,0,3,0,0/1,256,0/0,0,0,6,4,2/0,2,0/0,8,0,5,3,0/0,256,0/1,0,0,9,3,1/1,1,0,7,1,1/"
    "1,8,0,3,2,0/1,8,0,0,3,0/1,256,0/0,0,0,8,4,1/0,1,0,11,3,0/0,8,0,2,4,1/0,8,0,3,2,0/"
    "0,256,0/1,0,0,5,1,1/1,1,0,1,1,0/1,8,0,1,4,0/1,8,0,5,2,0/1,256,0/0,0,0,4,5,1/0,1,0,1,5,0/"
    "0,8,0,2,0,0/0,8,0,2,3,1/0,256,0/1,0,0,6,6,1/1,1,0,5,6,1/1,8,0,2,4,0/1,8,0,4,2,0/1,256,0/"
    "0,0,0,2,3,1/0,1,0,8,2,1/0,8,0,2,2,0/0,8,0,2,1,0/0,256,0/1,0,0,7,2,1/1,1,0,10,5,0/"
    "1,8,0,0,2,0/1,8,0,3,1,0/1,256,0/0,0,0,3,2,1/0,1,0,6,2,1/0,8,0,4,2,0/0,8,0,3,3,1/0,256,0/"
    "1,0,0,7,4,1/1,1,0,5,2,1/1,8,0,3,4,0/1,8,0,2,2,0/1,256,0/0,0,0,6,0,1/0,1,0,11,2,0/"
    "0,8,0,1,3,0/0,8,0,3,1,0/0,256,0/1,0,0,3,4,1/1,1,0,10,2,0/1,8,0,1,3,0/1,8,0,5,3,0/"
    "1,256,0/0,0,0,3,3,1/0,2,0/0,8,0,3,5,0/0,256,0/1,0,0,5,5,1/1,2,0/1,8,0,4,4,0/1,256,0/"
    "0,0,0,8,3,1/0,2,0/0,8,0,4,4,0/0,256,0/1,0,0,7,3,1/1,1,0,0,2,0/1,8,0,2,5,0/1,8,0,2,3,0/"
    "1,16,0,2,3,1/1,256,0/0,0,0,6,3,1/0,1,0,2,1,0/0,8,0,1,2,0/0,8,0,0,2,0/0,256,0/"
    "1,0,0,6,1,1/1,1,0,1,2,0/1,8,0,2,5,1/1,8,0,1,4,1/1,256,0/0,0,0,4,2,1/0,2,0/0,8,0,2,5,0/"
    "0,256,0/1,0,0,4,3,1/1,2,0/1,8,0,2,1,0/1,256,0/0,0,0,6,4,1/0,2,0/0,8,0,3,0,0/0,256,0/"
    "1,0,0,5,3,1/1,2,0/1,8,0,2,4,1/1,256,0/0,0,0,4,4,1/0,2,0/0,8,0,1,1,0/0,256,0/1,0,0,5,4,1/"
    "1,4,0/1,256,0/0,64,1,0,2,0/0,512,0,6,5,1/";

// Elegance's first pick that leaves no room for a pair ends its steps, and the castle is shut; the
// pick may still close on a side slot, and a tap on the slot sends the closure.
TEST(ElegancePickTest, AFirstPickWithNoPairClosesOnASideSlot) {
    const auto config = Rules::TavRulesConfig::Make(20261230, 2, 0, 1, 12, 0,
                                                    static_cast<std::int32_t>(SpiritType::Elegance));
    const auto closes = [](const TavMatchState& state) {
        return (state.IsPossible(CauseId::ShrinePickClosure) ||
                state.IsPossible(CauseId::DiscardPickClosure)) &&
               BoardView::Spirits::CastlePlacesInPlay(state).empty() &&
               !state.IsPossible(CauseId::SpiritStep);
    };
    const auto causes = Rules::MatchText::StringToCauses(kEleganceWithoutAPair);
    ASSERT_GE(causes.size(), 2u);
    EXPECT_EQ(causes[causes.size() - 2].causeId, CauseId::ActivateSpirit);
    EXPECT_EQ(causes.back().causeId, CauseId::SpiritStep);
    SpiritMatch match(config, causes, {1920, 1080});
    ASSERT_TRUE(match.WaitForPerson());
    match.app->Step(1);
    ASSERT_TRUE(closes(match.Live()));
    const auto& gate = match.director->Input().CurrentGate();
    const bool shrine = match.Live().IsPossible(CauseId::ShrinePickClosure);
    EXPECT_TRUE(shrine ? gate.shrinePick : gate.discardPick) << "the side slot is open";
    auto* side = match.director->Views()->Additionals();
    ASSERT_NE(side, nullptr);
    auto* plaque = Platform::FindItem(side->Item(), shrine ? "shrineBg" : "discardBg");
    ASSERT_NE(plaque, nullptr);
    match.app->Screenshot(QStringLiteral("elegance-no-pair"));
    match.TapTwice(Platform::FindChild<Platform::TapArea>(plaque, "slotButton"));
    EXPECT_FALSE(match.director->Input().IsArmed()) << "the closure went to the rules";
    ASSERT_TRUE(match.app->StepUntil([&] { return !closes(match.Live()); }, 5, "the pick to close"));
}

// Paying for a spirit with a pick still open takes the pair hints off the castle; once the spirit
// is over they come back on the tiles that close the pair.
TEST(SpiritHintsTest, PairHintsComeBackAfterASpiritCalledMidPick) {
    auto config = Presentation::MatchPreview::DefaultConfig();
    ASSERT_TRUE(config.IsHintActive());
    config.availableSpirit = static_cast<std::int32_t>(SpiritType::Wind);
    const auto found = Seek(config, [](const TavRules& rules) {
        const auto& state = rules.GetReadonlySnapshot();
        return state.PickedList().size() == 1 && state.IsPossible(CauseId::PairPickClosure) &&
               !AI::AIHelper(rules).GetPossiblePairPicks(state).empty() && CanPay(rules, Payment::Tile);
    });
    ASSERT_TRUE(found.has_value()) << "a pick left open in which the person can call the spirit";
    SpiritMatch match(found->config, found->causes, {1080, 1920});
    auto& app = *match.app;
    ASSERT_TRUE(match.WaitForPerson());
    app.Step(1);
    auto& spirits = match.Spirits();
    app.Tap(app.Find("spiritPopupButton"));
    app.StepFrames(3);
    ASSERT_TRUE(spirits.Popup()->IsOpen());
    app.Step(0.5);
    app.Tap(static_cast<QQuickItem*>(spirits.Popup()->SummonButton()));
    app.Step(1);
    const auto tile = PayingTile(*match.controller->Rulebook());
    ASSERT_TRUE(tile.has_value());
    match.TapTwice(match.director->Views()->Boards().TileAt(kPerson, *tile)->Item());
    ASSERT_TRUE(
        app.StepUntil([&] { return BoardView::Spirits::IsUnderway(match.Live()); }, 5, "the payment"));

    PlayStepsByTaps(match, true, QStringLiteral("wind-mid-pick"));
    ASSERT_TRUE(match.Live().IsPossible(CauseId::PairPickClosure)) << "the pick is still open";
    EXPECT_EQ(StalePickedSlots(*match.director->Views(), match.Live()), 0)
        << "the open pick stays on its slot";
    app.Step(1);
    EXPECT_FALSE(match.director->Views()->Boards().IsBoardShown())
        << "the castle shows, where the pair is closed";
    const AI::AIHelper helper(*match.controller->Rulebook());
    const auto pairs = helper.GetPossiblePairPicks(match.Live());
    ASSERT_FALSE(pairs.empty());
    for (const auto& cell : pairs) {
        auto* view = match.director->Views()->Castle().TileAt(cell.Index());
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsHinted()) << "a tile that closes the pair is hinted again";
    }
}

// The dragon's button opens the dragon's card with its own name and rules, in portrait and in
// landscape, with or without a spirit; one card stands at a time, and a match without a dragon
// has no dragon button.
TEST(DragonCardTest, TheDragonsButtonOpensItsCard) {
    struct Case {
        SpiritType spirit;
        Rules::DragonType dragon;
        QSize window;
        const char* name;
    };
    for (const auto& c : {Case{SpiritType::Wind, Rules::DragonType::Fortitude, {1080, 1920}, "fortitude"},
                          Case{SpiritType::None, Rules::DragonType::Knowledge, {1920, 1080}, "knowledge"},
                          Case{SpiritType::Beauty, Rules::DragonType::Humility, {390, 844}, "humility"},
                          Case{SpiritType::Faith, Rules::DragonType::None, {1920, 1080}, "none"}}) {
        SCOPED_TRACE(c.name);
        auto config = Presentation::MatchPreview::DefaultConfig();
        config.availableSpirit = static_cast<std::int32_t>(c.spirit);
        config.availableDragons = static_cast<std::int32_t>(c.dragon);
        SpiritMatch match(config, {}, c.window);
        ASSERT_TRUE(match.WaitForPerson());
        match.app->Step(1);
        auto& spirits = match.Spirits();
        auto* button = match.app->Find("dragonPopupButton");
        if (c.dragon == Rules::DragonType::None) {
            EXPECT_TRUE(button == nullptr || !button->isVisible());
            EXPECT_EQ(spirits.DragonPopup(), nullptr);
            continue;
        }
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        auto* card = spirits.DragonPopup();
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(card->IsOpen()) << "the card starts closed";
        match.app->Screenshot(QStringLiteral("dragon-table-%1").arg(QString::fromLatin1(c.name)));
        match.app->Tap(button);
        match.app->StepFrames(3);
        ASSERT_TRUE(card->IsOpen()) << "a tap on the dragon opens its card";
        const int index = Rules::SpiritEnumExt::GetDragonIndex(c.dragon);
        auto* title = Platform::FindItem(card->Item(), "title");
        auto* rules = Platform::FindItem(card->Item(), "description");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(rules, nullptr);
        EXPECT_EQ(card->Item()->property("titleKey").toString(), QStringLiteral("DRAGON_NAME_%1").arg(index));
        // Looked up, not the key: every dragon has its words.
        EXPECT_FALSE(title->property("text").toString().startsWith("DRAGON_"));
        EXPECT_FALSE(rules->property("text").toString().isEmpty());
        EXPECT_FALSE(rules->property("text").toString().startsWith("DRAGON_"));
        EXPECT_FALSE(Platform::FindItem(card->Item(), "activableObject")->isVisible()) << "no offer";
        EXPECT_FALSE(Platform::FindItem(card->Item(), "notActivableObject")->isVisible());
        match.app->Step(0.5);
        match.app->Screenshot(QStringLiteral("dragon-card-%1").arg(QString::fromLatin1(c.name)));
        if (spirits.HasSpirit()) {
            spirits.OpenPopup(false);
            match.app->StepFrames(3);
            EXPECT_FALSE(card->IsOpen()) << "the spirit's card takes the dragon's place";
            spirits.ClosePopup();
            match.app->Tap(button);
            match.app->StepFrames(3);
            ASSERT_TRUE(card->IsOpen());
        }
        const auto closes = card->CloseButtons();
        ASSERT_FALSE(closes.empty());
        match.app->Tap(static_cast<QQuickItem*>(closes.front()));
        match.app->StepFrames(3);
        EXPECT_FALSE(card->IsOpen()) << "its close button shuts it";
        EXPECT_TRUE(match.director->Input().IsArmed()) << "reading the card leaves the turn as it was";
    }
}

// A computer seat's spirit is shown to the person, also in a match opened while it runs: the
// panel says who called it, and nothing of it stays once it has taken its effect.
TEST(SpiritComputerTest, AComputerSeatsSpiritIsShownAndLeavesNothingBehind) {
    for (const auto spirit : {SpiritType::Destruction, SpiritType::Wind}) {
        auto config = Presentation::MatchPreview::DefaultConfig();
        config.availableSpirit = static_cast<std::int32_t>(spirit);
        auto found = Seek(config, {}, true, Rules::PlayerType::AI_HARD);
        ASSERT_TRUE(found.has_value()) << "a computer turn that calls the spirit";
        // The computer's turn up to its call: the match opens with its spirit underway.
        TavRules replay(found->config);
        (void)replay.Prepare();
        for (auto cause : found->causes) {
            (void)replay.CauseManager().CauseValidator(cause);
        }
        AI::AIManager computers;
        const std::vector<Rules::PlayerType> kinds{Rules::PlayerType::AI_EASY, Rules::PlayerType::AI_HARD};
        computers.Init(replay, kinds, AI::AIConfig::Default());
        auto job = computers.BeginTurn(replay.GetReadonlySnapshot().ActivePlayer());
        job->Run();
        for (auto cause : job->TakeResult()) {
            found->causes.push_back(cause);
            (void)replay.CauseManager().CauseValidator(cause);
            if (cause.causeId == CauseId::ActivateSpirit) {
                break;
            }
        }
        SpiritMatch match(found->config, found->causes, {1080, 1920}, Rules::PlayerType::AI_HARD);
        auto& spirits = match.Spirits();
        const auto notice = [&] {
            auto* panel = spirits.PanelInUse();
            return panel && panel->IsShown() && panel->Item()->property("notice").toBool();
        };
        ASSERT_TRUE(match.app->StepUntil(
            [&] {
                if (match.controller->IsThinking()) {
                    std::this_thread::sleep_for(kThinkingPause);
                }
                return notice();
            },
            60, "the computer's call on screen"));
        EXPECT_FALSE(match.director->Input().Modes().spiritStep)
            << "another seat's spirit is not the person's";
        match.app->Screenshot(QStringLiteral("notice-%1").arg(Rules::SpiritEnumExt::GetSpiritIndex(spirit)));
        ASSERT_TRUE(match.WaitForPerson(90));
        match.app->Step(1);
        EXPECT_FALSE(spirits.IsSpiritMode());
        EXPECT_FALSE(spirits.PanelInUse()->IsShown());
        EXPECT_EQ(DimmedTiles(*match.director->Views()), 0);
        EXPECT_EQ(match.Mismatches(), 0);
    }
}

}  // namespace
}  // namespace Tav::Testing
