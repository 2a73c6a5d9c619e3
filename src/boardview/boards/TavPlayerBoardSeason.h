#pragma once

#include <QObject>
#include <QQuickItem>
#include <functional>

#include "boardview/boards/EventAnimationEntry.h"
#include "platform/ViewRef.h"

namespace Tav::Platform {
class Animator;
}

namespace Tav::BoardView {

// One seat's side panel: avatar, name, score, dragon points and reserve shrines. The numbers are
// prepared at the start of a consequence and drawn when an animation event says they arrive.
class TavPlayerBoardSeason : public QObject {
    Q_OBJECT
  public:
    // How a panel reaches every panel (events redraw all seats) and the numbers beyond them.
    struct Links {
        std::function<void(const std::function<void(TavPlayerBoardSeason&)>&)> forEachPanel;
        std::function<void()> updateTurnOrderScores;
        std::function<void()> updateCentralBoardShrineCounter;
    };

    explicit TavPlayerBoardSeason(QQuickItem& root);

    void Init(bool isDragonActive, Links links);
    void SyncValues(int score, int dragonScore, int shrines);
    void PrepareScores(int score, int dragonScore, int shrines);
    void UpdateScoreGraphic();
    void UpdateDragonScoreGraphic();
    void UpdateShrinesGraphic();
    void EventUpdateScore();
    void EventUpdateDragonScore();
    void EventUpdateShrines();
    // The shrine slot a flying shrine lands on: the last one filled, or the first when the
    // seat holds more than there are slots.
    [[nodiscard]] QQuickItem* ConnectionShrineSlot(int shrineCount) const;

    void SetIdentity(const QString& name, const QString& avatarPath, bool isDealer);
    // Someone else plays the seat from now on; the dealer's mark stays.
    void ShowPlayer(const QString& name, const QString& avatarPath);
    void SetDragonColor(const QColor& color);
    // The match's spirit beside the avatar; an empty path shows none.
    void SetSpiritBadge(const QString& badgePath);

    [[nodiscard]] QQuickItem* Item() const { return root.Get(); }
    [[nodiscard]] const EventAnimationEntry& AnimationEntry() const { return animationEntry; }
    [[nodiscard]] Platform::Animator* PersonalColorAnimator() const;
    [[nodiscard]] Platform::Animator* SpiritModeAnimator() const;
    // The arrival clips of the score ("vp_take", "vp_give"), of the dragon's points (the same
    // triggers) and of the reserve shrines ("shrine_take", "shrine_give").
    [[nodiscard]] Platform::Animator* ScoreAnimator() const;
    [[nodiscard]] Platform::Animator* DragonAnimator() const;
    [[nodiscard]] Platform::Animator* ShrineAnimator() const;
    // Where flying points land.
    [[nodiscard]] QQuickItem* ScoreDigits() const;
    [[nodiscard]] QQuickItem* DragonCounter() const;
    // What the digits show now, for the reader and for tests.
    [[nodiscard]] int ShownScore() const { return shownScore; }
    [[nodiscard]] int ShownDragonScore() const { return shownDragonScore; }
    [[nodiscard]] int ShownShrines() const { return shownShrines; }

  private:
    void DrawShrines(int shrines);
    void DrawDragonScore(int dragonScore);
    void DrawScore(int score);
    void DrawDigits(const char* prefix, int count, const char* font, int value) const;

    Platform::ViewRef<QQuickItem> root;
    Links links;
    EventAnimationEntry animationEntry;
    bool isDragonActive = false;
    int myScore = 0;
    int myDragonScore = 0;
    int myShrines = 0;
    int shownScore = -1;
    int shownDragonScore = -1;
    int shownShrines = -1;
};

}  // namespace Tav::BoardView
