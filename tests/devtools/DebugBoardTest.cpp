// The debug board of the developer scene: matches played by its clicks, what it draws, its
// two-click input and its panels, and the hidden way to it from the menus.
#include <gtest/gtest.h>

#include <QDir>
#include <QQuickItem>
#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <thread>

#include "ai/AIManager.h"
#include "app/App.h"
#include "devtools/DebugBoard.h"
#include "devtools/DeveloperBench.h"
#include "devtools/Tuning.h"
#include "harness/AppHarness.h"
#include "match/MatchController.h"
#include "menus/MenuLogic.h"
#include "platform/SceneIds.h"
#include "platform/Scenes.h"
#include "rules/Powers.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::DevTools {
namespace {

using Rules::CauseId;
using Rules::CellIndex;
using Rules::ConsequenceId;
using Rules::GeneralCause;
using Rules::SpiritType;
using Rules::TavMatchState;
using Testing::AppHarness;

AppHarness::Options Scene(Platform::SceneId scene, QSize window = {1920, 1080}) {
    AppHarness::Options options;
    options.wire = App::Wire;
    options.scene = scene;
    options.window = window;
    return options;
}

// The developer scene on its debug board, with a record of every consequence it drew.
struct Board {
    AppHarness app;
    DebugBoard* board = nullptr;
    std::vector<Rules::GeneralConsequence> played;

    explicit Board(QSize window = {1920, 1080}) : app(Scene(Platform::kDeveloperScene, window)) {
        app.Step(0.2);
        board = app.Find("developerScene")->findChild<DebugBoard*>();
        app.Tap("tabBoard");
        app.Step(0.1);
    }

    void Deal(SpiritType spirit, std::int32_t seed) {
        board->SetSpirit(spirit);
        const bool first = board->Controller() == nullptr;
        board->NewMatch(AI::AIConfig::Default(), seed);
        // The scene keeps one controller for all its matches.
        if (first) {
            QObject::connect(
                board->Controller(), &Match::MatchController::ConsequencePlayed, board,
                [this](const Rules::GeneralConsequence& consequence) { played.push_back(consequence); });
        }
    }

    const TavMatchState& Live() const { return board->Controller()->Rulebook()->GetReadonlySnapshot(); }
    SimulatorGraphicManager& View() const { return board->Graphic(); }
    SimulatorInteractionManager& Input() const { return board->Interactions(); }

    int Count(ConsequenceId id) const {
        return static_cast<int>(std::count_if(played.begin(), played.end(), [id](const auto& consequence) {
            return consequence.consequenceId == id;
        }));
    }

    // Two clicks on the castle's button at `at`, which must be drawn as one.
    void ClickCastle(CellIndex at) {
        const auto* cell = View().CastleCell(at);
        ASSERT_TRUE(cell && cell->button) << at.ToString();
        ASSERT_FALSE(Input().CastleBlocked()) << at.ToString();
        // A spirit's step leaves what it may use unmarked and marks all else.
        ASSERT_NE(cell->mark, LabelMark::OutsideSpirit) << at.ToString();
        Input().SendIndexToCauseMaker(cell->sends);
        Input().SendIndexToCauseMaker(cell->sends);
    }

    // Two clicks on the button of the active seat's board that means `at` to the rules: the tile
    // standing there, or for an empty place the button beneath it (the tile below, or the stack's
    // "Em").
    void ClickBoard(CellIndex at) {
        const int seat = Live().ActivePlayer();
        const bool empty = Live().Player(seat).IsCellNull(at);
        const CellIndex button = empty && at.z > 0 ? CellIndex{at.x, at.y, at.z - 1} : at;
        const auto* cell = View().SeatCell(seat, button);
        ASSERT_TRUE(cell && cell->button) << at.ToString();
        const CellIndex expected = empty ? at : CellIndex{at.x, at.y, at.z + 1};
        ASSERT_EQ(cell->sends, expected) << at.ToString();
        ASSERT_FALSE(Input().IsBoardBlocked(seat)) << at.ToString();
        ASSERT_NE(cell->mark, LabelMark::OutsideSpirit) << at.ToString();
        Input().SendIndexToCauseMaker(cell->sends);
        Input().SendIndexToCauseMaker(cell->sends);
    }

