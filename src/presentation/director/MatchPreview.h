#pragma once

#include <QObject>
#include <QQuickItem>
#include <memory>

#include "presentation/director/MatchViews.h"
#include "rules/TavRules.h"

namespace Tav::Presentation {

// The match scene's views over a freshly dealt match, with no controller behind them: the castle
// rises column by column and the boards, panels and turn order stand ready.
class MatchPreview : public QObject {
    Q_OBJECT
  public:
    MatchPreview(QQuickItem& sceneRoot, Rules::TavRulesConfig config);

    [[nodiscard]] TavCentralBoardManager& Castle() { return views->Castle(); }
    [[nodiscard]] TavCentralBoardAdditionals* Additionals() const { return views->Additionals(); }
    [[nodiscard]] BoardView::TavPlayerBoardManager& Boards() { return views->Boards(); }
    [[nodiscard]] BoardView::TavTurnOrderManager& TurnOrder() { return views->TurnOrder(); }
    [[nodiscard]] Rules::TavRules& Rules() { return *rules; }
    [[nodiscard]] const Platform::RoutineHandle& Build() const { return build; }

    // Shows the seats' boards (portrait: paged by swipes once switched to).
    void ShowBoards(bool shown);

    // The deal every preview uses unless told otherwise: two seats on layout 12.
    static Rules::TavRulesConfig DefaultConfig();

  private:
    std::unique_ptr<Rules::TavRules> rules;
    MatchViews* views = nullptr;
    Platform::RoutineHandle build;
};

}  // namespace Tav::Presentation
