#pragma once

#include <QQuickItem>
#include <functional>

namespace Tav::Match {
class DataManager;
}

namespace Tav::Presentation {

// Sets up the match scene for the current game: the director, the controller and its computer
// players. With no game chosen (the scene opened directly) the match is one between computer seats,
// to watch.
void SetUpMatchScene(QQuickItem& root, Match::DataManager& data, std::function<void()> loadMenu);

}  // namespace Tav::Presentation