    // The clicks that make `cause` for the seat to play.
    void Click(const GeneralCause& cause) {
        const auto spirit = static_cast<SpiritType>(Live().MatchStateConfig().availableSpirit);
        const bool castleSpirit = spirit == SpiritType::Elegance || spirit == SpiritType::Deception ||
                                  spirit == SpiritType::Destruction || spirit == SpiritType::Deep;
        const CellIndex at = cause.cellIndexes.empty() ? Rules::NoPlace : cause.cellIndexes[0];
        const int p = cause.parameters.empty() ? 0 : cause.parameters[0];
        switch (cause.causeId) {
            case CauseId::FirstTilePick:
            case CauseId::PairPickClosure:
                ClickCastle(at);
                break;
            case CauseId::ShrinePickClosure:
                Input().shrinePick();
                Input().shrinePick();
                break;
            case CauseId::DiscardPickClosure:
                Input().discardPick();
                Input().discardPick();
                break;
            case CauseId::TilePlaced:
            case CauseId::ShrinePlaced:
                ClickBoard(at);
                break;
            case CauseId::ActivateSpirit:
                if (p == 0) {
                    Input().activateSpiritWithShrine();
                } else {
                    Input().activateSpiritWithTile();
                    ClickBoard(at);
                }
                break;
            case CauseId::SpiritStep:
            case CauseId::SpiritEffect:
                ASSERT_TRUE(Input().IsSpiritStep());
                if (cause.cellIndexes.empty()) {
                    p == 2 ? Input().spiritStepTwo() : Input().spiritManualClosure();
                } else if (castleSpirit) {
                    ClickCastle(at);
                } else {
                    ClickBoard(at);
                }
                break;
            case CauseId::SummonTheDragon:
                Input().summonDragon();
                break;
            case CauseId::QuitConsolidation:
                Input().quitConsolidation();
                break;
            case CauseId::TurnPassed:
                Input().passTurn();
                break;
        }
    }

