// Setting up a local match, starting it, and finding it again among the saved games.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "app/App.h"
#include "harness/AppHarness.h"
#include "match/DataManager.h"
#include "menus/MenuLogic.h"
#include "menus/NewGame.h"
#include "menus/SavedGames.h"
#include "platform/Preferences.h"
#include "platform/SceneIds.h"
#include "platform/Scenes.h"
#include "services/audio/AudioManager.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Menus {
namespace {

using Rules::PlayerType;
using Testing::AppHarness;

// Builds the start-up options shared by the tests here: the full app wiring, the menu scene and
// the given window size. Two tests below replace the wiring afterwards and keep the rest.
AppHarness::Options At(QSize window) {
    AppHarness::Options options;
    options.wire = App::Wire;
    options.scene = Platform::kMenuScene;
    options.window = window;
    return options;
}

// The match's own music plays: the menus' fade-out on the way in has long ended.
void ExpectMatchMusic(AppHarness& app, const char* how) {
    app.Step(1.5);
    auto* audio = Services::AudioManager::Instance();
    // Both checks are needed. Music left over from the menus would also count as playing, so the
    // clip is compared with the one configured for matches.
    EXPECT_TRUE(audio->IsMusicPlaying()) << how;
    EXPECT_EQ(audio->MusicClip(), audio->Clip(audio->Configuration().gameplayMusic)) << how;
}

// Finds a home page button by its label key, not by the text it shows, so the lookup does not
// depend on the language. It looks at the direct children of MainButtons and gives null when no
// key matches.
QQuickItem* HomeButton(const char* labelKey) {
    for (QQuickItem* child : MenuLogic::Instance()->Element("MainButtons")->childItems()) {
        if (child->property("labelKey").toString() == QLatin1String(labelKey)) {
            return child;
        }
    }
    return nullptr;
}

// Follows one setup through adding, naming and removing seats. A seat is a place in the player
// list, while a name slot is a place in the stored names that humans alone use up, so the two
// numbers drift apart once a computer sits between humans.
TEST(NewGameSeats, NameSlotsFollowHumanSeatsAndLayoutsFollowTheCount) {
    AppHarness app(At({390, 844}));
    auto& prefs = Match::DataManager::Instance()->GameSetup();
    // Slots count from 0 and the host holds slot 0, so this stored name waits for the second
    // human.
    prefs.SetPlayerName(1, "Bea");
    NewGame game(MenuLogic::Instance());
    EXPECT_EQ(game.Game().playerInstanceList[0].playerName, "Player#1");
    EXPECT_FALSE(game.CanPlay());
    // With the host alone the page already shows castle 12, the first one for two seats, though
    // play is not yet possible.
    EXPECT_EQ(game.LayoutId(), 12);
    game.addPlayer();    // slot 1
    game.addComputer();  // no slot
    game.addPlayer();    // slot 2
    EXPECT_EQ(game.Game().playerInstanceList[1].playerName, "Bea");
    // The computer at seat 2 used no slot, so seat 3 gets slot 2. No name is stored there, and the
    // default is the slot plus one: Player#3.
    EXPECT_EQ(game.Game().playerInstanceList[3].playerName, "Player#3");
    EXPECT_EQ(game.LayoutId(), 14);
    EXPECT_FALSE(game.CanAdd());
    game.addComputer();
    EXPECT_EQ(game.PlayerCount(), 4) << "a fifth seat is refused";

    EXPECT_TRUE(game.setName(3, "Cato"));
    EXPECT_EQ(prefs.PlayerName(2), "Cato") << "seat 3 is the third human: slot 2";
    // The seats behind move up: host 0, computer 1, Cato 2. Slots 0 and 2 stay taken, so the next
    // human gets slot 1 and its stored name, although the new seat goes to the end of the list.
    game.removeSeat(1);  // frees slot 1
    EXPECT_EQ(game.LayoutId(), 13);
    game.addPlayer();
    EXPECT_EQ(game.Game().playerInstanceList.back().playerName, "Bea") << "the smallest free slot comes back";
    game.removeSeat(0);
    EXPECT_EQ(game.PlayerCount(), 4) << "the host stays";

    // Seat 1 is the computer here, moved up from seat 2 by the removal above.
    for (int cycle = 0; cycle < 3; ++cycle) {
        game.changeDifficulty(1);
    }
    EXPECT_EQ(game.Game().playerInstanceList[1].playerType, PlayerType::AI_EASY);
    EXPECT_EQ(game.Game().playerInstanceList[1].avatarIndex, -1);
}

TEST(NewGameSeats, NamesThatWouldBreakTheSaveAreRefusedAtEntry) {
    // One sample for each kind of refusal: empty, blanks alone, a comma, a slash, a dollar sign
    // and a control character.
    for (const char* bad : {"", "   ", "Ann,Bo", "a/b", "$1", "tab\there"}) {
        EXPECT_FALSE(NewGame::IsAcceptableName(QString::fromUtf8(bad))) << bad;
    }
    // Letters beyond ASCII, a blank inside the name and an apostrophe are all accepted. The
    // samples go through fromUtf8 because the umlaut takes more than one byte.
    for (const char* good : {"Ann", "Jürgen", "Li Na", "O'Neil"}) {
        EXPECT_TRUE(NewGame::IsAcceptableName(QString::fromUtf8(good))) << good;
    }
    AppHarness app(At({390, 844}));
    NewGame game(MenuLogic::Instance());
    // A refused name changes nothing: the call returns false and the seat keeps the name it had.
    EXPECT_FALSE(game.setName(0, "A,B"));
    EXPECT_EQ(game.Game().playerInstanceList[0].playerName, "Player#1");
}

TEST(NewGameChoices, EachPickerKeepsItsOwnKeyAndStoredNonsenseGivesTheDefaults) {
    AppHarness app(At({390, 844}));
    auto& store = app.Runtime().GetPreferences();
    // None of the three values is a valid choice, and they are stored before the controller is
    // built so that it meets them on its first read.
    store.SetInt("BOARD", 99);
    store.SetInt("DRAGON", 42);
    store.SetInt("SPIRIT", -3);
    {
        // The block ends this controller's life before the store is read, so the checks after it
        // see what was really stored and the second controller has to start from that.
        NewGame game(MenuLogic::Instance());
        EXPECT_EQ(game.LayoutId(), 12);
        EXPECT_EQ(game.DragonIndex(), 0);
        EXPECT_EQ(game.SpiritIndex(), 0);
        // Dragon choices run from 0, none, to 10, so one step back from 0 lands on 10.
        game.stepDragon(-1);  // wraps to the last dragon
        game.stepSpirit(2);
        game.stepLayout(1);  // 12 -> 0, the next castle for two
    }
    // The fallback of -1 is no valid choice, so a key that was not written fails the check and
    // cannot pass as a 0.
    EXPECT_EQ(store.GetInt("DRAGON", -1), 10);
    EXPECT_EQ(store.GetInt("SPIRIT", -1), 2);
    EXPECT_EQ(store.GetInt("BOARD", -1), 0);
    NewGame again(MenuLogic::Instance());
    EXPECT_EQ(again.DragonIndex(), 10);
    // The config's number is not the index in general: index 2 gives 2 here, but the saved game in
    // the next test holds 4 for the third dragon and 16 for the fifth spirit, one bit for each
    // power.
    EXPECT_EQ(again.Game().config.availableSpirit, 2);
}

TEST(NewGameChoices, ASavedGamesDetailsLeaveItsSettingsAsTheNextChoices) {
    struct Case {
        int seats;
        int layout;
        int storedBoard;  // the castle is remembered only for two seats
    };
    // With two seats castle 1 replaces the stored 0. With three seats castle 4 must not be stored,
    // so the 0 put there beforehand stays.
    for (const Case& shown : {Case{2, 1, 1}, Case{3, 4, 0}}) {
        AppHarness app(At({390, 844}));
        auto& store = app.Runtime().GetPreferences();
        store.SetInt("BOARD", 0);
        Rules::GameInstance saved;
        // The last three arguments are the castle, the dragon and the spirit. 4 is the third bit
        // and 16 the fifth, which is why indexes 3 and 5 are expected below.
        saved.config = Rules::TavRulesConfig::Make(5, shown.seats, -1, 0, shown.layout, 4, 16);
        for (int seat = 0; seat < shown.seats; ++seat) {
            saved.playerInstanceList.push_back({"Ann", PlayerType::Human, 0, 0});
        }
        // The details page takes its game from the data manager, so the game has to be current
        // before the controller is built. Building it is enough to store the settings; no call
        // follows.
        Match::DataManager::Instance()->SetCurrentGame(saved);
        GameDetails details(MenuLogic::Instance());
        EXPECT_EQ(store.GetInt("BOARD", -1), shown.storedBoard) << shown.seats << " seats";
        EXPECT_EQ(store.GetInt("DRAGON", -1), 3) << "Righteousness is the third dragon";
        EXPECT_EQ(store.GetInt("SPIRIT", -1), 5) << "Strength is the fifth spirit";
        NewGame next(MenuLogic::Instance());
        EXPECT_EQ(next.DragonIndex(), 3);
        EXPECT_EQ(next.SpiritIndex(), 5);
    }
}

// Every dragon and spirit choice shows a picture; the choice of none shows the cross, on the
// pickers, the new-game page and a saved game's details alike.
TEST(NewGameChoices, EveryPowerChoiceHasAPictureAndNoneShowsTheCross) {
    AppHarness app(At({390, 844}));
    NewGame game(MenuLogic::Instance());
    const auto isCross = [](const QString& url) { return url.endsWith(QLatin1String("none_cross")); };
    for (const auto& [kind, choices] :
         {std::pair{"dragon", game.DragonChoices()}, {"spirit", game.SpiritChoices()}}) {
        ASSERT_FALSE(choices.isEmpty()) << kind;
        for (qsizetype position = 0; position < choices.size(); ++position) {
            const QString picture = choices[position].toMap().value("picture").toString();
            EXPECT_FALSE(picture.isEmpty()) << kind << " " << position;
            // Comparing the two truths checks both directions at once: position 0 must show the
            // cross, and no later position may show it.
            EXPECT_EQ(isCross(picture), position == 0)
                << kind << " " << position << " " << picture.toStdString();
        }
    }
    Rules::GameInstance saved;
    // The two zeros at the end mean no dragon and no spirit, so both pictures of the details must
    // be the cross.
    saved.config = Rules::TavRulesConfig::Make(5, 2, -1, 0, 12, 0, 0);
    saved.playerInstanceList = {{"Ann", PlayerType::Human, 0, 0}, {"Bo", PlayerType::Human, 0, 0}};
    Match::DataManager::Instance()->SetCurrentGame(saved);
    GameDetails details(MenuLogic::Instance());
    EXPECT_TRUE(isCross(details.DragonPicture())) << details.DragonPicture().toStdString();
    EXPECT_TRUE(isCross(details.SpiritPicture())) << details.SpiritPicture().toStdString();
    EXPECT_TRUE(details.PlayerCountPicture().endsWith(QLatin1String("players_2")));
}

TEST(NewGameChoices, TheCastlePickerOffersOnlyTheCastlesForTheSeats) {
    AppHarness app(At({390, 844}));
    app.Runtime().GetPreferences().SetInt("BOARD", 9);  // a castle for four, stored by an older build
    NewGame game(MenuLogic::Instance());
    EXPECT_EQ(game.LayoutId(), 12);
    // Asks the controller anew on each call, so the same lambda gives the list for whatever number
    // of seats is set at that moment.
    auto values = [&game] {
        std::vector<int> ids;
        for (const QVariant& choice : game.CastleChoices()) {
            ids.push_back(choice.toMap().value("value").toInt());
        }
        return ids;
    };
    // The first castle of each list is the one shown when that number of seats is reached. Castles
    // 3 and 7 each stand in two lists, as they suit either number of seats.
    const struct {
        int seats;
        std::vector<int> castles;
    } cases[] = {{2, {12, 0, 1, 2, 3}}, {3, {13, 3, 4, 5, 6, 7}}, {4, {14, 7, 8, 9, 10, 11}}};
    for (const auto& c : cases) {
        // Seats are only added, never removed, so the cases must stay in rising order. One
        // controller serves all three.
        while (game.PlayerCount() < c.seats) {
            game.addComputer();
        }
        EXPECT_EQ(values(), c.castles) << c.seats;
        EXPECT_TRUE(game.PlayerCountPicture().endsWith(QStringLiteral("players_%1").arg(c.seats)))
            << game.PlayerCountPicture().toStdString();
        // The case before left its last castle chosen, 3 or 7, which the new list also offers.
        // Still the first castle is expected, so a change in the number of seats does not keep a
        // castle that would fit.
        EXPECT_EQ(game.LayoutId(), c.castles.front()) << c.seats;
        game.stepLayout(-1);
        EXPECT_EQ(game.LayoutId(), c.castles.back()) << "wraps among the seats' castles";
    }
}

// A press, a slow drag along the strip, a rest and a release, through the window as a finger would.
// The distance is in the strip's own units.
void Swipe(AppHarness& app, QQuickItem* strip, double dx) {
    // Both ends are mapped from the strip into the scene, so any scaling between the two is
    // already in the distance the pointer travels.
    const QPointF centre(strip->width() / 2, strip->height() / 2);
    const QPointF from = strip->mapToScene(centre);
    const QPointF to = strip->mapToScene(centre + QPointF(dx, 0));
    constexpr int kSteps = 12;
    constexpr int kRest = 6;
    QTest::mousePress(&app.Window(), Qt::LeftButton, {}, from.toPoint());
    for (int i = 1; i <= kSteps + kRest; ++i) {
        app.StepFrames(1);
        // The point is multiplied before it is divided, so the fraction is not cut to a whole
        // number: step 6 is halfway. From step 12 on the minimum holds the pointer at the end for
        // six more frames, and the release comes from a standstill.
        QTest::mouseMove(&app.Window(), (from + (to - from) * std::min(i, kSteps) / kSteps).toPoint(), 16);
    }
    QTest::mouseRelease(&app.Window(), Qt::LeftButton, {}, to.toPoint(), 16);
    app.Step(1.0);  // the strip settles
}

TEST(NewGameChoices, ASwipedStripSettlesOnAChoiceAndTheArrowsMoveItToo) {
    AppHarness app(At({390, 844}));
    app.StepFrames(2);
    app.Runtime().GetPreferences().SetInt("FirstTime", 0);
    MenuLogic::Instance()->GoTo("NewGame");
    app.StepFrames(2);
    // The page hands out its controller as a plain QObject. The cast gives null if it is of
    // another type, so the pointer is checked before use.
    auto* game = qobject_cast<NewGame*>(
        MenuLogic::Instance()->Element("NewGame")->property("controller").value<QObject*>());
    ASSERT_NE(game, nullptr);
    QQuickItem* dragons = app.Find("dragonChoiceStrip");
    // Dragging left brings in the next choice. 0.7 of the width still moves one choice and not
    // two, and the 0.3 further down is enough to move one back.
    Swipe(app, dragons, -dragons->width() * 0.7);
    EXPECT_EQ(game->DragonIndex(), 1) << "one choice along";
    EXPECT_EQ(app.Runtime().GetPreferences().GetInt("DRAGON", -1), 1);
    Swipe(app, dragons, dragons->width() * 0.3);
    EXPECT_EQ(game->DragonIndex(), 0) << "back the other way";
    EXPECT_EQ(app.Runtime().GetPreferences().GetInt("DRAGON", -1), 0);
    // The strip stands on its first castle, so a drag to the right has nowhere to go. Here a swipe
    // differs from the arrows, which wrap round to the last castle.
    Swipe(app, app.Find("castleChoiceStrip"), app.Find("castleChoiceStrip")->width() * 0.7);
    EXPECT_EQ(game->LayoutId(), 12) << "nothing before the first castle";
    // A tap on a strip opens its list, so a drag that begins with the same press must not be taken
    // for one.
    for (const char* picker : {"castleChoicePicker", "dragonChoicePicker"}) {
        EXPECT_FALSE(app.Find(picker)->isVisible()) << "a swipe opens no list: " << picker;
    }
    app.Tap("spiritChoiceNext");
    app.Step(1.0);
    EXPECT_EQ(game->SpiritIndex(), 1);
    EXPECT_EQ(app.Find("spiritChoiceStrip")->property("currentIndex").toInt(), 1)
        << "the strip follows the arrow";
    app.Screenshot("strips");
}

// The new-game page on the choices remembered from the last game, in German.
NewGame* OpenNewGame(AppHarness& app, int board, int dragon, int spirit) {
    app.StepFrames(2);
    auto& store = app.Runtime().GetPreferences();
    // All choices and the language are set before the page is opened, so that it is built with
    // them and has nothing to change afterwards.
    store.SetInt("FirstTime", 0);
    store.SetInt("BOARD", board);
    store.SetInt("DRAGON", dragon);
    store.SetInt("SPIRIT", spirit);
    Services::LocalizationManager::Instance()->SetCurrentLanguage(Services::Language::German);
    MenuLogic::Instance()->GoTo("NewGame");
    // One frame and no more: the test for sliding strips has to see the page as it first appears.
    // A caller that needs a settled page steps further by itself.
    app.StepFrames(1);
    return qobject_cast<NewGame*>(
        MenuLogic::Instance()->Element("NewGame")->property("controller").value<QObject*>());
}

// The normalized place of a list's view: 1 at the top of its rows, 0 at the bottom.
double NormalizedScroll(QQuickItem* list) {
    const double range = list->property("contentHeight").toDouble() - list->height();
    // A list view's content need not begin at 0, so the offset is measured from originY. With 1000
    // of content in a view of 400 the range is 600, and an offset of 300 gives 0.5. A list that
    // fits whole counts as being at the top.
    const double offset = list->property("contentY").toDouble() - list->property("originY").toDouble();
    return range > 0 ? 1.0 - offset / range : 1.0;
}

// How much of a row the list shows, 0 to 1, from where both are drawn.
double ShownPart(QQuickItem* list, QQuickItem* row) {
    const QRectF view = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    const QRectF drawn = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    // Both rectangles are in scene units, so scaling cancels out. A row half outside gives 0.5 and
    // one wholly outside gives 0. The row must have a height above 0, as it is the divisor.
    return drawn.intersected(view).height() / drawn.height();
}

// A tap on the choice a strip shows, where it is drawn: its whole list opens.
void OpenList(AppHarness& app, const QString& row) {
    // The argument is the common start of the names: dragonChoice leads to dragonChoiceStrip here,
    // and callers find dragonChoicePicker and its rows the same way.
    app.Tap(qobject_cast<QQuickItem*>(app.Find(row + "Strip")->property("currentItem").value<QObject*>()));
    app.Step(0.3);
}

class SettingPickers : public ::testing::TestWithParam<QSize> {};

TEST_P(SettingPickers, OpenOnTheRememberedChoicesWithoutSliding) {
    AppHarness app(At(GetParam()));
    NewGame* game = OpenNewGame(app, 2, 5, 9);
    ASSERT_NE(game, nullptr);
    // The index is a place in the strip, not a castle number. The castles for two are 12, 0, 1, 2,
    // 3, so the remembered castle 2 stands at place 3. For dragons and spirits the place and the
    // stored number are the same.
    const struct {
        const char* strip;
        int index;
    } strips[] = {{"castleChoiceStrip", 3}, {"dragonChoiceStrip", 5}, {"spiritChoiceStrip", 9}};
    // From the first frame on, each strip rests on its choice: nothing slides to it.
    for (int frame = 0; frame < 80; ++frame) {
        for (const auto& strip : strips) {
            QQuickItem* view = app.Find(strip.strip);
            auto* shown = qobject_cast<QQuickItem*>(view->property("currentItem").value<QObject*>());
            ASSERT_NE(shown, nullptr) << strip.strip;
            EXPECT_EQ(view->property("currentIndex").toInt(), strip.index) << strip.strip;
            // Where the shown choice is drawn: flush with the strip, not on its way there.
            EXPECT_NEAR(shown->mapToItem(view, QPointF(0, 0)).x(), 0.0, 0.5)
                << strip.strip << " frame " << frame;
        }
        // Pictures of the first and last of the 80 frames; they should show the same choices.
        if (frame == 0 || frame == 79) {
            app.Screenshot(QStringLiteral("frame%1").arg(frame));
        }
        app.StepFrames(1);
    }
}

TEST_P(SettingPickers, ATapOnAChoiceOpensItsListWhereATapOnARowChoosesIt) {
    AppHarness app(At(GetParam()));
    NewGame* game = OpenNewGame(app, 2, 5, 0);
    ASSERT_NE(game, nullptr);
    app.Step(0.5);

    // Dragon: the list opens over the page at the shown choice, position 5 at 0.51.
    OpenList(app, "dragonChoice");
    QQuickItem* picker = app.Find("dragonChoicePicker");
    ASSERT_TRUE(picker->isVisible());
    QQuickItem* list = app.Find("dragonChoicePickerList");
    EXPECT_NEAR(NormalizedScroll(list), 0.51, 0.005);
    EXPECT_EQ(list->property("count").toInt(), 11) << "none and the ten dragons";
    EXPECT_GT(ShownPart(list, app.Find("dragonChoicePickerRow5")), 0.99);
    app.Screenshot("dragon_list");
    QQuickItem* fourth = app.Find("dragonChoicePickerRow4");
    // The tap goes to where the row is drawn, so a row scrolled out of the list would miss. This
    // is checked first and stops the test there.
    ASSERT_GT(ShownPart(list, fourth), 0.99);
    app.Tap(fourth);
    app.Step(0.3);
    EXPECT_FALSE(picker->isVisible()) << "a tap on a row chooses and closes";
    EXPECT_EQ(game->DragonIndex(), 4);
    EXPECT_EQ(app.Runtime().GetPreferences().GetInt("DRAGON", -1), 4);
    EXPECT_EQ(app.Find("dragonChoiceStrip")->property("currentIndex").toInt(), 4) << "the strip shows it";

    // Castle for two: five rows, castle 12 first; castle 2 opens the list at 0.14.
    game->chooseLayout(2);
    app.StepFrames(2);
    OpenList(app, "castleChoice");
    QQuickItem* castles = app.Find("castleChoicePickerList");
    EXPECT_EQ(castles->property("count").toInt(), 5);
    EXPECT_NEAR(NormalizedScroll(castles), 0.14, 0.005);
    app.Screenshot("castle_list");
    // Rows are named by their value, not by their place. Row3 is castle 3, the fifth row after 12,
    // 0, 1 and 2; the row at place 3 would be castle 2.
    app.Tap("castleChoicePickerRow3");
    app.Step(0.3);
    EXPECT_EQ(game->LayoutId(), 3);
    EXPECT_FALSE(app.Find("castleChoicePicker")->isVisible());

    // Spirit: a tap beside the panel closes the list and chooses nothing.
    OpenList(app, "spiritChoice");
    // Spirit 0 is the first row, so the list opens at its very top, which is 1.
    EXPECT_NEAR(NormalizedScroll(app.Find("spiritChoicePickerList")), 1.0, 0.005);
    app.TapAt(QPointF(8, 8));
    app.Step(0.3);
    EXPECT_FALSE(app.Find("spiritChoicePicker")->isVisible());
    EXPECT_EQ(game->SpiritIndex(), 0);

    // The back key closes an open list and leaves the page where it is; the next one leaves it.
    OpenList(app, "spiritChoice");
    // The list must be open before the key is pressed. With no list open the same key would leave
    // the page, and the checks below would test something else.
    ASSERT_TRUE(app.Find("spiritChoicePicker")->isVisible());
    app.PressKey(Qt::Key_Escape);
    app.StepFrames(2);
    EXPECT_FALSE(app.Find("spiritChoicePicker")->isVisible());
    EXPECT_EQ(MenuLogic::Instance()->LastPageIdentifier(), QStringLiteral("NewGame"));
    app.PressKey(Qt::Key_Escape);
    app.StepFrames(2);
    EXPECT_NE(MenuLogic::Instance()->LastPageIdentifier(), QStringLiteral("NewGame"));
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, SettingPickers,
                         ::testing::Values(QSize(390, 844), QSize(844, 390)), [](const auto& param) {
                             // Names within a suite must differ, so this scheme has room for one
                             // upright and one wide window: 390 by 844 is Portrait, 844 by 390 is
                             // Landscape.
                             return param.param.width() < param.param.height() ? "Portrait" : "Landscape";
                         });

class LocalGame : public ::testing::TestWithParam<QSize> {};

// Looks through the whole popup for a named button. A popup must be up, since the current one is
// used without a check.
QQuickItem* PopupButton(const char* name) {
    return MenuLogic::Instance()->CurrentPopup()->findChild<QQuickItem*>(name);
}

// The first visit of the saved games asks whether to learn first; a no and its note lead to the list.
void DeclineTheLessons(AppHarness& app) {
    // A failed assertion here leaves this helper but not the test that called it, which would go
    // on with its own steps.
    ASSERT_TRUE(MenuLogic::Instance()->HasPopup()) << "the first visit offers the lessons";
    app.Tap(PopupButton("cancelButton"));
    // The offer and the note both have a confirmButton. These frames let the note take the offer's
    // place; without them the next tap could find the offer's button, which is a yes to the
    // lessons.
    app.StepFrames(2);
    app.Tap(PopupButton("confirmButton"));
    app.StepFrames(2);
}

TEST_P(LocalGame, TheFirstVisitOffersTheLessonsOnceAndEveryWayPastTheNoLeadsToTheList) {
    // The first three ways differ in how the note is closed. The last differs in how the offer
    // itself is refused.
    enum class Way { NoteButton, Veil, BackKey, BackKeyOnTheOffer };
    for (Way way : {Way::NoteButton, Way::Veil, Way::BackKey, Way::BackKeyOnTheOffer}) {
        SCOPED_TRACE(static_cast<int>(way));
        // A new app for each way, so that each begins with a first visit.
        AppHarness app(At(GetParam()));
        app.StepFrames(2);
        app.Tap(HomeButton("MENU_BTN_LOCAL"));
        app.StepFrames(2);
        MenuLogic* menu = MenuLogic::Instance();
        ASSERT_TRUE(menu->HasPopup());
        EXPECT_FALSE(app.Find("newGameButton")->isVisible()) << "the list waits behind the offer";
        if (way == Way::NoteButton) {
            app.Screenshot("offer");
        }
        if (way == Way::BackKeyOnTheOffer) {
            app.PressKey(Qt::Key_Escape);  // a no, as the cancel button
        } else {
            app.Tap(PopupButton("cancelButton"));
        }
        app.StepFrames(2);
        ASSERT_TRUE(menu->HasPopup()) << "a no is answered with a note";
        if (way == Way::NoteButton) {
            app.Screenshot("note");
            app.Tap(PopupButton("confirmButton"));
        } else if (way == Way::Veil) {
            app.TapAt(PopupButton("backgroundButton")->mapToScene(QPointF(20, 20)));  // clear of the panel
        } else {
            // Reached by both back-key ways, so the last one presses the key twice: once for the
            // offer and once for the note.
            app.PressKey(Qt::Key_Escape);
        }
        app.StepFrames(2);
        EXPECT_FALSE(menu->HasPopup());
        EXPECT_EQ(menu->ActivePages(), QStringList{"Offline"});
        EXPECT_TRUE(app.Find("newGameButton")->isVisible());
        EXPECT_TRUE(app.Find("emptyNote")->isVisible());
        // Later visits go straight to the list.
        menu->GoTo("MainScreen");
        app.StepFrames(2);
        app.Tap(HomeButton("MENU_BTN_LOCAL"));
        app.StepFrames(2);
        EXPECT_FALSE(menu->HasPopup());
        EXPECT_TRUE(app.Find("newGameButton")->isVisible());
    }
}

TEST_P(LocalGame, AYesToTheFirstVisitsOfferStartsTheFirstLesson) {
    AppHarness::Options options = At(GetParam());
    options.wire = [](Platform::Runtime& runtime) {
        App::Wire(runtime);
        // This has to follow App::Wire, which sets up the gameplay scene itself. The test needs to
        // see that the scene is loaded, not a running lesson.
        runtime.GetScenes().Register(Platform::kGameplayScene, "Scenes/Splash");
    };
    AppHarness app(options);
    app.StepFrames(2);
    app.Tap(HomeButton("MENU_BTN_LOCAL"));
    app.StepFrames(2);
    app.Tap(PopupButton("confirmButton"));
    app.StepFrames(2);
    EXPECT_TRUE(app.Runtime().GetScenes().IsLoaded(Platform::kGameplayScene));
    EXPECT_TRUE(Match::DataManager::Instance()->isTutorialMode);
}

TEST_P(LocalGame, SetUpByTapsStartsAMatchThenTheListResumesOneAndDeletesAnother) {
    AppHarness app(At(GetParam()));
    app.StepFrames(2);
    for (int match = 0; match < 2; ++match) {
        app.Tap(HomeButton("MENU_BTN_LOCAL"));
        app.StepFrames(2);
        // The second round is a later visit, which goes to the list without asking, so there is no
        // popup to decline.
        if (match == 0) {
            DeclineTheLessons(app);
        }
        app.Screenshot(QStringLiteral("saved-games-%1").arg(match));
        app.Tap("newGameButton");
        app.StepFrames(2);
        // The host sits alone at first. The computer added next makes the two seats a match needs,
        // and the later tap on play relies on it.
        EXPECT_FALSE(app.Find("playButton")->property("interactable").toBool());
        app.Tap("addComputerButton");
        app.Tap("dragonChoiceNext");
        app.StepFrames(2);
        app.Screenshot(QStringLiteral("new-game-%1").arg(match));
        app.Tap("playButton");
        app.StepFrames(2);
        ASSERT_TRUE(app.Runtime().GetScenes().IsLoaded(Platform::kGameplayScene));
        // Each match has its save file as soon as it starts: one after the first round, two after
        // the second.
        EXPECT_EQ(QDir(app.DataDir() + "/SaveFiles").entryList({"*.tvs"}).size(), match + 1);
        ExpectMatchMusic(app, "a new match");
        // Back to the menus, as leaving a match does.
        app.Runtime().GetScenes().Load(Platform::kMenuScene);
        app.StepFrames(2);
    }
    app.Tap(HomeButton("MENU_BTN_LOCAL"));
    app.StepFrames(2);
    app.Screenshot("saved-games-two");
    app.Tap("savedGame0");
    app.StepFrames(2);
    app.Screenshot("details");
    MenuLogic* menu = MenuLogic::Instance();
    // The details open over the saved games, so both pages are active while the list itself is
    // hidden. Deleting the game takes the details away and leaves the list page alone.
    EXPECT_EQ(menu->ActivePages(), (QStringList{"Offline", "GameDetails"}));
    EXPECT_FALSE(menu->Element("SavedGamesList")->isVisible());
    app.Tap("deleteButton");
    app.StepFrames(2);
    app.Screenshot("delete-question");
    app.Tap(menu->CurrentPopup()->findChild<QQuickItem*>("confirmButton"));
    app.StepFrames(2);
    EXPECT_EQ(menu->ActivePages(), QStringList{"Offline"});
    EXPECT_EQ(QDir(app.DataDir() + "/SaveFiles").entryList({"*.tvs"}).size(), 1);
    // The game that was not deleted is now the first row, so the same name finds it.
    app.Tap("savedGame0");
    app.StepFrames(2);
    app.Tap("resumeButton");
    app.StepFrames(2);
    EXPECT_TRUE(app.Runtime().GetScenes().IsLoaded(Platform::kGameplayScene));
    EXPECT_TRUE(Match::DataManager::Instance()->HasCurrentGame());
    EXPECT_EQ(Match::DataManager::Instance()->CurrentGame().config.playerCount, 2);
    ExpectMatchMusic(app, "a resumed match");
}

TEST_P(LocalGame, TheTutorialOfferStartsTheFirstLessonOrLeavesTheHomePageWhole) {
    AppHarness::Options options = At(GetParam());
    // A bare stand-in for the match screen: what it does with a lesson is not the menus' business.
    options.wire = [](Platform::Runtime& runtime) {
        App::Wire(runtime);
        runtime.GetScenes().Register(Platform::kGameplayScene, "Scenes/Splash");
    };
    AppHarness app(options);
    app.StepFrames(2);
    app.Tap(HomeButton("MENU_BTN_TUTORIAL"));
    app.StepFrames(2);
    MenuLogic* menu = MenuLogic::Instance();
    app.Screenshot("tutorial-offer");
    app.Tap(menu->CurrentPopup()->findChild<QQuickItem*>("cancelButton"));
    app.StepFrames(2);
    EXPECT_FALSE(menu->HasPopup());
    // Unlike the offer on the saved games, a no here is not followed by a note: the home page is
    // back at once.
    EXPECT_EQ(menu->ActivePages(), QStringList{"MainScreen"});
    app.Tap(HomeButton("MENU_BTN_TUTORIAL"));
    app.StepFrames(2);
    bool tutorialLoaded = false;
    // The state is judged inside the signal, at the moment the scene loads. Lesson mode, no
    // current game and the first step must all be set by then, since the match screen can read
    // them from that point on.
    QObject::connect(&app.Runtime().GetScenes(), &Platform::Scenes::SceneLoaded, [&](int scene) {
        auto* data = Match::DataManager::Instance();
        tutorialLoaded = scene == Platform::kGameplayScene && data->isTutorialMode &&
                         !data->HasCurrentGame() && data->tutorialStep == Match::TutorialStep::Intro;
    });
    app.Tap(menu->CurrentPopup()->findChild<QQuickItem*>("confirmButton"));
    app.StepFrames(1);
    EXPECT_TRUE(tutorialLoaded);
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, LocalGame, ::testing::Values(QSize(390, 844), QSize(1024, 768)),
                         [](const auto& param) {
                             return param.param.width() < param.param.height() ? "Portrait" : "Landscape";
                         });

}  // namespace
}  // namespace Tav::Menus
