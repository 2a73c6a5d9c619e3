// Every screen a player meets, at phone and tablet sizes in both orientations: no two tap areas
// overlap and nothing is drawn over one, read from the items as they are drawn.
#include <QTemporaryDir>

#include "MenuSteps.h"
#include "harness/TapAudit.h"
#include "menus/MenuLogic.h"
#include "menus/NewGame.h"
#include "platform/ItemTools.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Testing {
namespace {

struct Screen {
    QSize window;
    Services::Language language;
    int computers = 1;
};

class TapAreas : public ::testing::TestWithParam<Screen> {};

QQuickItem* ShownItem(AppHarness& app, const char* name) {
    for (auto* item : app.Window().contentItem()->findChildren<QQuickItem*>(QLatin1String(name))) {
        if (item->isVisible()) {
            return item;
        }
    }
    return nullptr;
}

// The faults on screen now, each noted once with the first moment it was seen at; a picture of
// each kind of moment the first time it comes, and of each moment with a new fault.
struct Seen {
    QMap<QString, QString> faults;
    QSet<QString> kinds;
};

void Audit(AppHarness& app, const QString& moment, Seen& seen, bool waitOutBanner = true) {
    auto& kinds = seen.kinds;
    bool numbered = false;
    moment.section(QLatin1Char('-'), -1).toInt(&numbered);
    if (const QString kind = moment.section(QLatin1Char('-'), 0, -2); numbered && !kinds.contains(kind)) {
        kinds.insert(kind);
        app.Screenshot(kind);
    }
    // The turn's banner unfurls for a moment and lets taps through: the screen is read once it
    // has gone.
    auto* banner = Platform::FindItem(app.Window().contentItem(), QStringLiteral("itsYourTurnRibbon"));
    if (waitOutBanner) {
        app.StepUntil([&] { return !banner || !banner->isVisible(); }, 4, QStringLiteral("the banner to go"));
    }
    app.Polish();
    for (const auto& fault : TapFaults(app.Window())) {
        if (!seen.faults.contains(fault)) {
            seen.faults.insert(fault, moment);
            app.Screenshot(moment);
        }
    }
}

TEST_P(TapAreas, NoTapAreaOverlapsAnotherOrLiesUnderADrawnItem) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    AppHarness app(MenuSteps::MenuAppOptions(GetParam().window, data.path()));
    Services::LocalizationManager::Instance()->SetCurrentLanguage(GetParam().language);
    AppSteps steps(app);
    app.StepFrames(2);
    // Told at the end, also when the tour stops early.
    struct Report {
        Seen seen;
        ~Report() {
            QStringList lines;
            for (auto fault = seen.faults.cbegin(); fault != seen.faults.cend(); ++fault) {
                lines << fault.value() + QStringLiteral(": ") + fault.key();
            }
            EXPECT_TRUE(lines.isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
        }
    } report;
    auto& seen = report.seen;
    Audit(app, QStringLiteral("home"), seen);
    auto* menu = Menus::MenuLogic::Instance();
    for (const char* page : {"Options", "Credits", "Achievements", "Rulebook", "MainScreen"}) {
        menu->GoTo(page);
        app.Step(1);
        Audit(app, QString::fromLatin1(page), seen);
    }
    ASSERT_TRUE(MenuSteps::OpenLocalGames(app, true));
    app.Step(1);
    Audit(app, QStringLiteral("saved-games"), seen);
    app.Tap("newGameButton");
    app.Step(1);
    for (int computer = 0; computer < GetParam().computers; ++computer) {
        app.Tap("addComputerButton");
        app.Step(1);
    }
    // With a dragon and a spirit, whose buttons and panels stand on the table too.
    auto* setup =
        qobject_cast<Menus::NewGame*>(menu->Element("NewGame")->property("controller").value<QObject*>());
    ASSERT_NE(setup, nullptr);
    setup->stepDragon(2);
    setup->stepSpirit(3);
    app.Step(1);
    Audit(app, QStringLiteral("new-game"), seen);
    app.Tap("playButton");
    app.StepFrames(2);
    ASSERT_TRUE(app.Runtime().GetScenes().IsLoaded(Platform::kGameplayScene));
    ASSERT_TRUE(steps.StartMatch());
    app.Runtime().GetClock().SetTimeScale(4);
    int moves = 0;
    const bool portrait = GetParam().window.height() > GetParam().window.width();
    bool optionsUnderBanner = false;
    steps.beforeMove = [&] {
        // Once, the options opened while the turn's banner is up: the panel is not drawn under it.
        if (auto* banner = ShownItem(app, "itsYourTurnRibbon"); banner && !optionsUnderBanner) {
            optionsUnderBanner = true;
            app.Tap("matchOptionsButton");
            app.StepFrames(3);
            Audit(app, QStringLiteral("banner-%1").arg(moves), seen, false);
            app.PressKey(Qt::Key_Escape);
            app.Step(0.6);
        }
        Audit(app, QStringLiteral("move-%1").arg(moves), seen);
        auto& boards = steps.Director()->Views()->Boards();
        // Portrait: a look at the own board, whose way back to the castle is offered after a moment.
        if (portrait && moves % 5 == 2 && !boards.IsBoardShown()) {
            boards.GoToPlayerCastle(true, 0);
            app.Step(2);
            Audit(app, QStringLiteral("board-%1").arg(moves), seen);
            boards.GoToPlayerCastle(false, -1);
            app.Step(1);
        }
        // The spirit's card, and paying for the spirit with a tile, left again.
        if (auto* spirit = ShownItem(app, "spiritPopupButton"); spirit && moves % 6 == 1) {
            app.Tap(spirit);
            app.Step(1);
            Audit(app, QStringLiteral("spirit-card-%1").arg(moves), seen);
            auto* call = ShownItem(app, "spiritCallButton");
            if (call && call->property("interactable").toBool()) {
                app.Tap(call);
                app.Step(1.5);
                Audit(app, QStringLiteral("spirit-payment-%1").arg(moves), seen);
                if (auto* cancel = ShownItem(app, "cancelDiscardButton")) {
                    app.Tap(cancel);
                }
            } else if (auto* close = ShownItem(app, "closeSpiritPopupButton")) {
                app.Tap(close);
            }
            app.Step(1.5);
        }
        // Now and then the panels a player opens over the match.
        if (moves % 9 == 4) {
            app.Tap("matchOptionsButton");
            app.Step(0.6);
            Audit(app, QStringLiteral("options-%1").arg(moves), seen);
            app.PressKey(Qt::Key_Escape);
            app.Step(0.6);
        }
        ++moves;
    };
    ASSERT_TRUE(steps.FinishByTaps(900));
    EXPECT_TRUE(optionsUnderBanner) << "the turn's banner never showed before a move";
    // Back in the menus, the lobby's first page: without a server, its sign-in or its games.
    app.Runtime().GetScenes().Load(Platform::kMenuScene);
    app.StepFrames(2);
    Menus::MenuLogic::Instance()->GoTo("Online");
    app.Step(1);
    Audit(app, QStringLiteral("Online"), seen);
}

using Services::Language;
INSTANTIATE_TEST_SUITE_P(
    Screens, TapAreas,
    ::testing::Values(Screen{{390, 844}, Language::English}, Screen{{844, 390}, Language::English},
                      Screen{{1024, 768}, Language::German}, Screen{{1920, 1080}, Language::English},
                      Screen{{390, 844}, Language::German}, Screen{{390, 844}, Language::English, 3},
                      Screen{{1920, 1080}, Language::German, 3}),
    [](const auto& param) {
        return std::to_string(param.param.window.width()) + "x" +
               std::to_string(param.param.window.height()) +
               Services::LanguageName(param.param.language).toStdString() +
               std::to_string(param.param.computers + 1) + "Seats";
    });

}  // namespace
}  // namespace Tav::Testing