    // Every grid entry and the strip against the rules' state.
    std::vector<std::string> Mismatches() const {
        auto wrong = BoardMismatches(Live());
        const auto hand = StripMismatches(Live());
        wrong.insert(wrong.end(), hand.begin(), hand.end());
        return wrong;
    }
    std::vector<std::string> BoardMismatches(const TavMatchState& live) const {
        std::vector<std::string> wrong;
        const auto& castle = live.CentralBoard();
        for (int x = 0; x < castle.SizeX(); ++x) {
            for (int y = 0; y < castle.SizeY(); ++y) {
                for (int z = 0; z < 3; ++z) {
                    const auto* cell = View().CastleCell({x, y, z});
                    const auto tile = castle.GetCellReadOnly({x, y, z});
                    if (!cell || cell->button != tile.has_value() ||
                        (tile && cell->label != TileCode(tile->Value()))) {
                        wrong.push_back("castle " + CellIndex{x, y, z}.ToString());
                    }
                }
            }
        }
        for (int seat = 0; seat < live.PlayerCount(); ++seat) {
            const auto& player = live.Player(seat);
            for (int x = 0; x < 6; ++x) {
                for (int y = 0; y < 6; ++y) {
                    const bool inside = Rules::TavPlayer::IsCellInPlayerLayout({x, y, 0});
                    for (int z = 0; z < 6; ++z) {
                        const auto* cell = View().SeatCell(seat, {x, y, z});
                        const auto tile = inside ? player.GetCellReadOnly({x, y, z}) : std::nullopt;
                        QString label;
                        if (tile) {
                            label = tile->IsShrine()    ? QStringLiteral("Sh")
                                    : !tile->IsUpside() ? QStringLiteral("Co")
                                                        : TileCode(tile->Value());
                        } else if (inside && z == 0) {
                            label = QStringLiteral("Em");
                        }
                        if (!cell || cell->button != !label.isEmpty() || cell->label != label) {
                            wrong.push_back("seat " + std::to_string(seat) + " " +
                                            CellIndex{x, y, z}.ToString() + " shows \"" +
                                            (cell ? cell->label.toStdString() : "") + "\" for \"" +
                                            label.toStdString() + "\"");
                        }
                    }
                }
            }
        }
        return wrong;
    }
    // The tiles in hand: one cause changes them at most once, so they hold after every consequence.
    std::vector<std::string> StripMismatches(const TavMatchState& live) const {
        std::vector<std::string> wrong;
        const auto picked = live.PickedList();
        for (int slot = 0; slot < 2; ++slot) {
            const auto* cell = View().Strip().At(slot);
            const QString name =
                static_cast<std::size_t>(slot) < picked.size()
                    ? QString::fromUtf8(
                          Rules::TileIdName(picked[static_cast<std::size_t>(slot)].Value()).data())
                    : QString();
            if (!cell || cell->label != name) {
                wrong.push_back("strip slot " + std::to_string(slot));
            }
        }
        return wrong;
    }
};

// Puts a plan's two placements of one pick in the order the board places them: first taken, first down.
void FirstTakenFirst(std::vector<GeneralCause>& plan, std::size_t from) {
    if (plan[from].causeId != CauseId::TilePlaced || plan[from].parameters.empty() ||
        plan[from].parameters[0] != 1) {
        return;
    }
    for (auto next = from + 1; next < plan.size(); ++next) {
        if (plan[next].causeId == CauseId::TilePlaced) {
            std::swap(plan[from], plan[next]);
            plan[from].parameters = {0};
            plan[next].parameters = {0};
            return;
        }
    }
}

// Both seats played by clicks through a whole match with each spirit: the moves a computer
// player chooses are clicked on the board, the rules accept every one, and after each the board
// shows exactly the rules' state. Wind's shrine and Strength's tiles go to the place clicked,
// not one floor beneath it; Strength's takes show on the board and in hand.
// The moves computer players choose for both seats, clicked on the board to the match's end. After
// every move the rules have taken it and the board shows exactly their state.
void PlayByClicks(Board& scene, const AI::AIConfig& config, int& steps) {
    AI::AIManager planner;
    const std::vector<Rules::PlayerType> kinds{Rules::PlayerType::AI_HARD, Rules::PlayerType::AI_HARD};
    for (int turn = 0; turn < 200 && !scene.Live().IsOver(); ++turn) {
        const int seat = scene.Live().ActivePlayer();
        planner.Init(*scene.board->Controller()->Rulebook(), kinds, config);
        auto plan = planner.ChooseCauses(seat);
        for (std::size_t index = 0; index < plan.size() && !scene.Live().IsOver(); ++index) {
            FirstTakenFirst(plan, index);
            const auto before = scene.played.size();
            scene.Click(plan[index]);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            ASSERT_GT(scene.played.size(), before) << plan[index].ToString();
            std::string drawn;
            for (auto consequence = before; consequence < scene.played.size(); ++consequence) {
                ASSERT_NE(scene.played[consequence].consequenceId, ConsequenceId::InvalidCause)
                    << plan[index].ToString();
                drawn += "\n  " + scene.played[consequence].ToString();
            }
            const auto wrong = scene.Mismatches();
            ASSERT_TRUE(wrong.empty()) << plan[index].ToString() << " leaves " << wrong.front() << drawn;
            ++steps;
        }
        if (!scene.Live().IsOver() && scene.Live().ActivePlayer() == seat) {
            scene.Input().passTurn();
        }
    }
    EXPECT_TRUE(scene.Live().IsOver());
    EXPECT_TRUE(scene.board->Status().startsWith(QStringLiteral("Match over, won by seat ")));
}

// Both seats played by clicks through whole matches with each spirit, until the spirit has been
// called and ended. Wind's shrine and Strength's tiles go to the place clicked, not one floor
// beneath it; Strength's takes show on the board and in hand.
TEST(DebugBoard, WholeMatchByClicksWithEverySpirit) {
    Board scene;
    ASSERT_NE(scene.board, nullptr);
    // Computer players keen on their spirit, so that every power is called in a few matches.
    AI::AIConfig keen = AI::AIConfig::Default();
    auto personality = keen.defaultPersonality;
    personality.spiritWeight.weight = 3.0F;
    UseForAllDifficulties(keen, personality);
    const std::vector<SpiritType> spirits = {
        SpiritType::None,        SpiritType::Beauty,   SpiritType::Elegance, SpiritType::Wind,
        SpiritType::Deception,   SpiritType::Strength, SpiritType::Change,   SpiritType::Faith,
        SpiritType::Destruction, SpiritType::Deep,     SpiritType::Cunning};
    for (const auto spirit : spirits) {
        SCOPED_TRACE(Rules::SpiritTypeName(spirit));
        int steps = 0;
        bool called = false;
        for (int match = 0; match < 4 && !called; ++match) {
            scene.played.clear();
            scene.Deal(spirit, 5100 + 31 * match + static_cast<int>(spirit));
            ASSERT_TRUE(scene.Mismatches().empty());
            PlayByClicks(scene, keen, steps);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            called = spirit == SpiritType::None || (scene.Count(ConsequenceId::SpiritActivated) > 0 &&
                                                    scene.Count(ConsequenceId::SpiritEffect) > 0);
        }
        EXPECT_TRUE(called);
        EXPECT_GT(steps, 40);
    }
}

// The supply and the seats' numbers show from the deal on; seats the match lacks read N/A; the
// seat to play is marked, and the mark moves with the turn.
TEST(DebugBoard, PanelsFromTheStart) {
    Board scene;
    scene.Deal(SpiritType::None, 77);
    auto& panels = scene.View().TextPanels();
    EXPECT_EQ(panels.ShrineQuantity(), QString::number(scene.Live().RemainingShrines()));
    EXPECT_EQ(panels.CountdownQuantity(), QString::number(scene.Live().RemainingCountdownToken()));
    EXPECT_FALSE(panels.PossibleActions().isEmpty());
    const QStringList scores{"0", "0", "N/A", "N/A"};
    EXPECT_EQ(panels.PlayerScores(), scores);
    EXPECT_EQ(panels.PlayerShrines()[2], "N/A");
    EXPECT_EQ(panels.StatisticTexts()[0][0], "0");
    EXPECT_EQ(panels.StatisticTexts()[11][0], "");
    EXPECT_EQ(panels.ScoreTexts()[6][1], "0");
    const int first = scene.Live().ActivePlayer();
    EXPECT_EQ(panels.SeatColorArray()[static_cast<std::size_t>(first)], QColor(0, 255, 0));
    EXPECT_EQ(panels.SeatColorArray()[static_cast<std::size_t>(1 - first)], QColor(0, 0, 0));
    // Two seats draw two boards, six floors of 36 entries each; seats 2 and 3 draw none.
    EXPECT_EQ(qobject_cast<DebugCellModel*>(scene.View().seatFloor(1, 5))->Count(), 36);
    EXPECT_EQ(qobject_cast<DebugCellModel*>(scene.View().seatFloor(2, 0))->Count(), 0);
    scene.app.Screenshot("dealt");

    // A first turn by clicks: pick, pair, place both, pass; the mark moves to the other seat.
    AI::AIManager planner;
    const std::vector<Rules::PlayerType> kinds{Rules::PlayerType::AI_EASY, Rules::PlayerType::AI_EASY};
    planner.Init(*scene.board->Controller()->Rulebook(), kinds, AI::AIConfig::Default());
    auto plan = planner.ChooseCauses(first);
    for (std::size_t index = 0; index < plan.size(); ++index) {
        FirstTakenFirst(plan, index);
        scene.Click(plan[index]);
    }
    if (scene.Live().ActivePlayer() == first) {
        scene.Input().passTurn();
    }
    EXPECT_EQ(panels.SeatColorArray()[static_cast<std::size_t>(first)], QColor(0, 0, 0));
    EXPECT_EQ(panels.SeatColorArray()[static_cast<std::size_t>(1 - first)], QColor(0, 255, 0));
    EXPECT_NE(panels.StatisticTexts()[0][static_cast<std::size_t>(first)], "0");
    scene.app.Step(0.1);
    scene.app.Screenshot("after-a-turn");
}

TEST(DebugBoard, SetSizeSummary) {
    Rules::TavPlayerScore score;
    EXPECT_EQ(DebugTextPanels::SetSizeSummary(score), "");
    for (int size : {12, 5}) {
        score.AddConsolidationSize(size);
    }
    EXPECT_EQ(DebugTextPanels::SetSizeSummary(score), "5=>1, 12=>1, ");
    for (int size : {4, 4}) {
        score.AddConsolidationSize(size);
    }
    EXPECT_EQ(DebugTextPanels::SetSizeSummary(score), "4=>2, 5=>1, 12=>1, ");
}

// A castle tile that the rules refuse for `type` when it is picked first, if there is one.
std::optional<CellIndex> RefusedTile(const Rules::TavRules& rules, Rules::InvalidType type) {
    const auto& live = rules.GetReadonlySnapshot();
    for (const auto& cell : live.CentralBoard().GetAllCellReadOnly()) {
        auto sandbox = rules.CopyRulebook();
        auto cause =
            GeneralCause::WithIndexes(live.ActivePlayer(), CauseId::FirstTilePick, {-1}, {cell.Index()});
        for (const auto& answer : sandbox->CauseManager().CauseValidator(cause)) {
            if (answer.IsInvalid() && answer.invalidType == type) {
                return cell.Index();
            }
        }
    }
    return std::nullopt;
}

// The first click tests and marks, a second on the same place sends; a refused click flashes why
// and keeps the earlier mark; the pick buttons take two presses and share one pending mark; the
// blockers leave open only the board the next move belongs on.
TEST(DebugBoard, TwoClickMovesMarksAndBlockers) {
    Board scene;
    scene.Deal(SpiritType::None, 314);
    auto& input = scene.Input();
    auto& view = scene.View();
    const auto& rules = *scene.board->Controller()->Rulebook();
    const int seat = scene.Live().ActivePlayer();
    EXPECT_FALSE(input.CastleBlocked());
    EXPECT_TRUE(input.IsBoardBlocked(0) && input.IsBoardBlocked(1));

    std::vector<Rules::Cell> free;
    for (const auto& cell : scene.Live().CentralBoard().GetAllAvailableCells()) {
        if (cell.Index().z == scene.Live().CentralBoard().HighestFloor()) {
            free.push_back(cell);
        }
    }
    ASSERT_GE(free.size(), 2U);
    const CellIndex first = free[0].Index();
    const CellIndex second = free[1].Index();
    input.SendIndexToCauseMaker(first);
    EXPECT_EQ(input.LastClicked(), first);
    EXPECT_EQ(view.CastleCell(first)->mark, LabelMark::Selected);
    input.SendIndexToCauseMaker(second);
    EXPECT_EQ(view.CastleCell(first)->mark, LabelMark::Normal);
    EXPECT_EQ(view.CastleCell(second)->mark, LabelMark::Selected);

    // A tile held on both long sides flashes, and half a second later so do its neighbours.
    if (const auto held = RefusedTile(rules, Rules::InvalidType::NotAvailableTile)) {
        input.SendIndexToCauseMaker(*held);
        EXPECT_EQ(view.CastleCell(*held)->mark, LabelMark::Error);
        const CellIndex side{held->x + 1, held->y, held->z};
        ASSERT_NE(view.CastleCell(side), nullptr);
        EXPECT_EQ(view.CastleCell(side)->mark, LabelMark::Normal);
        scene.app.Step(SimulatorInteractionManager::kNeighbourDelay + 0.1);
        EXPECT_EQ(view.CastleCell(side)->mark, LabelMark::Error);
        EXPECT_EQ(input.LastClicked(), second);
        scene.app.Step(SimulatorGraphicManager::kFlashSeconds + 0.1);
        EXPECT_EQ(view.CastleCell(side)->mark, LabelMark::Normal);
    } else {
        ADD_FAILURE() << "the deal has no tile held on both sides";
    }

    const auto low = RefusedTile(rules, Rules::InvalidType::NotHighestFloor);
    ASSERT_TRUE(low.has_value());
    input.SendIndexToCauseMaker(*low);
    EXPECT_EQ(input.LastClicked(), second) << "a refused click keeps the earlier selection";
    EXPECT_EQ(view.CastleCell(*low)->mark, LabelMark::Error);
    const int top = scene.Live().CentralBoard().HighestFloor();
    for (const auto& cell : scene.Live().CentralBoard().GetAllCellReadOnly()) {
        if (cell.Index().z == top && cell.Index() != second) {
            EXPECT_EQ(view.CastleCell(cell.Index())->mark, LabelMark::Glow) << cell.Index().ToString();
        }
    }
    scene.app.Step(SimulatorGraphicManager::kFlashSeconds + 0.1);
    EXPECT_EQ(view.CastleCell(*low)->mark, LabelMark::Normal);
    EXPECT_EQ(scene.Count(ConsequenceId::InvalidCause), 0) << "a test leaves the match alone";

    input.SendIndexToCauseMaker(second);
    EXPECT_EQ(scene.Count(ConsequenceId::CentralBoardTilePicked), 1);
    EXPECT_EQ(input.LastClicked(), SimulatorInteractionManager::kNothing);
    EXPECT_FALSE(view.CastleCell(second)->button);
    EXPECT_EQ(view.Strip().At(0)->label,
              QString::fromUtf8(Rules::TileIdName(scene.Live().PickedList()[0].Value()).data()));
    EXPECT_EQ(input.CauseId(), CauseId::PairPickClosure);

    input.shrinePick();
    ASSERT_EQ(input.LastClicked(), SimulatorInteractionManager::kShrinePick);
    EXPECT_EQ(input.ShrinePickColor(), MarkColor(LabelMark::Selected));
    input.discardPick();
    EXPECT_EQ(input.LastClicked(), SimulatorInteractionManager::kDiscardPick);
    EXPECT_EQ(input.ShrinePickColor(), MarkColor(LabelMark::Normal));
    EXPECT_EQ(input.DiscardPickColor(), MarkColor(LabelMark::Selected));
    input.discardPick();
    EXPECT_EQ(scene.Count(ConsequenceId::CentralBoardDiscardPicked), 1);
    EXPECT_EQ(view.Strip().At(0)->label, "");

    // With the tile gone the turn can only end: every board is shut.
    ASSERT_EQ(input.CauseId(), CauseId::TurnPassed);
    EXPECT_TRUE(input.CastleBlocked());
    EXPECT_TRUE(input.IsBoardBlocked(seat));
    // Paying a spirit with a tile opens the seat's own board, and only it.
    input.activateSpiritWithTile();
    EXPECT_TRUE(input.IsTileDiscarding());
    EXPECT_TRUE(input.CastleBlocked());
    EXPECT_FALSE(input.IsBoardBlocked(seat));
    EXPECT_TRUE(input.IsBoardBlocked(1 - seat));
    input.activateSpiritWithTile();
    input.passTurn();
    EXPECT_EQ(scene.Count(ConsequenceId::TurnPassed), 1);
    EXPECT_FALSE(input.CastleBlocked());
}

// The board by pointer: a castle tile clicked twice is taken once, in the second match of the
// scene as in the first; a board that is shut swallows its clicks; the move buttons send once.
TEST(DebugBoard, PointerClicksInEveryShape) {
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768), QSize(720, 1280)}) {
        SCOPED_TRACE(size.width());
        Board scene(size);
        scene.Deal(SpiritType::Faith, 21);
        scene.Deal(SpiritType::Faith, 22);
        scene.played.clear();
        scene.app.Step(0.2);
        const auto name = QStringLiteral("Seat %1 ToPlace [2, 2, 0]").arg(scene.Live().ActivePlayer());
        ASSERT_NE(scene.app.Find(name), nullptr);
        scene.app.Tap(name);
        EXPECT_EQ(scene.Input().LastClicked(), SimulatorInteractionManager::kNothing);

        CellIndex tile{};
        for (const auto& cell : scene.Live().CentralBoard().GetAllAvailableCells()) {
            if (cell.Index().z == scene.Live().CentralBoard().HighestFloor()) {
                tile = cell.Index();
            }
        }
        const auto cell = DebugName("Cell", tile);
        auto* button = scene.app.Find(cell);
        ASSERT_NE(button, nullptr);
        scene.app.Tap(button);
        scene.app.StepFrames(1);
        EXPECT_EQ(scene.Input().LastClicked(), tile);
        scene.app.Tap(button);
        scene.app.StepFrames(1);
        EXPECT_EQ(scene.Count(ConsequenceId::CentralBoardTilePicked), 1);
        scene.app.Screenshot(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));

        scene.app.Tap("debugPass");
        scene.app.StepFrames(1);
        EXPECT_EQ(scene.Count(ConsequenceId::InvalidCause), 1) << "one press, one cause";
        // Only the running match keeps a save, apart from the player's games.
        const QDir saves(QDir(scene.app.DataDir()).filePath(QStringLiteral("DebugBoard/SaveFiles")));
        EXPECT_EQ(saves.entryList(QDir::Files).size(), 1);
        EXPECT_TRUE(QDir(QDir(scene.app.DataDir()).filePath(QStringLiteral("SaveFiles"))).isEmpty());

        // A mode button lights its lamp and shuts the castle.
        scene.app.Tap("debugDiscardMode");
        scene.app.StepFrames(1);
        EXPECT_TRUE(scene.Input().IsTileDiscarding());
        EXPECT_EQ(scene.app.Find("debugDiscardMode")->property("lamp").toInt(), 1);
        EXPECT_TRUE(scene.app.Find("castleBlocker")->isVisible());
    }
}

