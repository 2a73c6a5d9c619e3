#include "presentation/flow/MatchFlow.h"

#include <QLoggingCategory>

#include "boardview/boards/MatchArt.h"
#include "match/DataManager.h"
#include "match/MatchController.h"
#include "platform/Scheduler.h"
#include "presentation/director/MatchViews.h"
#include "presentation/flow/FlowWaits.h"
#include "rules/Powers.h"
#include "services/audio/AudioManager.h"

namespace Tav::Presentation {

using Rules::CauseId;

namespace {
Q_LOGGING_CATEGORY(LogFlow, "tav.flow")

bool MidSpirit(const Rules::TavMatchState& state) {
    return state.IsPossible(CauseId::SpiritStep) || state.IsPossible(CauseId::SpiritEffect);
}

// The next tap of the seat to move is on the castle, not on its own board.
bool NextOnCastle(const Rules::TavMatchState& state) {
    return state.IsPossible(CauseId::FirstTilePick) || state.IsPossible(CauseId::PairPickClosure) ||
           state.IsPossible(CauseId::ShrinePickClosure) || state.IsPossible(CauseId::DiscardPickClosure);
}

}  // namespace

MatchFlow::MatchFlow(Context matchContext, Hooks appHooks, QObject* parent)
    : QObject(parent), context(std::move(matchContext)), hooks(std::move(appHooks)) {
    intro = new TurnOrderIntro(*context.root, context.seats, context.online, this);
    QPointer<MatchFlow> self(this);
    intro->OnStart([self] {
        if (self && self->context.startMatch) {
            self->context.startMatch();
        }
    });
    GameOverSummary::Listeners listeners;
    listeners.close = [self] {
        if (self && self->context.controller) {
            self->context.controller->Menu();
        }
    };
    listeners.showSeat = [self](int seat) {
        if (self) {
            self->ShowSeatBoard(seat);
        }
    };
    summary = new GameOverSummary(*context.root, std::move(listeners), context.online, this);
    const int seats = context.rules ? context.rules->GetReadonlySnapshot().PlayerCount() : 0;
    if (context.views) {
        clocks = new MatchClocks(*context.views, seats, this);
    }
}

bool MatchFlow::IsLocal(int seat) const {
    return seat >= 0 && static_cast<std::size_t>(seat) < context.seats.size() &&
           context.seats[static_cast<std::size_t>(seat)].playerType == Rules::PlayerType::Human;
}

void MatchFlow::ShowSeat(int seat, const Rules::PlayerInstance& player) {
    if (seat < 0 || static_cast<std::size_t>(seat) >= context.seats.size()) {
        return;
    }
    // The awards and who is local still go by the seat's type, which this leaves alone.
    auto& shown = context.seats[static_cast<std::size_t>(seat)];
    shown.playerName = player.playerName;
    shown.avatarIndex = player.avatarIndex;
}

void MatchFlow::OpenIntro() {
    Platform::Scheduler::Current()->Start(this, IntroSequence());
}

Platform::Routine MatchFlow::IntroSequence() {
    // A resumed match replays its causes after the set-up: the cards show where it stands then.
    co_await Platform::NextFrame();
    if (!context.rules) {
        co_return;
    }
    MarkDealer(context.rules->GetReadonlySnapshot());
    if (!intro->IsLeaving()) {
        co_await intro->StartSequence(context.rules->GetReadonlySnapshot().Copy());
    }
}

void MatchFlow::MarkDealer(const Rules::TavMatchState& state) {
    auto* views = context.views;
    if (!views) {
        return;
    }
    // The seat that began the match, drawn from the seed when the set-up left it to chance; not
    // the seat to move.
    const int dealer = state.GetStartingPlayer(state.MatchStateConfig().randomSeed);
    for (int seat = 0; seat < state.PlayerCount(); ++seat) {
        if (auto* slot = views->TurnOrder().Slot(seat)) {
            slot->setProperty("isDealer", seat == dealer);
        }
        if (auto* panel = views->Boards().Panel(seat); panel && panel->Item()) {
            panel->Item()->setProperty("isDealer", seat == dealer);
        }
    }
}

void MatchFlow::CloseIntro() {
    intro->Close();
}

void MatchFlow::ShowSeatBoard(int seat) {
    auto* views = context.views;
    if (!views || views->IsLandscape()) {
        return;
    }
    views->TurnOrder().InstantSwitchPlayer(seat);
    views->Boards().GoToPlayerCastle(true, seat);
    views->Boards().InstantSwitchPlayerBoard(seat);
}

Platform::Routine MatchFlow::Reload(Rules::GeneralConsequence consequence,
                                    std::shared_ptr<const Rules::TavMatchState> snapshot) {
    auto* views = context.views;
    if (!views || !snapshot) {
        co_return;
    }
    const auto& state = *snapshot;
    const int active = state.ActivePlayer();
    const bool local = IsLocal(active);
    if (context.redraw) {
        context.redraw(state);
    }
    MarkDealer(state);
    // The ring was laid out for the dealt match; a resumed one may be at another seat's turn.
    views->TurnOrder().InstantSwitchPlayerBoard(active);
    if (!views->IsLandscape()) {
        views->Boards().InstantSwitchPlayerBoard(active);
    }
    // Tiles picked and not yet placed wait beside the board with their ghosts, as after the pick.
    if (state.PlacementPending()) {
        views->Boards().SetTilesToPlace(state);
        views->Boards().SetPlacingMode(state, {.shown = local});
    }
    if (MidSpirit(state)) {
        const bool faith = static_cast<Rules::SpiritType>(state.MatchStateConfig().availableSpirit) ==
                           Rules::SpiritType::Faith;
        // The spirit's own widgets, modes and ghosts come back with the redraw above; the hook is
        // for whatever else the spirit side keeps.
        if (local && hooks.resumeSpiritStep) {
            hooks.resumeSpiritStep(state);
        }
        if (faith) {
            co_await Platform::Seconds(kReloadSpiritNotice);
            views->Boards().SetShrinesToPlace(state, 1);
        }
        if (!local) {
            // Another seat is in the middle of its spirit: told as when it called it.
            views->TurnOrder().SetSpiritModeNotification(consequence.playerId, true);
            if (auto* audio = Services::AudioManager::Instance()) {
                audio->PlayCustomParallel(QStringLiteral("spiritNotification"),
                                          Rules::SpiritEnumExt::GetSpiritIndex(static_cast<Rules::SpiritType>(
                                              state.MatchStateConfig().availableSpirit)) -
                                              1);
            }
            co_await Platform::Seconds(kReloadSpiritNotice);
        }
    }
    if (!views->IsLandscape() && !NextOnCastle(state) && !state.IsOver()) {
        views->TurnOrder().InstantSwitchPlayer(active);
        views->Boards().GoToPlayerCastle(true, active);
        views->Boards().InstantSwitchPlayerBoard(active);
    }
    co_await Platform::Seconds(kReloadSettle);
    co_await Platform::Seconds(kReloadHold);
}

Platform::Routine MatchFlow::GameEnd(std::shared_ptr<const Rules::TavMatchState> snapshot) {
    if (!snapshot) {
        co_return;
    }
    auto* data = Match::DataManager::Instance();
    const bool online = data && data->HasCurrentGame() && data->CurrentGame().isOnline;
    const std::string savePath =
        data && data->HasCurrentGame() ? data->CurrentGame().savePath : std::string();
    if (!awarded) {
        awarded = true;
        // The save goes in the same step as the awards: a match left before its summary cannot be
        // opened again and earn them a second time.
        if (!online && !savePath.empty()) {
            data->DeleteGame(QString::fromStdString(savePath));
        }
        qCInfo(LogFlow) << "GAME OVER CONSEQUENCE";
        const auto awards = ComputeMatchEndAwards(*snapshot, context.seats);
        if (hooks.matchEndAwarded) {
            hooks.matchEndAwarded(awards);
        }
        emit MatchEndAwarded(awards);
    }
    auto rows = SummaryRows(*snapshot, context.seats);
    GameOverSummary::Dragon dragon;
    dragon.index = Rules::SpiritEnumExt::GetDragonIndex(
        static_cast<Rules::DragonType>(snapshot->MatchStateConfig().availableDragons));
    const auto& maps = BoardView::Colors().dragonMaps;
    if (dragon.index > 0 && static_cast<std::size_t>(dragon.index) <= maps.size()) {
        dragon.tokenUrl = BoardView::ArtUrl(maps[static_cast<std::size_t>(dragon.index - 1)].tokenSprite);
        dragon.color = maps[static_cast<std::size_t>(dragon.index - 1)].color;
    }
    co_await Platform::Seconds(kSummaryDelay);
    const bool landscape = context.views && context.views->IsLandscape();
    Platform::Scheduler::Current()->Start(this, summary->Show(std::move(rows), dragon, landscape));
    if (online) {
        Acknowledge(savePath);
    }
}

void MatchFlow::Acknowledge(const std::string& challengeId) {
    if (!hooks.acknowledgeResult) {
        return;
    }
    QPointer<MatchFlow> self(this);
    hooks.acknowledgeResult(challengeId, [self, challengeId](std::optional<int> error) {
        if (self) {
            self->Acknowledged(challengeId, error);
        }
    });
}

void MatchFlow::Acknowledged(const std::string& challengeId, std::optional<int> error) {
    if (!error) {
        return;
    }
    if (*error != kThrottled) {
        if (hooks.showOnlineError) {
            hooks.showOnlineError(*error);
        }
        return;
    }
    if (hooks.waitForResend) {
        QPointer<MatchFlow> self(this);
        Platform::Scheduler::Current()->Start(this, hooks.waitForResend([self, challengeId] {
            if (self) {
                self->Acknowledge(challengeId);
            }
        }));
    }
}

}  // namespace Tav::Presentation
