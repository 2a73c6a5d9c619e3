/*
 * Reads the tutorial lessons from JSON into lessons, chapters and steps, and answers which moves a
 * step permits. Load fetches the asset and passes it to Parse, which has ParseStep translate names
 * into flags and ids through the tables below. Lessons are stored by their number in Tutorials, so
 * kLessonNames, the stored list and the lines of the starting-match file must keep the same order.
 * TutorialManager walks the result through Step, where a null pointer means that there is nothing
 * at that position.
 */
#include "tutorial/TutorialConfiguration.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <array>

#include "platform/Runtime.h"

namespace Tav::Tutorial {

using Rules::CauseId;
using Rules::ConsequenceId;

namespace {
Q_LOGGING_CATEGORY(LogLessons, "tav.tutorial")

constexpr std::array<const char*, kLessonCount> kLessonNames = {"INTRO", "CONSOLID", "END", "SPIRITS",
                                                                "DRAGON"};

// A row of the tables that translate the names in the lesson file into enum values.
struct Named {
    const char* name;
    int value;
};

// The array size must equal the number of entries: a larger one compiles but leaves entries with a
// null name and value 0, which an empty name would match.
constexpr std::array<Named, 10> kFilters = {{{"NONE", NONE},
                                             {"TURNPASS", TURNPASS},
                                             {"SHRINEPICK", SHRINEPICK},
                                             {"DISCARDPICK", DISCARDPICK},
                                             {"SUMMONDRAGON", SUMMONDRAGON},
                                             {"SPIRITPOPUP", SPIRITPOPUP},
                                             {"DRAGONPOPUP", DRAGONPOPUP},
                                             {"CENTRALBOARD", CENTRALBOARD},
                                             {"PERSONALBOARD", PERSONALBOARD},
                                             {"SPIRITSACRIFICE", SPIRITSACRIFICE}}};

// ParseStep casts these numbers to ConsequenceId without a check, so they must agree with that
// enum; a mismatch would make a step wait for the wrong consequence.
constexpr std::array<Named, 18> kConsequences = {{{"InvalidCause", 0},
                                                  {"CentralBoardTilePicked", 1},
                                                  {"CentralBoardShrinePicked", 2},
                                                  {"CentralBoardDiscardPicked", 3},
                                                  {"PlayerBoardTilePlaced", 4},
                                                  {"PlayerBoardShrinePlaced", 5},
                                                  {"CentralBoardCountdownPicked", 6},
                                                  {"SpiritActivated", 7},
                                                  {"SpiritStep", 8},
                                                  {"SpiritEffect", 9},
                                                  {"TurnPassed", 10},
                                                  {"FinalRoundTrigger", 11},
                                                  {"GameEnd", 12},
                                                  {"PointEarned", 13},
                                                  {"SetConsolidated", 14},
                                                  {"Startgame", 15},
                                                  {"ConsolidationPhaseEnded", 16},
                                                  {"Reload", 17}}};

// The match is exact and case-sensitive. An unknown name gives nullopt rather than 0, because 0 is
// a valid value in both tables (NONE and InvalidCause).
template <std::size_t N>
std::optional<int> Lookup(const std::array<Named, N>& table, const QString& name) {
    for (const auto& entry : table) {
        if (name == QLatin1String(entry.name)) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// An empty list restricts nothing, so every cell counts as contained.
bool Contains(const std::vector<Rules::CellIndex>& list, Rules::CellIndex cell) {
    return list.empty() || std::find(list.begin(), list.end(), cell) != list.end();
}

// A missing or non-array value gives an empty list, which is valid and means no restriction. One
// entry without exactly three parts rejects the whole list: [[0,1,2],[3,4]] gives nullopt.
std::optional<std::vector<Rules::CellIndex>> Cells(const QJsonValue& value) {
    std::vector<Rules::CellIndex> cells;
    for (const auto& entry : value.toArray()) {
        const auto xyz = entry.toArray();
        if (xyz.size() != 3) {
            return std::nullopt;
        }
        cells.push_back({xyz[0].toInt(), xyz[1].toInt(), xyz[2].toInt()});
    }
    return cells;
}

// Builds one step, or returns nullopt with the reason in why. Unknown names are refused instead of
// skipped, since a dropped filter or condition would change what the step allows or when it ends.
std::optional<TutorialStep> ParseStep(const QJsonObject& object, QString& why) {
    TutorialStep step;
    // A step without a type is a Forward one, the kind for which the panel shows its next button.
    const auto type = object.value(QStringLiteral("type")).toString(QStringLiteral("Forward"));
    if (type == QLatin1String("Forward")) {
        step.type = TutorialStepType::Forward;
    } else if (type == QLatin1String("Gameplay")) {
        step.type = TutorialStepType::Gameplay;
    } else if (type == QLatin1String("Popup")) {
        step.type = TutorialStepType::Popup;
    } else {
        why = QStringLiteral("unknown step type ") + type;
        return std::nullopt;
    }
    for (const auto& filter : object.value(QStringLiteral("filters")).toArray()) {
        const auto bit = Lookup(kFilters, filter.toString());
        if (!bit) {
            why = QStringLiteral("unknown filter ") + filter.toString();
            return std::nullopt;
        }
        // Flags add up: "TURNPASS" and "SHRINEPICK" give 1 | 2 = 3, and "NONE" changes nothing.
        step.interactionFilters |= *bit;
    }
    const auto central = Cells(object.value(QStringLiteral("central")));
    const auto board = Cells(object.value(QStringLiteral("board")));
    if (!central || !board) {
        why = QStringLiteral("a place is not three numbers");
        return std::nullopt;
    }
    step.centralBoardIndexes = *central;
    step.playerBoardIndexes = *board;
    // Arrow names are not checked here; TutorialManager passes over a name for which it has no
    // arrow.
    for (const auto& arrow : object.value(QStringLiteral("arrows")).toArray()) {
        step.arrowArcId.push_back(arrow.toString());
    }
    for (const auto& condition : object.value(QStringLiteral("progress")).toArray()) {
        const auto id = Lookup(kConsequences, condition.toString());
        if (!id) {
            why = QStringLiteral("unknown consequence ") + condition.toString();
            return std::nullopt;
        }
        // Repeated names are kept, and the number of entries matters: TutorialManager counts
        // matching consequences until it reaches the size of this list.
        step.progressConditions.push_back(static_cast<ConsequenceId>(*id));
    }
    return step;
}

}  // namespace

const char* LessonName(Tutorials lesson) {
    // A negative value turns into a huge unsigned one, so the single comparison below covers both
    // ends of the range.
    const auto index = static_cast<std::size_t>(lesson);
    return index < kLessonNames.size() ? kLessonNames[index] : "";
}

// Each cause needs its filter bit, and board moves also need a permitted cell. With filters
// CENTRALBOARD and TURNPASS (128 | 1 = 129), a TilePlaced is refused because 129 & 256 is 0,
// whatever its cell.
bool TutorialStep::Allows(const Rules::GeneralCause& cause) const {
    const auto target = [&cause] {
        // Only the cause's first cell is compared. A cause without cells gets -1 in each part,
        // which no ordinary list of places holds, though an empty list still lets it through.
        return cause.cellIndexes.empty() ? Rules::CellIndex{-1, -1, -1} : cause.cellIndexes[0];
    };
    switch (cause.causeId) {
        case CauseId::FirstTilePick:
        case CauseId::PairPickClosure:
            return HasInteractionAvailable(CENTRALBOARD) && Contains(centralBoardIndexes, target());
        case CauseId::ShrinePickClosure:
            return HasInteractionAvailable(SHRINEPICK);
        case CauseId::DiscardPickClosure:
            return HasInteractionAvailable(DISCARDPICK);
        case CauseId::TilePlaced:
        case CauseId::ShrinePlaced:
            return HasInteractionAvailable(PERSONALBOARD) && Contains(playerBoardIndexes, target());
        case CauseId::SummonTheDragon:
            return HasInteractionAvailable(SUMMONDRAGON);
        case CauseId::ActivateSpirit:
        case CauseId::SpiritStep:
        case CauseId::SpiritEffect:
            return HasInteractionAvailable(SPIRITPOPUP);
        case CauseId::TurnPassed:
        case CauseId::QuitConsolidation:
            return HasInteractionAvailable(TURNPASS);
    }
    // A cause with no case above is refused, so a new CauseId stays blocked in lessons until it is
    // given one.
    return false;
}

std::optional<TutorialConfiguration> TutorialConfiguration::Parse(const QJsonDocument& document,
                                                                  QString* error) {
    QString why;
    TutorialConfiguration config;
    const auto lessons = document.object().value(QStringLiteral("lessons")).toObject();
    // Goes by the known names, not by the file's keys: the file may list lessons in any order, and
    // names not in kLessonNames are ignored.
    for (const char* name : kLessonNames) {
        Tutorial lesson;
        for (const auto& chapterValue : lessons.value(QLatin1String(name)).toArray()) {
            TutorialChapter chapter;
            for (const auto& stepValue : chapterValue.toArray()) {
                auto step = ParseStep(stepValue.toObject(), why);
                // One bad step rejects the whole configuration; the error names the lesson, as in
                // "END: unknown filter X".
                if (!step) {
                    if (error) {
                        *error = QLatin1String(name) + QStringLiteral(": ") + why;
                    }
                    return std::nullopt;
                }
                chapter.steps.push_back(std::move(*step));
            }
            // Empty chapters are dropped and later ones move up: in [[], [step]] the step belongs
            // to chapter 0. The text keys use these numbers, so they count only chapters that have
            // steps.
            if (!chapter.steps.empty()) {
                lesson.chapters.push_back(std::move(chapter));
            }
        }
        // Added even without chapters, so that each lesson's index still equals its number.
        config.tutorials.push_back(std::move(lesson));
    }
    return config;
}

// Gives nullopt when there is no runtime, no readable asset or a step that cannot be parsed; only
// the last is logged here.
std::optional<TutorialConfiguration> TutorialConfiguration::Load() {
    auto* runtime = Platform::Runtime::Instance();
    const auto document = runtime ? runtime->GetAssets().ReadJson(QLatin1String(kAssetPath)) : std::nullopt;
    if (!document) {
        return std::nullopt;
    }
    QString why;
    auto config = Parse(*document, &why);
    if (!config) {
        qCWarning(LogLessons).noquote() << "the lessons cannot be read:" << why;
    }
    return config;
}

// Accepts any number: TutorialManager asks for the lesson after the last, 5, and takes the false
// as the sign to return to the menu.
bool TutorialConfiguration::HasLesson(int lesson) const {
    return lesson >= 0 && lesson < static_cast<int>(tutorials.size()) &&
           !tutorials[static_cast<std::size_t>(lesson)].chapters.empty();
}

const Tutorial* TutorialConfiguration::Lesson(int lesson) const {
    // Points into tutorials, so it holds only while this configuration lives and is not assigned
    // to or moved from.
    return HasLesson(lesson) ? &tutorials[static_cast<std::size_t>(lesson)] : nullptr;
}

const TutorialStep* TutorialConfiguration::Step(int lesson, int chapter, int step) const {
    const auto* tutorial = Lesson(lesson);
    if (!tutorial || chapter < 0 || chapter >= static_cast<int>(tutorial->chapters.size())) {
        return nullptr;
    }
    // Parse keeps no empty chapter, so step 0 exists in every chapter that passed the test above.
    const auto& steps = tutorial->chapters[static_cast<std::size_t>(chapter)].steps;
    return step >= 0 && step < static_cast<int>(steps.size()) ? &steps[static_cast<std::size_t>(step)]
                                                              : nullptr;
}

std::string GetTutorialSave(Tutorials lesson) {
    const int index = static_cast<int>(lesson);
    auto* runtime = Platform::Runtime::Instance();
    if (index < 0 || index >= kLessonCount || !runtime) {
        return {};
    }
    // One starting match a line, in lesson order.
    for (const auto& root : runtime->GetAssets().Roots()) {
        // Roots are tried in order; one whose file is absent or has too few lines leaves the
        // question to the next.
        QFile file(root + QStringLiteral("/Tutorial/LessonStarts.txt"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            continue;
        }
        // Empty lines are skipped before counting, so lesson 2 takes the third line that has
        // content, not necessarily the file's third line.
        const auto lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (index < lines.size()) {
            return lines[index].trimmed().toStdString();
        }
    }
    return {};
}

}  // namespace Tav::Tutorial