// The board's and the bench's status lines speak the player's language, and the line before a
// deal is read whole on a laptop's screen.
TEST(DebugBoard, StatusLinesInThePlayersLanguageAndWhole) {
    for (const QSize size : {QSize(1280, 720), QSize(720, 1280)}) {
        SCOPED_TRACE(size.width());
        AppHarness app(Scene(Platform::kDeveloperScene, size));
        app.Step(0.2);
        // The language is chosen in the menus, before the scene opens.
        Services::LocalizationManager::Instance()->SetCurrentLanguage(Services::Language::German);
        app.Runtime().GetScenes().Load(Platform::kDeveloperScene);
        app.Step(0.2);
        app.Tap("tabBoard");
        app.Step(0.1);
        auto* board = app.Find("developerScene")->findChild<DebugBoard*>();
        ASSERT_NE(board, nullptr);
        auto* status = app.Find("debugStatus");
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->property("text").toString(),
                  QStringLiteral("Teile eine Partie aus, um sie hier zu sehen."));
        app.Polish();
        EXPECT_FALSE(status->property("truncated").toBool());
        EXPECT_LE(status->property("contentWidth").toReal(), status->width() + 1);
        app.Screenshot(QStringLiteral("status-%1x%2").arg(size.width()).arg(size.height()));
        board->NewMatch(AI::AIConfig::Default(), 21);
        app.StepFrames(2);
        EXPECT_TRUE(
            status->property("text").toString().contains(QStringLiteral(", Platz 0 ist dran, erwartet: ")))
            << status->property("text").toString().toStdString();
        auto* bench = app.Find("developerScene")->findChild<DeveloperBench*>();
        ASSERT_NE(bench, nullptr);
        bench->restoreDefault();
        EXPECT_EQ(bench->Status(), QStringLiteral("Standardpersönlichkeit aktiv"));
    }
}

