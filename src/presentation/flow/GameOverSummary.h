#pragma once

#include <QObject>
#include <QQuickItem>
#include <functional>
#include <vector>

#include "platform/Routine.h"
#include "platform/ViewRef.h"
#include "presentation/flow/SummaryScores.h"

namespace Tav::Presentation {

// The pop-up that ends a match: one row per seat, winners first, each counted up from 0 one
// scoring element at a time, from the last row up to the first. Then the result and the way out.
class GameOverSummary : public QObject {
    Q_OBJECT
  public:
    static constexpr char kTemplate[] = "Prefabs/GameOver/GameOverSummary";
    static constexpr char kItemTemplate[] = "Prefabs/GameOver/ScoreItem";
    static constexpr char kTailTemplate[] = "Prefabs/GameOver/ScoreTail";
    static constexpr int kRows = 4;

    struct Dragon {
        int index = 0;  // 0: the match has none
        QString tokenUrl;
        QColor color;
    };
    struct Listeners {
        std::function<void()> close;             // leaves the match
        std::function<void(int seat)> showSeat;  // portrait: look at a seat's final board
    };

    // online: the people's avatars are online avatar codes.
    GameOverSummary(QQuickItem& sceneRoot, Listeners listeners, bool online, QObject* parent);
    // The overlay stands in the scene, not under this object: it goes with it.
    ~GameOverSummary() override;

    Platform::Routine Show(std::vector<PlayerScoreInfo> rows, Dragon dragon, bool landscape);
    // The rest of the counting happens at once.
    void Skip() { yielding = false; }

    [[nodiscard]] QQuickItem* Item() const { return overlay.Get(); }
    [[nodiscard]] bool IsCounting() const { return counting; }
    [[nodiscard]] bool IsFinished() const { return finished; }
    // The total a row shows now; -1 for a row not in use.
    [[nodiscard]] int ShownTotal(int row) const;

  private:
    Platform::Routine CountRow(int index, PlayerScoreInfo row, Dragon dragon);
    Platform::Routine Pause() const;
    Platform::Routine Gap() const;
    QQuickItem* Row(int index) const;
    void Finish(const std::vector<PlayerScoreInfo>& rows, bool landscape);
    void ToggleShown(bool landscape);

    Listeners listeners;
    Platform::ViewRef<QQuickItem> overlay;
    std::vector<PlayerScoreInfo> shownRows;
    bool yielding = true;
    bool counting = false;
    bool finished = false;
    bool isLandscape = false;
    bool online = false;
};

}  // namespace Tav::Presentation
