#include "presentation/replay/GameListPanel.h"

#include <memory>

#include "boardview/boards/MatchArt.h"
#include "match/DataManager.h"
#include "online/LobbyGamesService.h"
#include "online/OnlineClient.h"
#include "platform/Routine.h"
#include "platform/Runtime.h"
#include "services/audio/AudioManager.h"
#include "services/localization/LocalizationManager.h"
#include "widgets/GameRow.h"

namespace Tav::Presentation {

GameListPanel::GameListPanel(Match::DataManager& dataManager, Hooks listHooks, QObject* parent)
    : QObject(parent), data(dataManager), hooks(std::move(listHooks)) {
    setObjectName(QStringLiteral("gameList"));
    // The rows' dates and computers' names are written in the current language.
    if (auto* texts = Services::LocalizationManager::Instance()) {
        connect(texts, &Services::LocalizationManager::LanguageUpdated, this, &GameListPanel::changed);
    }
    if (hooks.client != nullptr) {
        // News of another match shows on the button; this match's own news plays on the board.
        connect(hooks.client, &Online::OnlineClient::ItsYourTurn, this,
                [this](const Online::AsynchGame& game) { NewsOf(game.id); });
        connect(hooks.client, &Online::OnlineClient::GameOver, this,
                [this](int, const Online::AsynchGame& game) { NewsOf(game.id); });
        connect(hooks.client, &Online::OnlineClient::SessionChanged, this, &GameListPanel::changed);
    }
    if (hooks.lobby != nullptr) {
        connect(hooks.lobby, &Online::LobbyGamesService::FetchErrorOccurred, this,
                [this](const Online::OnlineError& error) { FetchFailed(error); });
    }
}

GameListPanel* GameListPanel::Attach(QQuickItem& sceneRoot, Platform::Runtime& runtime,
                                     Match::DataManager& data, Hooks hooks) {
    auto* panel = new GameListPanel(data, std::move(hooks), &sceneRoot);
    runtime.GetTemplates().Instantiate(
        QString::fromLatin1(kTemplate), &sceneRoot,
        {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(panel)}});
    return panel;
}

std::string GameListPanel::CurrentId() const {
    return data.HasCurrentGame() ? data.CurrentGame().savePath : std::string();
}

bool GameListPanel::SignedIn() const {
    return hooks.client != nullptr && hooks.client->CurrentSession().has_value();
}

void GameListPanel::NewsOf(const std::string& challengeId) {
    // With the list open the news shows in its next refresh.
    if (!open && challengeId != CurrentId() && !news) {
        news = true;
        emit changed();
    }
}

void GameListPanel::toggle() {
    if (open) {
        close();
    } else {
        Open();
    }
}

void GameListPanel::Open() {
    open = true;
    news = false;
    problem.clear();
    localGames = Match::LocalGamesToSwitchTo(data.GetGameList(), CurrentId());
    onlineGames.clear();
    refresh.Stop();
    loading = SignedIn() && hooks.lobby != nullptr;
    if (loading) {
        refresh = Platform::Start(this, Refresh());
    }
    emit changed();
}

void GameListPanel::close() {
    if (!open) {
        return;
    }
    open = false;
    refresh.Stop();
    emit changed();
}

Platform::Routine GameListPanel::Refresh() {
    while (SignedIn()) {
        // Shared with the answer, which may come after this routine was stopped.
        auto finished = std::make_shared<bool>(false);
        QPointer<GameListPanel> self(this);
        hooks.lobby->FetchData(
            [self, finished] {
                *finished = true;
                if (self && self->open) {
                    self->FetchDone();
                }
            },
            [finished] { *finished = true; });
        // A plain pointer in the wait: the frame keeps the flag alive, and the wait's callable
        // stays trivially copyable (a shared pointer captured there is released twice).
        const bool* done = finished.get();
        co_await Platform::Until([done] { return *done; });
        co_await Platform::Seconds(kRefreshSeconds);
    }
    loading = false;
    onlineGames.clear();
    emit changed();
}