// Five quick taps on the credits' title open the developer scene; fewer do nothing, and an action
// naming no scene leaves the player in the menus.
TEST(DebugBoard, HiddenRouteFromTheCredits) {
    AppHarness app(Scene(Platform::kMenuScene, {390, 844}));
    app.StepFrames(2);
    auto* menu = Menus::MenuLogic::Instance();
    ASSERT_NE(menu, nullptr);
    for (const char* wrong : {"x", "42", "1"}) {
        menu->OpenScene(QString::fromLatin1(wrong));
    }
    app.StepFrames(2);
    ASSERT_EQ(Menus::MenuLogic::Instance(), menu);
    QQuickItem* credits = nullptr;
    for (QQuickItem* child : menu->Element("MainButtons")->childItems()) {
        if (child->property("labelKey").toString() == QLatin1String("MENU_BTN_CREDITS")) {
            credits = child;
        }
    }
    ASSERT_NE(credits, nullptr);
    app.Tap(credits);
    app.StepFrames(2);
    ASSERT_EQ(menu->LastPageIdentifier(), "Credits");
    for (int tap = 0; tap < 4; ++tap) {
        app.Tap("hiddenKnock");
        app.Step(0.1);
    }
    app.Step(3.0);
    app.Tap("hiddenKnock");
    app.StepFrames(2);
    const auto developer = [&app] {
        return app.Window().findChild<QQuickItem*>(QStringLiteral("developerScene"));
    };
    EXPECT_EQ(developer(), nullptr) << "four taps, then a pause, open nothing";
    for (int tap = 0; tap < 4; ++tap) {
        app.Tap("hiddenKnock");
        app.Step(0.1);
    }
    ASSERT_TRUE(
        app.StepUntil([&] { return app.Find("developerScene") != nullptr; }, 2, "the developer scene"));
}

