#include "match/online/OnlineMatch.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>

#include "match/DataManager.h"
#include "match/IGraphicManager.h"
#include "match/MatchController.h"
#include "online/OnlineClient.h"
#include "online/WireNames.h"
#include "rules/MatchText.h"
#include "rules/TavRules.h"

namespace Tav::Match {
namespace {

Q_LOGGING_CATEGORY(LogOnlineMatch, "tav.match.online")

using Rules::PlayerType;

constexpr char kBotName[] = "AI_NAME_MEDIUM";
constexpr int kBotAvatar = -2;

// The match shows a person's avatar by its code, as the lobby does: 0 is the first picture one
// can choose, not the seat's own, and a code that names no picture shows the first one too.
int AvatarOf(const Online::AsyncGamePlayer& player) {
    return Online::ChosenAvatar(player.avatarCode).value_or(0);
}

}  // namespace

std::optional<Rules::GameInstance> GameFromChallenge(const Online::AsynchGame& challenge) {
    const auto& data = challenge.data;
    const int seats = static_cast<int>(data.orderedPlayers.size());
    if (!challenge.me || *challenge.me < 0 || *challenge.me >= seats) {
        return std::nullopt;
    }
    Rules::GameInstance game;
    game.config = Rules::TavRulesConfig::Make(data.randomSeed, seats, data.startingPlayerLocalId, 0, 0, 0, 0);
    const auto named = data.customMeta.namedStringProperties.find(Wire::ConfigEntry);
    try {
        if (named != data.customMeta.namedStringProperties.end() && !named->second.empty()) {
            // The server deals from this header too; its seats are the owner's draft, not the game's.
            Rules::GameInstance header;
            Rules::MatchText::StringToConfig(named->second, header);
            game.config = header.config;
            game.onlineConfig = named->second;
        }
        if (game.config.playerCount != seats ||
            game.config.randomSeed == Rules::TavRulesConfig::InvalidRandomSeed) {
            return std::nullopt;
        }
        Rules::TavRules::ValidateConfig(game.config);
    } catch (const std::exception& error) {
        qCInfo(LogOnlineMatch).noquote()
            << "challenge" << challenge.id.c_str() << "cannot deal:" << error.what();
        return std::nullopt;
    }
    for (int seat = 0; seat < seats; ++seat) {
        const auto& player = data.orderedPlayers[static_cast<std::size_t>(seat)];
        const PlayerType type = seat == *challenge.me ? PlayerType::Human : PlayerType::Online;
        if (player.PlayedByComputer()) {
            // Shown as the medium computer it is, by its text key, whichever device plays it.
            game.playerInstanceList.push_back({kBotName, type, kBotAvatar, 0});
        } else {
            game.playerInstanceList.push_back({player.displayName, type, AvatarOf(player), 0});
        }
    }
    if (data.metaScores) {
        for (int seat = 0; seat < seats && seat < static_cast<int>(data.metaScores->size()); ++seat) {
            game.playerInstanceList[static_cast<std::size_t>(seat)].playerScore =
                (*data.metaScores)[static_cast<std::size_t>(seat)];
        }
    }
    game.savePath = challenge.id;
    game.isOnline = true;
    game.isRanked = data.isRanked;
    game.timer = data.maxPlayerGameTimeInMinutes;
    game.onlineCauses = data.snapshot;
    game.activePlayer = challenge.currentPlayer.value_or(-1);
    return game;
}

OnlineMatch::OnlineMatch(Online::OnlineClient& onlineClient, MatchController& match,
                         IGraphicManager& matchView, DataManager& dataManager, Hooks matchHooks,
                         QObject* parent)
    : QObject(parent),
      client(onlineClient),
      controller(&match),
      view(matchView),
      data(dataManager),
      hooks(std::move(matchHooks)) {
    if (data.HasCurrentGame()) {
        challengeId = data.CurrentGame().savePath;
        const auto& seats = data.CurrentGame().playerInstanceList;
        for (std::size_t seat = 0; seat < seats.size() && mySeat < 0; ++seat) {
            if (seats[seat].playerType == PlayerType::Human) {
                mySeat = static_cast<int>(seat);
            }
        }
    }
    OnlineTurnExchange::Hooks exchangeHooks;
    exchangeHooks.enqueue = [this](const OnlineTurnExchange::Causes& causes) {
        if (bound && controller) {
            controller->EnqueueReceived(causes);
        }
    };
    exchangeHooks.reload = [this] {
        if (pendingLeave) {
            FinishLeaving();  // the server's history wins; nothing of ours is left to keep
            return;
        }
        if (!bound || reopening || !hooks.reopen) {
            return;
        }
        // Not from inside the answer that found the disagreement: reopening ends this scene.
        reopening = true;
        QMetaObject::invokeMethod(
            this, [this] { hooks.reopen(); }, Qt::QueuedConnection);
    };
    exchangeHooks.report = [this](Online::ErrorCode code) { ShowError(code); };
    exchangeHooks.takeOver = [this](const std::vector<int>& seats) { TakeOver(seats); };
    exchangeHooks.challengeSeen = [this](const Online::AsynchGame& game) {
        ShowWhoPlays(game);
        UpdateClocks(game);
    };
    exchangeHooks.schedule = hooks.schedule;
    exchangeHooks.settled = [this] {
        if (pendingLeave) {
            FinishLeaving();
        }
    };
    exchange = std::make_unique<OnlineTurnExchange>(client, challengeId, mySeat, std::move(exchangeHooks));

    connect(&client, &Online::OnlineClient::GameEventOccurred, this,
            [this](const Online::AsynchGame& game) { OnChallenge(game); });
    connect(&client, &Online::OnlineClient::ItsYourTurn, this,
            [this](const Online::AsynchGame& game) { OnChallenge(game); });
    connect(&client, &Online::OnlineClient::PlayAsComputerTurn, this,
            [this](const Online::AsynchGame& game, int) { OnChallenge(game); });
    connect(&client, &Online::OnlineClient::GameOver, this,
            [this](int condition, const Online::AsynchGame& game) { OnGameOver(condition, game); });
    connect(&client, &Online::OnlineClient::Reconnected, this, [this] {
        if (bound) {
            exchange->CatchUp();
        }
    });
    connect(&match, &QObject::destroyed, this, [this] { Unbind(); });
}

OnlineMatch::~OnlineMatch() {
    Unbind();
}

void OnlineMatch::Start() {
    if (!bound || !controller) {
        return;
    }
    exchange->Seed(data.saveList);
    controller->SetTurnSender([this](const Rules::TavMatchState& snapshot, bool) { Send(snapshot); });
    exchange->CatchUp();
}

void OnlineMatch::Unbind() {
    if (!bound) {
        return;
    }
    bound = false;
    exchange->Unbind();
    if (controller) {
        controller->SetTurnSender({});
    }
}

void OnlineMatch::LeaveWhenSent(std::function<void()> leave) {
    if (!leave || pendingLeave) {
        return;  // one leave at a time; a second tap while waiting changes nothing
    }
    if (!bound || !exchange->Busy()) {
        leave();
        return;
    }
    qCInfo(LogOnlineMatch) << "leaving once the server has the last move";
    pendingLeave = std::move(leave);
    emit leavingChanged();
}

void OnlineMatch::FinishLeaving() {
    auto leave = std::move(pendingLeave);
    pendingLeave = {};
    emit leavingChanged();
    // Not from inside the answer: leaving ends the scene that owns this match.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [leave = std::move(leave)] { leave(); }, Qt::QueuedConnection);
}

void OnlineMatch::Send(const Rules::TavMatchState& snapshot) {
    if (!bound) {
        return;
    }
    std::vector<int> scores;
    for (int seat = 0; seat < snapshot.PlayerCount(); ++seat) {
        scores.push_back(snapshot.Player(seat).PlayerScore());
    }
    exchange->LocalCausesAdded(data.saveList, scores);
}

void OnlineMatch::OnChallenge(const Online::AsynchGame& game) {
    if (!bound || !controller || game.id != challengeId) {
        return;
    }
    // Partial records from messages carry the seats and clocks too: the exchange catches up,
    // then hands this device the seats it plays and the clocks their time.
    exchange->OnChallenge(game);
}

void OnlineMatch::OnGameOver(int condition, const Online::AsynchGame& game) {
    if (!bound || game.id != challengeId) {
        return;  // another game's end is a desktop notification
    }
    OnChallenge(game);
    view.HideClocks();
    const auto how = static_cast<Online::GameOverCondition>(condition);
    if (how == Online::GameOverCondition::TIME_OVER) {
        Report("ONLINE_ERROR_TIME_OVER", false);
    } else if (how == Online::GameOverCondition::EXPIRED) {
        Report("ONLINE_ERROR_EXPIRED", false);
    }
}

void OnlineMatch::TakeOver(const std::vector<int>& seats) {
    if (!bound || !controller || !data.HasCurrentGame()) {
        return;
    }
    auto& players = data.CurrentGame().playerInstanceList;
    bool changed = false;
    for (int seat = 0; seat < static_cast<int>(players.size()); ++seat) {
        auto& player = players[static_cast<std::size_t>(seat)];
        const bool ours = std::find(seats.begin(), seats.end(), seat) != seats.end();
        PlayerType type = player.playerType;
        if (seat == mySeat) {
            // Expired or withdrawn, the player's seat is the computer's on another device.
            type = ours ? PlayerType::Human : PlayerType::Online;
        } else {
            type = ours ? PlayerType::AI_MEDIUM : PlayerType::Online;
        }
        changed = changed || type != player.playerType;
        player.playerType = type;
    }
    if (changed) {
        qCInfo(LogOnlineMatch) << "seats played here:" << seats;
    }
    // Also when nothing changed: a computer seat to move after a catch-up must play.
    controller->RefreshComputerPlayers();
}

void OnlineMatch::ShowWhoPlays(const Online::AsynchGame& game) {
    if (!bound || !data.HasCurrentGame()) {
        return;
    }
    auto& shown = data.CurrentGame().playerInstanceList;
    const auto& seats = game.data.orderedPlayers;
    for (std::size_t seat = 0; seat < shown.size() && seat < seats.size(); ++seat) {
        auto& player = shown[seat];
        // Only the computer takes a seat over midway. Records from messages carry no names, so a
        // seat still played by its person keeps what the match opened with.
        if (!seats[seat].PlayedByComputer() ||
            (player.playerName == kBotName && player.avatarIndex == kBotAvatar)) {
            continue;
        }
        qCInfo(LogOnlineMatch) << "seat" << seat << "shows the computer that plays it now";
        player.playerName = kBotName;
        player.avatarIndex = kBotAvatar;
        view.ShowSeat(static_cast<int>(seat), player);
    }
}

void OnlineMatch::UpdateClocks(const Online::AsynchGame& game) {
    const auto& players = game.data.orderedPlayers;
    const auto& timers = game.data.timers;
    for (std::size_t seat = 0; seat < players.size() && seat < timers.size(); ++seat) {
        const bool toMove = game.currentPlayer && *game.currentPlayer == static_cast<int>(seat);
        view.UpdateClock(static_cast<int>(seat), timers[seat], !toMove,
                         players[seat].isExpired || players[seat].hasWithdrawn);
    }
}

void OnlineMatch::ShowError(Online::ErrorCode code) {
    Report("ONLINE_ERROR_" + std::string(Online::ErrorName(code)), true);
}

void OnlineMatch::Report(const std::string& textKey, bool leavesMatch) {
    if (!bound || !controller) {
        return;
    }
    qCInfo(LogOnlineMatch).noquote() << "online match" << challengeId.c_str() << "shows" << textKey.c_str();
    if (leavesMatch) {
        Unbind();
        if (pendingLeave) {
            // The move did not get through: the pop-up says so, and its button leaves.
            pendingLeave = {};
            emit leavingChanged();
        }
    }
    controller->ReportProblem({MatchProblemKind::OnlineError, textKey, leavesMatch});
}

}  // namespace Tav::Match