void GameListPanel::FetchDone() {
    onlineGames = Match::OnlineGamesToSwitchTo(hooks.lobby->RunningList(), CurrentId());
    loading = false;
    problem.clear();
    emit changed();
}

void GameListPanel::FetchFailed(const Online::OnlineError& error) {
    if (!open || error.type == Online::ErrorCode::BACKEND_THROTTLE) {
        return;  // the next refresh asks again; the rows stay as they were
    }
    loading = false;
    onlineGames.clear();
    // A list that cannot be fetched is told in the list, a time-out too: an unreachable server
    // is not a player without games. The match on screen goes on.
    problem = QStringLiteral("ONLINE_ERROR_") + QString::fromUtf8(Online::ErrorName(error.type).data());
    emit changed();
}

QString GameListPanel::OnlineNotice() const {
    if (!SignedIn() || hooks.lobby == nullptr) {
        return QStringLiteral("GAMELIST_SIGN_IN");
    }
    if (!problem.isEmpty()) {
        return problem;
    }
    if (loading) {
        return QStringLiteral("GAMELIST_LOADING");
    }
    return onlineGames.empty() ? QStringLiteral("GAMELIST_NO_ONLINE") : QString();
}

QVariantList GameListPanel::LocalRows() const {
    QVariantList rows;
    for (const auto& game : localGames) {
        rows.append(Widgets::LocalGameRow(game, BoardView::AllAtlases()));
    }
    return rows;
}

QVariantList GameListPanel::OnlineRows() const {
    QVariantList rows;
    for (const auto& entry : onlineGames) {
        rows.append(Widgets::OnlineGameRow(entry.record, entry.game, BoardView::AllAtlases()));
    }
    return rows;
}

void GameListPanel::WhenLeft(std::function<void()> action) {
    if (!hooks.leaveWhenSent) {
        action();
        return;
    }
    QPointer<GameListPanel> self(this);
    hooks.leaveWhenSent([self, action = std::move(action)] {
        if (self) {
            action();
        }
    });
}

void GameListPanel::openLocal(int row) {
    if (switching || row < 0 || row >= static_cast<int>(localGames.size())) {
        return;
    }
    switching = true;
    // A copy: the list may be refreshed while the last move is still being sent.
    WhenLeft([this, game = localGames[static_cast<std::size_t>(row)]] { SwitchToLocal(game); });
}

void GameListPanel::SwitchToLocal(const Rules::GameInstance& game) {
    close();
    data.saveList.clear();
    data.SetCurrentGame(game);
    if (auto* audio = Services::AudioManager::Instance()) {
        audio->SetBackgroundMusicPlay(false);
    }
    if (hooks.reloadScene) {
        hooks.reloadScene();
    }
}

void GameListPanel::openOnline(int row) {
    if (switching || !hooks.openOnline || row < 0 || row >= static_cast<int>(onlineGames.size())) {
        return;
    }
    switching = true;
    WhenLeft([this, id = onlineGames[static_cast<std::size_t>(row)].game.id] { SwitchToOnline(id); });
}

void GameListPanel::SwitchToOnline(const std::string& challengeId) {
    QPointer<GameListPanel> self(this);
    // The match is fetched afresh; this one stays on screen until the other is ready to open.
    hooks.openOnline(challengeId, [self](Online::MaybeError error) {
        if (!self) {
            return;
        }
        if (!error) {
            if (auto* audio = Services::AudioManager::Instance()) {
                audio->SetBackgroundMusicPlay(false);
            }
            return;
        }
        self->switching = false;
        self->problem =
            QStringLiteral("ONLINE_ERROR_") + QString::fromUtf8(Online::ErrorName(error->type).data());
        emit self->changed();
    });
}

}  // namespace Tav::Presentation