// A redraw from a state: the smart one replaces only the castle's empty places and what changed
// on the seats' boards; off, or after the controller asks for a fresh start, all is drawn anew.
TEST(DebugBoard, SmartAndFullRedraws) {
    Board scene;
    scene.Deal(SpiritType::None, 12);
    auto& view = scene.View();
    const auto& castle = scene.Live().CentralBoard();
    CellIndex tile{};
    CellIndex empty{-1, -1, -1};
    for (int x = 0; x < castle.SizeX(); ++x) {
        for (int y = 0; y < castle.SizeY(); ++y) {
            (castle.IsCellNull({x, y, 0}) ? empty : tile) = {x, y, 0};
        }
    }
    ASSERT_GE(empty.x, 0);
    const CellIndex stack{2, 2, 0};
    const auto serials = [&] {
        return std::array<std::uint64_t, 3>{view.CastleCell(tile)->serial, view.CastleCell(empty)->serial,
                                            view.SeatCell(0, stack)->serial};
    };
    auto before = serials();
    view.ApplyMatchStateSnapshot(scene.Live());
    auto after = serials();
    EXPECT_EQ(after[0], before[0]);
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_TRUE(scene.Mismatches().empty());

    view.SetSmartUpdate(false);
    before = after;
    view.ApplyMatchStateSnapshot(scene.Live());
    after = serials();
    EXPECT_NE(after[0], before[0]);
    EXPECT_NE(after[2], before[2]);

    view.SetSmartUpdate(true);
    view.SetInitDone(false);
    before = after;
    view.ApplyMatchStateSnapshot(scene.Live());
    after = serials();
    EXPECT_NE(after[0], before[0]) << "the first redraw after a fresh start is a full one";
    EXPECT_TRUE(scene.Mismatches().empty());
}

