#pragma once

namespace Tav::Lobby {

class OnlineAccess;

// Gives the lobby's pages their controllers; `access` must outlive every menu scene.
void RegisterLobbyPages(OnlineAccess& access);

}  // namespace Tav::Lobby
