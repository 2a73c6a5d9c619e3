#pragma once

#include <QObject>
#include <QQuickItem>
#include <memory>

#include "boardview/boards/TavPlayerBoardManager.h"
#include "boardview/turnorder/SwipeManager.h"
#include "boardview/turnorder/TavTurnOrderManager.h"
#include "presentation/castle/TavCentralBoardAdditionals.h"
#include "presentation/castle/TavCentralBoardManager.h"
#include "rules/TavRules.h"

namespace Tav::Presentation {

// The match scene's views over a freshly dealt match, until the match controller drives them:
// the castle rises column by column and the side slots stand ready.
class MatchPreview : public QObject {
    Q_OBJECT
  public:
    MatchPreview(QQuickItem& sceneRoot, Rules::TavRulesConfig config);

    [[nodiscard]] TavCentralBoardManager& Castle() { return *castle; }
    [[nodiscard]] TavCentralBoardAdditionals* Additionals() const { return additionals; }
    [[nodiscard]] BoardView::TavPlayerBoardManager& Boards() { return *boards; }
    [[nodiscard]] BoardView::TavTurnOrderManager& TurnOrder() { return *turnOrder; }
    [[nodiscard]] Rules::TavRules& Rules() { return *rules; }
    [[nodiscard]] const Platform::RoutineHandle& Build() const { return build; }

    // The deal every preview uses unless told otherwise: two seats on layout 12.
    static Rules::TavRulesConfig DefaultConfig();

    // Shows the seats' boards (portrait: paged by swipes once switched to).
    void ShowBoards(bool shown);

  private:
    void BuildBoards(QQuickItem& sceneRoot, const Rules::TavMatchState& snapshot);

    std::unique_ptr<Rules::TavRules> rules;
    TavCentralBoardManager* castle = nullptr;
    TavCentralBoardAdditionals* additionals = nullptr;
    BoardView::TavPlayerBoardManager* boards = nullptr;
    BoardView::SwipeManager* swipes = nullptr;
    BoardView::TavTurnOrderManager* turnOrder = nullptr;
    Platform::RoutineHandle build;
};

}  // namespace Tav::Presentation