// Seat 1 as a computer: after the person's turn by clicks it plans on its worker and its moves
// are drawn like clicked ones, until the turn comes back.
TEST(DebugBoard, ComputerSeatPlaysOnTheBoard) {
    Board scene;
    scene.board->toggleOpponent();
    ASSERT_TRUE(scene.board->ComputerOpponent());
    scene.Deal(SpiritType::Deep, 64);
    // The rules run ahead of the board: the hand is checked against each consequence's own state,
    // the whole board once the turn has been drawn.
    std::vector<std::string> wrong;
    QObject::connect(scene.board->Controller(), &Match::MatchController::ConsequencePlayed, scene.board,
                     [&](const Rules::GeneralConsequence& consequence) {
                         if (wrong.empty() && consequence.linkedSnapshot) {
                             for (const auto& place : scene.StripMismatches(*consequence.linkedSnapshot)) {
                                 wrong.push_back(consequence.ToString() + " leaves " + place);
                             }
                         }
                     });
    AI::AIManager planner;
    const std::vector<Rules::PlayerType> kinds{Rules::PlayerType::AI_EASY, Rules::PlayerType::AI_EASY};
    for (int round = 0; round < 6 && !scene.Live().IsOver(); ++round) {
        ASSERT_EQ(scene.Live().ActivePlayer(), 0);
        planner.Init(*scene.board->Controller()->Rulebook(), kinds, AI::AIConfig::Default());
        auto plan = planner.ChooseCauses(0);
        for (std::size_t index = 0; index < plan.size(); ++index) {
            FirstTakenFirst(plan, index);
            scene.Click(plan[index]);
        }
        if (scene.Live().ActivePlayer() == 0) {
            scene.Input().passTurn();
        }
        ASSERT_EQ(scene.Live().ActivePlayer(), 1);
        ASSERT_TRUE(scene.app.StepUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return scene.Live().ActivePlayer() == 0 && !scene.board->Controller()->IsThinking() &&
                       scene.board->Controller()->PendingConsequences() == 0;
            },
            60, "the computer's turn"));
        const auto drawn = scene.Mismatches();
        ASSERT_TRUE(drawn.empty()) << drawn.front();
    }
    EXPECT_TRUE(wrong.empty()) << wrong.front();
    scene.app.StepFrames(2);
    // The computer's word on its last search shows with its board; the person has none.
    const auto status = scene.board->SeatStatus();
    EXPECT_TRUE(status[0].isEmpty());
    EXPECT_FALSE(status[1].isEmpty());
    EXPECT_NE(status[1], "thinking...");
    EXPECT_EQ(scene.app.Find("seatStatus1")->property("text").toString(), status[1]);
    scene.app.Screenshot("computer-seat");
    EXPECT_EQ(scene.Count(ConsequenceId::TurnPassed), 12);
    EXPECT_EQ(scene.Count(ConsequenceId::InvalidCause), 0);
    EXPECT_FALSE(scene.Input().CastleBlocked());
}

// The sliders saved on the bench are what the next debug match's computer plays; moved again,
// they wait for the match after.
TEST(DebugBoard, ComputerPlaysTheSlidersOfItsDeal) {
    Board scene;
    auto* bench = scene.app.Find("developerScene")->findChild<DeveloperBench*>();
    ASSERT_NE(bench, nullptr);
    const auto pairPick = [&] {
        return scene.board->MatchConfig()
            .GetPersonalityFor(Rules::PlayerType::AI_HARD, SpiritType::None, Rules::DragonType::None)
            .pairPickPreference;
    };
    bench->setSlider(0, 1.75);
    bench->save();
    scene.board->toggleOpponent();
    scene.board->newMatch();
    EXPECT_FLOAT_EQ(pairPick(), 1.75F);
    bench->setSlider(0, 0.25);
    bench->save();
    EXPECT_FLOAT_EQ(pairPick(), 1.75F) << "the running match keeps its computer";
    scene.board->newMatch();
    EXPECT_FLOAT_EQ(pairPick(), 0.25F);
}

}  // namespace
}  // namespace Tav::DevTools
