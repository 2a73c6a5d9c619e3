#pragma once

#include <QObject>
#include <QQuickItem>
#include <functional>
#include <map>
#include <memory>

#include "platform/Routine.h"
#include "platform/Scheduler.h"
#include "platform/ViewRef.h"
#include "rules/Causes.h"
#include "tutorial/TutorialConfiguration.h"

namespace Tav::Platform {
class Preferences;
}
namespace Tav::BoardView {
class TavInteractionManager;
class TavPlayerBoardManager;
class TavTileGraphic;
}  // namespace Tav::BoardView

namespace Tav::Tutorial {

struct TutorialStatus {
    Tutorials currentTutorial = Tutorials::Intro;
    int currentChapter = 0;
    int currentStep = 0;
};

// Which lessons a player has finished, kept on the device for the menus.
struct TutorialProgress {
    static QString Key(Tutorials lesson);
    static bool IsDone(const Platform::Preferences& store, Tutorials lesson);
    static int DoneCount(const Platform::Preferences& store);
    static void MarkDone(Platform::Preferences& store, Tutorials lesson);
};

// Plays the lessons on top of an ordinary match: shows each step's text, points at what it is
// about, lets the player touch only what the step allows, and moves on when the step's
// consequences have been played. At a lesson's end the scene reloads with the next lesson; after
// the last one the player graduates and goes back to the menus.
class TutorialManager : public QObject {
    Q_OBJECT
  public:
    // What the driver reaches of the match screen.
    struct Scene {
        QQuickItem* root = nullptr;
        BoardView::TavInteractionManager* input = nullptr;
        std::function<BoardView::TavPlayerBoardManager*()> boards;
        std::function<BoardView::TavTileGraphic*(Rules::CellIndex)> castleTile;
        std::function<std::shared_ptr<const Rules::TavMatchState>()> shown;
        std::function<bool()> landscape;
        // A seat's name as the match shows it.
        std::function<QString(int)> seatName;
        std::function<void()> reloadScene;
        std::function<void()> gotoMenu;
        // Whoever keeps the achievements hears that the last lesson is done.
        std::function<void()> graduated;
    };

    static constexpr double kFadeBeforeSceneChange = 0.8;

    TutorialManager(Scene scene, QObject* parent = nullptr);
    ~TutorialManager() override;

    // Starts at chapter 0, step 0 of the stored lesson; false outside tutorial mode.
    bool Init(Match::DataManager& data, TutorialConfiguration config);

    // Told by the presentation of each consequence when it starts and once it has been played.
    void ConsequenceStarted(const Rules::GeneralConsequence& consequence);
    void ConsequencePlayed(const Rules::GeneralConsequence& consequence);

    void UpdateGraphic(bool isInit);
    void GoNextStep();
    void CheckProgressConsequence(const Rules::GeneralConsequence& consequence);
    // With no consequence, hides every arrow.
    void TurnOffArrows(const Rules::GeneralConsequence* consequence);

    // The spirit and dragon pop-ups open only on a step that is about them; opening one moves on.
    [[nodiscard]] bool AllowsSpiritPopup() const;
    void SpiritPopupOpened();
    // Choosing to pay for the spirit with an own tile moves on only on a step about that payment.
    void DiscardModeEntered();

    [[nodiscard]] const TutorialStep* GetCurrentStep() const;
    [[nodiscard]] QString GetCurrentStepText() const;
    [[nodiscard]] QString GetNextStepText() const;
    [[nodiscard]] const TutorialStatus& Status() const { return currentStatus; }
    [[nodiscard]] bool IsLessonOver() const { return lessonOver; }
    [[nodiscard]] int ConsequenceCount() const { return consequenceCount; }
    [[nodiscard]] QQuickItem* Panel() const { return panel.Get(); }
    // The arrow of that name, shown or not; null when the lesson set has no such arrow.
    [[nodiscard]] QQuickItem* Arrow(const QString& name) const;

    static QString TextKey(Tutorials lesson, int chapter, int step);

  private:
    void BuildOverlay();
    // The spirit's button and its card's call, once the match's views exist: opening either moves
    // a step about them on.
    void WireSpiritButtons();
    Platform::Routine AfterSpiritTap(bool card);
    // Narrows the input to the current step for the state on screen.
    void ApplyGate();
    void ShowWhatTheStepIsAbout(const TutorialStep& step);
    void ShowWhoseTurn();
    [[nodiscard]] QQuickItem* ArrowTarget(const QString& name, const TutorialStep& step) const;
    // The step's arrows for the state on screen: one whose move is made gives way to what is left.
    [[nodiscard]] std::vector<QString> ArrowsFor(const TutorialStep& step) const;
    [[nodiscard]] bool IsLocalSeat(int seat) const;
    void PlaceArrows();
    // Moves the arrows on when a consequence has changed what the current step still asks.
    void RefreshArrows();
    Platform::Routine FollowTargets();
    [[nodiscard]] bool CoversPanel(const QQuickItem& arrow, QPointF tip) const;
    Platform::Routine LeaveAfterFade(bool toMenu);
    void SetSlotText(int slot, const QString& text);
    [[nodiscard]] bool HasStep(int chapter, int step) const;

    Scene scene;
    Match::DataManager* data = nullptr;
    TutorialConfiguration config;
    TutorialStatus currentStatus;
    int consequenceCount = 0;
    int nextAnimatorStep = 1;
    bool started = false;
    bool spiritWired = false;
    // Set once the last step is done: later taps and consequences change nothing.
    bool lessonOver = false;
    Platform::ViewRef<QQuickItem> panel;
    Platform::ViewRef<QQuickItem> fade;
    std::map<QString, Platform::ViewRef<QQuickItem>> arrowDictionary;
    // What each shown arrow points at, held weakly: a tile may go while its arrow is up.
    std::map<QString, Platform::ViewRef<QQuickItem>> arrowTargets;
    // The arrows placed for the current step, until its consequences turn them off.
    std::vector<QString> placedArrows;
    bool arrowsUp = false;
    Platform::ScopedRoutine follower;
};

}  // namespace Tav::Tutorial
