#pragma once

#include <QQuickItem>
#include <functional>

#include "presentation/flow/MatchFlow.h"

namespace Tav::Match {
class DataManager;
}

namespace Tav::Presentation {

// Sets up the match scene for the current game: the director, the controller and its computer
// players. With no game chosen (the scene opened directly) the match is one between computer seats,
// to watch.
// The online client's part in a finished match comes through the hooks.
void SetUpMatchScene(QQuickItem& root, Match::DataManager& data, std::function<void()> loadMenu,
                     MatchFlow::Hooks flowHooks = {});

}  // namespace Tav::Presentation
