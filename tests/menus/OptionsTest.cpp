// Options by taps: each switch applies at once and is what the next run reads.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "app/App.h"
#include "harness/AppHarness.h"
#include "match/DataManager.h"
#include "menus/MenuLogic.h"
#include "menus/Options.h"
#include "platform/Preferences.h"
#include "platform/SceneIds.h"
#include "services/audio/AudioManager.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Menus {
namespace {

// Drives the options page through its switches in one long run, once for each window shape, and
// compares three places: the running services, the stored preferences and the items on screen. The
// steps build on each other: the replay is switched off first so that switching it on can raise
// the question, and the language is changed before the German layout is measured. The next run is
// stood in for by reading the same store again at the end, not by a second app.
class OptionsPage : public ::testing::TestWithParam<QSize> {};

TEST_P(OptionsPage, SwitchesAndTheLanguageApplyAtOnceAndAreStoredForTheNextRun) {
    Testing::AppHarness::Options options;
    options.wire = App::Wire;
    options.scene = Platform::kMenuScene;
    options.window = GetParam();
    Testing::AppHarness app(options);
    app.StepFrames(2);
    MenuLogic::Instance()->GoTo("Options");
    app.StepFrames(2);
    auto& store = app.Runtime().GetPreferences();

    // One tap flips each switch from its starting state: sound, music and replay were on and end
    // as 0, speed was off and ends as 1.
    app.Tap("soundToggleSwitch");
    app.Tap("musicToggleSwitch");
    app.Tap("speedToggleSwitch");
    app.Tap("replayToggleSwitch");  // off at once
    app.StepFrames(1);
    EXPECT_FALSE(Services::AudioManager::Instance()->SoundOn());
    EXPECT_FALSE(Services::AudioManager::Instance()->MusicOn());
    for (const char* key : {"SFX", "MSC", "REPLAY"}) {
        // The fallback of -1 tells a key that was never stored from one stored as 0.
        EXPECT_EQ(store.GetInt(key, -1), 0) << key;
    }
    EXPECT_EQ(store.GetInt("SPEED", -1), 1);
    // Checks the options the match data holds in memory, not just the store, so the speed needs no
    // restart.
    EXPECT_EQ(Options::MatchTimeScale(Match::DataManager::Instance()->Options()),
              Options::kFastMatchTimeScale);
    EXPECT_EQ(app.Find("zoomToggle")->isVisible(), GetParam().height() > GetParam().width())
        << "zooming is for the portrait board";

    // Turning the replay back on asks; confirming stores it.
    app.Tap("replayToggleSwitch");
    app.StepFrames(1);
    // Still 0 while the question is open; the tap on the switch alone must not store anything.
    EXPECT_EQ(store.GetInt("REPLAY", -1), 0);
    app.Tap(MenuLogic::Instance()->CurrentPopup()->findChild<QQuickItem*>("confirmButton"));
    app.StepFrames(1);
    EXPECT_EQ(store.GetInt("REPLAY", -1), 1);
    EXPECT_TRUE(app.Find("replayToggle")->property("checked").toBool());

    for (int press = 0; press < 3; ++press) {
        app.Tap("languageButton");  // English, Italian, French, German
    }
    app.StepFrames(1);
    EXPECT_EQ(app.Find("languageText")->property("text").toString(), "Deutsch");
    QStringList shown;
    // Children without a text property add empty strings, which do no harm to the search below.
    for (QQuickItem* item : app.Find("soundToggle")->findChildren<QQuickItem*>()) {
        shown.append(item->property("text").toString());
    }
    EXPECT_TRUE(shown.contains("Soundeffekte")) << "every label follows at once";
    app.Screenshot("options-german");
    // As drawn in German: each name in two lines at most, clear of its row's edges, and every row
    // inside the paper's gold frame (10 of its 160 units in at the top, 16 at the bottom).
    app.Polish();
    // The paper is reached as the row's grandparent, so an extra level between row and paper in
    // the layout would make the measurements below use the wrong item.
    QQuickItem* paper = app.Find("soundToggle")->parentItem()->parentItem();
    const QRectF sheet = paper->mapRectToScene(QRectF(0, 0, paper->width(), paper->height()));
    // The frame scales with the paper: at a height of 480 the rows must stay 30 below its top and
    // 48 above its bottom.
    const qreal frameTop = sheet.top() + sheet.height() * 10 / 160;
    const qreal frameBottom = sheet.bottom() - sheet.height() * 16 / 160;
    for (const char* name : {"soundToggle", "musicToggle", "speedToggle", "batteryToggle", "replayToggle"}) {
        QQuickItem* row = app.Find(name);
        // Row and paper are both taken to scene coordinates, as their own coordinates could not be
        // compared.
        const QRectF drawn = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        EXPECT_GT(drawn.top(), frameTop) << name;
        EXPECT_LT(drawn.bottom(), frameBottom) << name;
        QQuickItem* label = app.Find(QStringLiteral("%1Label").arg(QLatin1String(name)));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_LE(label->property("lineCount").toInt(), 2) << name;
        // The text is centred in a label that may be taller than it. With the label at 10, 40 high
        // and a text of 30, the text runs from 15 to 45, so the row must be at least 53 high to
        // leave 8 below.
        const qreal textTop = label->y() + (label->height() - label->property("contentHeight").toReal()) / 2;
        EXPECT_GE(textTop, 8) << name << " touches its row";
        EXPECT_LE(textTop + label->property("contentHeight").toReal(), row->height() - 8) << name;
    }
    // The next run reads the same store.
    EXPECT_EQ(store.GetString(Services::LocalizationManager::kLanguagePreference), "German");
    // A new OptionsPrefs on the store sees only what was written there, as a newly started app
    // would.
    EXPECT_FALSE(Match::OptionsPrefs(store).SoundEnabled());
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, OptionsPage, ::testing::Values(QSize(390, 844), QSize(1024, 768)),
                         [](const auto& param) {
                             return param.param.width() < param.param.height() ? "Portrait" : "Landscape";
                         });

}  // namespace
}  // namespace Tav::Menus
