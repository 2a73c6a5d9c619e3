#include "app/App.h"

#include "app/MatchEndAchievements.h"
#include "app/OnlinePlay.h"
#include "devtools/DeveloperBench.h"
#include "devtools/QmlTypes.h"
#include "lobby/LobbyPages.h"
#include "match/ComputerConfig.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "menus/BackCallback.h"
#include "menus/MatchOptions.h"
#include "menus/MenuLogic.h"
#include "menus/MenuPages.h"
#include "menus/SplashLoader.h"
#include "menus/achievements/AchievementKeeper.h"
#include "menus/achievements/PlayAwards.h"
#include "platform/SceneIds.h"
#include "presentation/director/MatchScreen.h"
#include "presentation/replay/GameListPanel.h"
#include "services/Services.h"

namespace Tav::App {

void Wire(Platform::Runtime& runtime) {
    // Texts, sound and layouts come first: every scene's QML imports them.
    Services::Install(runtime);
    // The game records, saves and preferences live as long as the app: scenes hand games on through it.
    new Match::DataManager(runtime.GetDataFolder().Path(), runtime.GetPreferences(), &runtime);
    // The computer players' personalities for the whole run: the developer bench tunes them, every
    // later match's computer seats play them.
    new Match::ComputerConfig(&runtime);
    // The back key has one handler for the whole app; pages and the match set theirs.
    new Menus::BackCallback(runtime, &runtime);
    Menus::RegisterMenuPages();
    // One client of the backend for the whole run; the lobby and the match reach it through here.
    new OnlinePlay(runtime, *Match::DataManager::Instance(), &runtime);
    Lobby::RegisterLobbyPages(*OnlinePlay::Instance());
    // Made at start-up, not on the first award, so progress that was never reported goes out now.
    new Menus::AchievementKeeper(runtime.GetPreferences(),
                                 std::make_unique<Menus::LocalAchievementService>(runtime.GetPreferences()),
                                 &runtime);
    runtime.GetScenes().Register(Platform::kInitScene, "Scenes/Splash",
                                 [&runtime](QQuickItem& root) { new Menus::SplashLoader(root, runtime); });
    runtime.GetScenes().Register(Platform::kMenuScene, "Scenes/Menu",
                                 [&runtime](QQuickItem& root) { new Menus::MenuLogic(root, runtime); });
    // The match scene plays the current game; opened directly, a match between computer seats.
    runtime.GetScenes().Register(Platform::kGameplayScene, "Scenes/Match", [&runtime](QQuickItem& root) {
        auto hooks = OnlinePlay::Instance()->FlowHooks();
        // A finished match's awards come with its save's deletion, so they are given once.
        hooks.matchEndAwarded = [](const Presentation::MatchEndAwards& awards) {
            if (auto* keeper = Menus::AchievementKeeper::Instance()) {
                AwardMatchEnd(*keeper, awards);
            }
        };
        hooks.lessonsGraduated = [] {
            if (auto* keeper = Menus::AchievementKeeper::Instance()) {
                keeper->AchieveProgress(Menus::AchievementIds::GRADUATE);
            }
        };
        // Every way out waits for an online match's last move to reach the server.
        const auto leaveWhenSent = [](std::function<void()> leave) {
            OnlinePlay::Instance()->LeaveWhenSent(std::move(leave));
        };
        Presentation::SetUpMatchScene(
            root, *Match::DataManager::Instance(),
            [&runtime, leaveWhenSent] {
                leaveWhenSent([&runtime] { runtime.GetScenes().Load(Platform::kMenuScene); });
            },
            std::move(hooks));
        // An online match is tied to the backend once its rules are dealt.
        OnlinePlay::Instance()->BindScene(root);
        // The match screen cannot see the menus; what it shows during play earns achievements here.
        if (auto* controller = root.findChild<Match::MatchController*>()) {
            Menus::AwardFromPlay(*controller, *Match::DataManager::Instance());
        }
        // The player's other games, to switch to from the match; a lesson keeps to itself.
        QPointer<Presentation::GameListPanel> gameList;
        if (!Match::DataManager::Instance()->isTutorialMode) {
            auto& online = *OnlinePlay::Instance();
            Presentation::GameListPanel::Hooks list;
            list.client = &online.Client();
            list.lobby = &online.Lobby();
            list.reloadScene = [&runtime] { runtime.GetScenes().Load(Platform::kGameplayScene); };
            list.openOnline = [&online](const std::string& id, auto done) {
                online.OpenGame(id, std::move(done));
            };
            list.leaveWhenSent = leaveWhenSent;
            gameList = Presentation::GameListPanel::Attach(root, runtime, *Match::DataManager::Instance(),
                                                           std::move(list));
        }
        // The options panel over the match, with its pace and the way back to the menus.
        QPointer<Menus::MatchOptions> options = Menus::MatchOptions::Attach(root, runtime);
        options->SetLeaveGuard(leaveWhenSent);
        // The back key closes the list of games when it is open, else it is the options' key;
        // while a leave waits for the last move it does nothing.
        if (auto* back = Menus::BackCallback::Instance()) {
            back->Set(options, [gameList, options] {
                if (OnlinePlay::Instance()->Leaving()) {
                    return;
                }
                if (gameList && gameList->IsOpen()) {
                    gameList->close();
                } else if (options) {
                    options->Back();
                }
            });
        }
    });
    // The developer bench: computer personalities tuned by hand and computer series.
    DevTools::RegisterQmlTypes();
    runtime.GetScenes().Register(Platform::kDeveloperScene, "Scenes/Developer", [&runtime](QQuickItem& root) {
        DevTools::SetUpDeveloperScene(root, runtime.GetDataFolder().Path(),
                                      [&runtime] { runtime.GetScenes().Load(Platform::kMenuScene); });
    });
}

void Open(Platform::Runtime& runtime) {
    Platform::Scenes& scenes = runtime.GetScenes();
    const int first = runtime.Launch().scene;
    if (scenes.IsRegistered(first)) {
        scenes.Load(first);
    }
}

}  // namespace Tav::App
