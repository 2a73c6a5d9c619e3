// Time running out: a seat whose budget is spent is played by the computer from then on,
// and a game that never filled lapses.
#include "online/WireNames.h"
#include "server/Server.h"

namespace Tav::Server {

void Server::Sweep() {
    const std::int64_t now = clock.NowMs();
    for (const auto& id : store->Lapsed(now)) {
        if (auto c = store->Challenge(id)) {
            c->state = Wire::StateExpired;
            store->SaveGame(*c);
        }
    }
    for (const auto& id : store->OutOfTime(now)) {
        auto c = store->Challenge(id);
        if (!c || c->currentSeat >= static_cast<int>(c->seats.size())) {
            continue;
        }
        ChargeClock(*c, c->currentSeat);
        auto& seat = c->seats[static_cast<std::size_t>(c->currentSeat)];
        seat.expired = true;
        const std::string player = seat.playerId;
        const bool nobodyLeft = NextLiveSeat(*c, c->currentSeat) < 0;
        if (nobodyLeft) {
            c->state = Wire::StateExpired;
        }
        if (!store->SaveGame(*c)) {
            continue;
        }
        const QJsonObject news{{Wire::GameData, GameData(*c)},
                               {Wire::ChallengeIdMessage, QString::fromStdString(c->id)},
                               {Wire::PlayerIdMessage, QString::fromStdString(player)}};
        for (const auto& other : c->seats) {
            Push(other.playerId, Wire::MsgTimerExpired, news);
        }
        if (nobodyLeft) {
            AnnounceExpired(*c);
            continue;
        }
        AnnounceTurn(*c);
    }
}

void Server::AnnounceExpired(const ChallengeRow& c) {
    // An open match must stop waiting for a move that nobody will make.
    const QJsonObject over{{Wire::Challenge, ChallengeView(c)}};
    for (const auto& seat : c.seats) {
        Push(seat.playerId, Wire::MsgExpired, over);
    }
}

}  // namespace Tav::Server
