#pragma once

#include <QJsonDocument>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "match/DataManager.h"
#include "rules/Causes.h"

namespace Tav::Tutorial {

// The lessons in the order they are played; the names go into the text keys.
using Tutorials = Match::TutorialStep;
inline constexpr int kLessonCount = 5;
const char* LessonName(Tutorials lesson);

enum class TutorialStepType : int { Forward = 0, Gameplay = 1, Popup = 2 };

// What the player may use during a step.
enum InteractionFilters : int {
    NONE = 0,
    TURNPASS = 1,
    SHRINEPICK = 2,
    DISCARDPICK = 4,
    SUMMONDRAGON = 16,
    SPIRITPOPUP = 32,
    DRAGONPOPUP = 64,
    CENTRALBOARD = 128,
    PERSONALBOARD = 256,
    SPIRITSACRIFICE = 512,
};

struct TutorialStep {
    TutorialStepType type = TutorialStepType::Forward;
    int interactionFilters = NONE;
    // Castle places the player may take; none listed leaves every free tile to them.
    std::vector<Rules::CellIndex> centralBoardIndexes;
    // Places on the player's own board; the first one also anchors the arrows.
    std::vector<Rules::CellIndex> playerBoardIndexes;
    std::vector<QString> arrowArcId;
    // The consequences that complete the step; none: only the go-next button ends it.
    std::vector<Rules::ConsequenceId> progressConditions;

    [[nodiscard]] bool HasInteractionAvailable(int toCheck) const {
        return (toCheck & interactionFilters) != 0;
    }
    // Whether the step lets the local seat send this cause.
    [[nodiscard]] bool Allows(const Rules::GeneralCause& cause) const;
};

struct TutorialChapter {
    std::vector<TutorialStep> steps;
};

struct Tutorial {
    std::vector<TutorialChapter> chapters;
};

// The five lessons, read from their asset. A lesson the asset lacks has no chapters.
class TutorialConfiguration {
  public:
    static constexpr char kAssetPath[] = "Tutorial/Lessons";

    // Null with the reason when the text is not a lesson list.
    static std::optional<TutorialConfiguration> Parse(const QJsonDocument& document,
                                                      QString* error = nullptr);
    static std::optional<TutorialConfiguration> Load();

    [[nodiscard]] bool HasLesson(int lesson) const;
    [[nodiscard]] const Tutorial* Lesson(int lesson) const;
    [[nodiscard]] const TutorialStep* Step(int lesson, int chapter, int step) const;

  private:
    std::vector<Tutorial> tutorials;
};

// The built-in starting match of a lesson in the saved-game text form; empty for any other value.
std::string GetTutorialSave(Tutorials lesson);

}  // namespace Tav::Tutorial
