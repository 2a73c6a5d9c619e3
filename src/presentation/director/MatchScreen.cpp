/*
 * Prepares everything a match needs on one scene root and then starts it. The current game is
 * settled first, either kept, filled in with a watched game or replaced by a lesson's seats,
 * because the director and the controller both work from it. The director is created next, a
 * MatchScene collects the callbacks that tie it to music, menu, lessons and computer players, and
 * the controller takes that scene over. A lesson's driver is attached last, still ahead of the
 * start, so that it can hear the consequences from the beginning.
 */
#include "presentation/director/MatchScreen.h"

#include <array>

#include "match/AIPlanner.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "platform/Runtime.h"
#include "platform/SceneIds.h"
#include "presentation/director/MatchPreview.h"
#include "presentation/director/TavGraphicManager.h"
#include "rules/MatchText.h"
#include "services/audio/AudioManager.h"
#include "services/localization/LocalizationManager.h"
#include "tutorial/TutorialManager.h"

namespace Tav::Presentation {
namespace {

// Two computer seats over the preview's own configuration, which deals for two, so the name list
// has to keep that length.
Rules::GameInstance WatchedGame() {
    static const std::array<const char*, 2> kNames = {"Ayla", "Bruno"};
    Rules::GameInstance game;
    game.config = MatchPreview::DefaultConfig();
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The third value counts down from -1, giving the seats -1 and -2, so the two never share
        // a number.
        game.playerInstanceList.push_back(
            {kNames[i], Rules::PlayerType::AI_MEDIUM, -static_cast<int>(i) - 1, 0});
    }
    return game;
}

// A lesson's driver on top of the match: it gates the input and hears of every consequence.
void SetUpLesson(QQuickItem& root, Match::DataManager& data, TavGraphicManager* director,
                 const std::function<void()>& loadMenu, std::function<void()> graduated) {
    // Without a configuration the match goes on as usual, only with no lesson driver over it.
    auto config = Tutorial::TutorialConfiguration::Load();
    if (!config) {
        return;
    }
    // The callbacks below may be called after the director is gone; the QPointer then reads null,
    // where a plain pointer would dangle.
    QPointer<TavGraphicManager> view(director);
    Tutorial::TutorialManager::Scene lesson;
    lesson.root = &root;
    lesson.input = &director->Input();
    // Gives null both when the director is gone and when it has no views, so two tests are needed
    // before the boards are reached.
    lesson.boards = [view]() -> BoardView::TavPlayerBoardManager* {
        return view && view->Views() ? &view->Views()->Boards() : nullptr;
    };
    lesson.castleTile = [view](Rules::CellIndex cell) -> BoardView::TavTileGraphic* {
        return view && view->Views() ? view->Views()->Castle().TileAt(cell) : nullptr;
    };
    lesson.shown = [view] { return view ? view->Shown() : nullptr; };
    lesson.landscape = [view] { return view && view->IsLandscape(); };
    lesson.seatName = [view](int seat) { return view ? view->SeatName(seat) : QString(); };
    lesson.reloadScene = [] {
        if (auto* runtime = Platform::Runtime::Instance()) {
            runtime->GetScenes().Load(Platform::kGameplayScene);
        }
    };
    lesson.gotoMenu = loadMenu;
    lesson.graduated = std::move(graduated);
    auto* driver = new Tutorial::TutorialManager(std::move(lesson), director);
    // A driver that fails to start gets no consequences; the watcher is registered only after this
    // succeeds.
    if (!driver->Init(data, std::move(*config))) {
        return;
    }
    QPointer<Tutorial::TutorialManager> watching(driver);
    // The flag tells the two moments of a consequence apart: false as it starts, true once it has
    // been played.
    director->WatchConsequences([watching](const Rules::GeneralConsequence& consequence, bool played) {
        if (!watching) {
            return;
        }
        if (played) {
            watching->ConsequencePlayed(consequence);
        } else {
            watching->ConsequenceStarted(consequence);
        }
    });
}

}  // namespace

void SetUpMatchScene(QQuickItem& root, Match::DataManager& data, std::function<void()> loadMenu,
                     MatchFlow::Hooks flowHooks) {
    // A game that was already chosen is left untouched.
    if (!data.HasCurrentGame()) {
        data.SetCurrentGame(WatchedGame());
    }
    if (data.isTutorialMode) {
        // The lesson's seats are known before its match is dealt, so the view knows who plays here.
        Rules::GameInstance lesson;
        try {
            Rules::MatchText::StringToConfig(Tutorial::GetTutorialSave(data.tutorialStep), lesson);
        } catch (const Rules::RulesDataError&) {
            // The controller reports the unreadable lesson when it loads it.
        }
        // The lesson's seats carry text keys for names: the learner, and the one who teaches.
        if (auto* texts = Services::LocalizationManager::Instance()) {
            // Seat 0 takes the learner's fixed key, while any other seat uses its stored name as
            // the key. A name with no matching text stays as it is.
            for (std::size_t seat = 0; seat < lesson.playerInstanceList.size(); ++seat) {
                auto& name = lesson.playerInstanceList[seat].playerName;
                const QString key =
                    seat == 0 ? QStringLiteral("TUTORIAL_NAME_PLAYER") : QString::fromStdString(name);
                if (texts->HasText(key)) {
                    name = texts->Text(key).toStdString();
                }
            }
        }
        data.SetCurrentGame(std::move(lesson));
    }
    // Copied out before the hooks are moved into the director, since the moved-from function could
    // no longer be relied on when the lesson is set up.
    auto graduated = flowHooks.lessonsGraduated;
    auto* director = new TavGraphicManager(root);
    director->SetFlowHooks(std::move(flowHooks));
    Match::MatchScene scene(*director);
    scene.lessonSave = [](Match::TutorialStep lesson) { return Tutorial::GetTutorialSave(lesson); };
    scene.input = &director->Input();
    scene.makePlanner = [] { return std::make_unique<Match::AIPlanner>(); };
    scene.loadMenu = loadMenu;
    // The menus fade their music out on the way in; the match starts its own, unless music is off.
    scene.playMatchMusic = [] {
        if (auto* audio = Services::AudioManager::Instance()) {
            audio->PlayGamePlayMusic();
        }
    };
    scene.stopMusic = [] {
        if (auto* audio = Services::AudioManager::Existing()) {
            audio->StopMainMusic();
        }
    };
    // The scene is moved away here, so every callback has to be set above this point.
    auto* controller = new Match::MatchController(data, std::move(scene), {}, &root);
    // Reads the seats from the data manager, which is why the lesson's seats were stored there
    // earlier.
    director->Attach(controller, data.CurrentGame().playerInstanceList, data.CurrentGame().isOnline);
    if (data.isTutorialMode) {
        SetUpLesson(root, data, director, loadMenu, std::move(graduated));
    }
    // The match begins on the turn-order intro's start button.
    controller->SceneStart();
}

}  // namespace Tav::Presentation
