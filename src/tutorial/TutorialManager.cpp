#include "tutorial/TutorialManager.h"

#include <QCoreApplication>
#include <array>

#include "ai/AIHelper.h"
#include "boardview/boards/TavPlayerBoardManager.h"
#include "boardview/boards/TavTileGraphic.h"
#include "boardview/input/TavInteractionManager.h"
#include "platform/ItemTools.h"
#include "platform/Lifetime.h"
#include "platform/Preferences.h"
#include "platform/Runtime.h"
#include "platform/TapArea.h"
#include "rules/MatchState.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Tutorial {

namespace {

constexpr char kPanelTemplate[] = "Prefabs/Tutorial/TutorialPanel";
constexpr char kArrowTemplate[] = "Prefabs/Tutorial/TutorialArrow";
constexpr char kFadeTemplate[] = "Prefabs/Tutorial/TutorialFade";

// Every widget a lesson may point at, by the name its steps use.
constexpr std::array<const char*, 15> kArrowNames = {
    "castleTile",    "boardTile", "pass",   "done",   "shrineSlot", "discardSlot",   "pickedSlots", "score",
    "shrineCounter", "turnOrder", "summon", "spirit", "spiritCall", "shrinePayment", "dragonScore"};

// The item of that name that is on screen, when the scene has more than one (a widget per layout).
QQuickItem* FindShown(QQuickItem* root, const QString& name) {
    if (!root) {
        return nullptr;
    }
    const auto items = Platform::FindItems(root, name);
    for (auto* item : items) {
        if (item->isVisible()) {
            return item;
        }
    }
    return items.isEmpty() ? nullptr : items.front();
}

// An arrow whose target is this close to the top of the scene points up at it from below.
constexpr double kFlipAbove = 220;
// How far an arrow bobs up and down (TutorialArrow.qml).
constexpr double kArrowBob = 22;
// The panel's place among the scene's overlays: under the spirit's overlay (15) while playing,
// over the match's summary (18) once the match is over.
constexpr double kPanelZ = 10;
constexpr double kPanelOverSummaryZ = 19;
}  // namespace

QString TutorialProgress::Key(Tutorials lesson) {
    return QStringLiteral("TutorialDone_") + QLatin1String(LessonName(lesson));
}

bool TutorialProgress::IsDone(const Platform::Preferences& store, Tutorials lesson) {
    return store.GetBool(Key(lesson));
}

int TutorialProgress::DoneCount(const Platform::Preferences& store) {
    int done = 0;
    for (int lesson = 0; lesson < kLessonCount; ++lesson) {
        done += IsDone(store, static_cast<Tutorials>(lesson)) ? 1 : 0;
    }
    return done;
}

void TutorialProgress::MarkDone(Platform::Preferences& store, Tutorials lesson) {
    store.SetBool(Key(lesson), true);
    store.Save();
}

TutorialManager::TutorialManager(Scene tutorialScene, QObject* parent)
    : QObject(parent), scene(std::move(tutorialScene)) {}

TutorialManager::~TutorialManager() = default;

QString TutorialManager::TextKey(Tutorials lesson, int chapter, int step) {
    return QStringLiteral("TUTORIAL_%1_%2_%3").arg(QLatin1String(LessonName(lesson))).arg(chapter).arg(step);
}

bool TutorialManager::Init(Match::DataManager& dataManager, TutorialConfiguration configuration) {
    if (!dataManager.isTutorialMode) {
        return false;
    }
    data = &dataManager;
    config = std::move(configuration);
    currentStatus = {dataManager.tutorialStep, 0, 0};
    consequenceCount = 0;
    BuildOverlay();
    // Until the lesson's match is on screen nothing may be touched.
    if (scene.input) {
        scene.input->SetTutorialStep(BoardView::TutorialGate{});
    }
    return true;
}

void TutorialManager::ApplyGate() {
    if (!scene.input) {
        return;
    }
    const auto* step = GetCurrentStep();
    BoardView::TutorialGate gate;
    if (!step || lessonOver) {
        scene.input->SetTutorialStep(gate);
        return;
    }
    gate.filters = static_cast<unsigned>(step->interactionFilters);
    gate.centralBoardIndexes = step->centralBoardIndexes;
    gate.playerBoardIndexes = step->playerBoardIndexes;
    // A step that names no place leaves the choice to the player: whatever is free now.
    const auto shown = scene.shown ? scene.shown() : nullptr;
    if (shown && step->HasInteractionAvailable(CENTRALBOARD) && gate.centralBoardIndexes.empty()) {
        for (const auto& cell : shown->CentralBoard().GetAllAvailableCells()) {
            gate.centralBoardIndexes.push_back(cell.Index());
        }
    }
    if (shown && step->HasInteractionAvailable(PERSONALBOARD) && gate.playerBoardIndexes.empty()) {
        gate.playerBoardIndexes =
            shown->IsPossible(Rules::CauseId::TilePlaced)
                ? AI::AIHelper::GetPossibleTilePlacements(*shown, shown->ActivePlayer())
                : AI::AIHelper::GetPossibleShrinePlacements(*shown, shown->ActivePlayer());
    }
    scene.input->SetTutorialStep(std::move(gate));
}

void TutorialManager::BuildOverlay() {
    auto* runtime = Platform::Runtime::Instance();
    if (!runtime || !scene.root) {
        return;
    }
    auto& templates = runtime->GetTemplates();
    for (const char* name : kArrowNames) {
        auto arrow = templates.Instantiate(QLatin1String(kArrowTemplate), scene.root);
        if (auto* item = arrow.Get()) {
            item->setObjectName(QStringLiteral("tutorialArrow_") + QLatin1String(name));
            item->setVisible(false);
            item->setZ(100);
            arrowDictionary[QLatin1String(name)] = arrow;
        }
    }
    panel = templates.Instantiate(QLatin1String(kPanelTemplate), scene.root);
    if (auto* item = panel.Get()) {
        // Under the spirit's card, which says for itself what it offers; the arrows stay above it.
        item->setZ(kPanelZ);
        QPointer<TutorialManager> self(this);
        if (auto* next = Platform::FindChild<Platform::TapArea>(item, "tutorialNext")) {
            next->OnTap([self] {
                if (self) {
                    self->GoNextStep();
                }
            });
        }
    }
    fade = templates.Instantiate(QLatin1String(kFadeTemplate), scene.root);
    if (auto* item = fade.Get()) {
        item->setZ(102);
    }
}

QQuickItem* TutorialManager::Arrow(const QString& name) const {
    const auto found = arrowDictionary.find(name);
    return found == arrowDictionary.end() ? nullptr : found->second.Get();
}

bool TutorialManager::HasStep(int chapter, int step) const {
    return config.Step(static_cast<int>(currentStatus.currentTutorial), chapter, step) != nullptr;
}

const TutorialStep* TutorialManager::GetCurrentStep() const {
    return config.Step(static_cast<int>(currentStatus.currentTutorial), currentStatus.currentChapter,
                       currentStatus.currentStep);
}

QString TutorialManager::GetCurrentStepText() const {
    auto* texts = Services::LocalizationManager::Instance();
    const auto key =
        TextKey(currentStatus.currentTutorial, currentStatus.currentChapter, currentStatus.currentStep);
    return texts ? texts->Text(key) : key;
}

QString TutorialManager::GetNextStepText() const {
    const auto& s = currentStatus;
    QString key;
    if (HasStep(s.currentChapter, s.currentStep + 1)) {
        key = TextKey(s.currentTutorial, s.currentChapter, s.currentStep + 1);
    } else if (HasStep(s.currentChapter + 1, 0)) {
        key = TextKey(s.currentTutorial, s.currentChapter + 1, 0);
    } else {
        return {};
    }
    auto* texts = Services::LocalizationManager::Instance();
    return texts ? texts->Text(key) : key;
}

void TutorialManager::SetSlotText(int slot, const QString& text) {
    if (auto* item = panel.Get()) {
        item->setProperty(QStringLiteral("slot%1Text").arg(slot).toLatin1().constData(), text);
    }
}

void TutorialManager::UpdateGraphic(bool isInit) {
    const auto* step = GetCurrentStep();
    if (!step) {
        return;
    }
    if (auto* item = panel.Get()) {
        item->setProperty("showNext", step->type == TutorialStepType::Forward);
        item->setProperty("lessonIndex", static_cast<int>(currentStatus.currentTutorial));
        if (isInit) {
            SetSlotText(0, GetCurrentStepText());
            SetSlotText(1, GetNextStepText());
            item->setProperty("step", 0);
        } else {
            item->setProperty("step", nextAnimatorStep);
            nextAnimatorStep = (nextAnimatorStep + 1) % 3;
            SetSlotText(nextAnimatorStep, GetNextStepText());
        }
    }
    ApplyGate();
    ShowWhatTheStepIsAbout(*step);
    ShowWhoseTurn();
    TurnOffArrows(nullptr);
    PlaceArrows();
}

void TutorialManager::ShowWhoseTurn() {
    // In portrait the panel lies over the turn order: it says itself whose turn it is.
    auto* item = panel.Get();
    const auto shown = scene.shown ? scene.shown() : nullptr;
    if (!item || !shown || !scene.seatName) {
        return;
    }
    item->setProperty("turnSeat", shown->IsOver() ? QString() : scene.seatName(shown->ActivePlayer()));
}

void TutorialManager::ShowWhatTheStepIsAbout(const TutorialStep& step) {
    // Portrait shows the castle or one board at a time: the one the step points at or opens.
    auto* boards = scene.boards ? scene.boards() : nullptr;
    if (!boards || !scene.landscape || scene.landscape()) {
        return;
    }
    const auto points = [&step](const char* name) {
        return std::find(step.arrowArcId.begin(), step.arrowArcId.end(), QLatin1String(name)) !=
               step.arrowArcId.end();
    };
    const auto shown = scene.shown ? scene.shown() : nullptr;
    const bool picking = shown && (shown->IsPossible(Rules::CauseId::FirstTilePick) ||
                                   shown->IsPossible(Rules::CauseId::PairPickClosure));
    const bool placing = shown && shown->PlacementPending();
    if (points("boardTile") || points("score") || points("dragonScore")) {
        boards->GoToPlayerCastle(true, 0);
    } else if (points("castleTile") || (step.HasInteractionAvailable(CENTRALBOARD) && picking)) {
        boards->GoToPlayerCastle(false, -1);
    } else if (step.HasInteractionAvailable(PERSONALBOARD) && placing) {
        boards->GoToPlayerCastle(true, shown->ActivePlayer());
    } else if (shown && boards->IsBoardShown() && IsLocalSeat(shown->ActivePlayer())) {
        // The dots mark whose turn it is: once a seat of this device has it, its board shows.
        boards->GoToPlayerCastle(true, shown->ActivePlayer());
    }
}

bool TutorialManager::IsLocalSeat(int seat) const {
    if (!data || !data->HasCurrentGame() || seat < 0) {
        return false;
    }
    const auto& seats = data->CurrentGame().playerInstanceList;
    return seat < static_cast<int>(seats.size()) &&
           seats[static_cast<std::size_t>(seat)].playerType == Rules::PlayerType::Human;
}

std::vector<QString> TutorialManager::ArrowsFor(const TutorialStep& step) const {
    auto names = step.arrowArcId;
    const auto shown = scene.shown ? scene.shown() : nullptr;
    const auto token = std::find(names.begin(), names.end(), QLatin1String("summon"));
    if (!shown || token == names.end() || shown->IsPossible(Rules::CauseId::SummonTheDragon)) {
        return names;
    }
    // The token is taken, or tiles instead: what the step still asks is to end the turn.
    const bool passLeft = step.HasInteractionAvailable(TURNPASS) &&
                          shown->IsPossible(Rules::CauseId::TurnPassed) &&
                          std::find(names.begin(), names.end(), QLatin1String("pass")) == names.end();
    if (passLeft) {
        *token = QStringLiteral("pass");
    } else {
        names.erase(token);
    }
    return names;
}

QQuickItem* TutorialManager::ArrowTarget(const QString& name, const TutorialStep& step) const {
    const bool landscape = scene.landscape && scene.landscape();
    if (name == QLatin1String("castleTile")) {
        auto* tile = !step.centralBoardIndexes.empty() && scene.castleTile
                         ? scene.castleTile(step.centralBoardIndexes.front())
                         : nullptr;
        return tile ? tile->Item() : nullptr;
    }
    if (name == QLatin1String("boardTile")) {
        auto* boards = scene.boards ? scene.boards() : nullptr;
        if (!boards || step.playerBoardIndexes.empty()) {
            return nullptr;
        }
        const auto cell = step.playerBoardIndexes.front();
        if (auto* tile = boards->TileAt(0, cell)) {
            return tile->Item();
        }
        for (const auto& ghost : boards->Ghosts()) {
            if (auto* view = ghost.Get(); view && view->index == cell) {
                return view->Item();
            }
        }
        return nullptr;
    }
    static const std::map<QString, QString> kNamed = {
        {QStringLiteral("pass"), QStringLiteral("passButton")},
        {QStringLiteral("done"), QStringLiteral("doneButton")},
        {QStringLiteral("shrineSlot"), QStringLiteral("shrineBg")},
        {QStringLiteral("discardSlot"), QStringLiteral("discardBg")},
        {QStringLiteral("pickedSlots"), QStringLiteral("pickedRow")},
        {QStringLiteral("shrineCounter"), QStringLiteral("shrineCounter")},
        {QStringLiteral("turnOrder"), QStringLiteral("turnOrder")},
        {QStringLiteral("summon"), QStringLiteral("summonButton")},
        {QStringLiteral("spirit"), QStringLiteral("spiritPopupButton")},
        {QStringLiteral("spiritCall"), QStringLiteral("spiritCallButton")},
        {QStringLiteral("shrinePayment"), QStringLiteral("shrinePaymentButton")}};
    if (name == QLatin1String("score")) {
        // The digits of the first seat's score, not its whole panel: the arrow lands on the number.
        auto* seat = FindShown(scene.root, landscape ? QStringLiteral("landscapePanelParent0")
                                                     : QStringLiteral("portraitPanelParent0"));
        auto* digits = seat ? Platform::FindItem(seat, QStringLiteral("scoreDigits")) : nullptr;
        return digits ? digits : seat;
    }
    if (name == QLatin1String("dragonScore")) {
        // The mark of the first seat's dragon counter, its number beside it: the panel's score
        // leaves the dragon's points to that counter.
        auto* seat = FindShown(scene.root, landscape ? QStringLiteral("landscapePanelParent0")
                                                     : QStringLiteral("portraitPanelParent0"));
        auto* counter = seat ? Platform::FindItem(seat, QStringLiteral("vpCounterDragonObject")) : nullptr;
        auto* mark = counter ? Platform::FindItem(counter, QStringLiteral("dragonImage")) : nullptr;
        return mark ? mark : seat;
    }
    const auto found = kNamed.find(name);
    return found == kNamed.end() ? nullptr : FindShown(scene.root, found->second);
}

void TutorialManager::PlaceArrows() {
    const auto* step = GetCurrentStep();
    arrowTargets.clear();
    placedArrows.clear();
    if (!step) {
        return;
    }
    arrowsUp = true;
    placedArrows = ArrowsFor(*step);
    const bool tap = step->type != TutorialStepType::Forward;
    for (const auto& name : placedArrows) {
        auto* arrow = Arrow(name);
        if (!arrow) {
            continue;
        }
        arrow->setProperty("tapGesture", tap);
        arrowTargets[name] = Platform::ViewRef<QQuickItem>(ArrowTarget(name, *step));
    }
    if (!arrowTargets.empty() && !follower.IsRunning()) {
        follower = Platform::Scheduler::Current()->StartScoped(FollowTargets());
    }
}

Platform::Routine TutorialManager::FollowTargets() {
    // The arrows stay on the overlay and follow their targets: a target may move, page away or go.
    while (!arrowTargets.empty()) {
        const auto* step = GetCurrentStep();
        for (auto& [name, target] : arrowTargets) {
            auto* arrow = Arrow(name);
            if (!arrow) {
                continue;
            }
            auto* item = target.Get();
            if (!item && step) {
                // A board place gets its ghost or tile only once the pick has been played.
                target = Platform::ViewRef<QQuickItem>(ArrowTarget(name, *step));
                item = target.Get();
            }
            const bool shown = item && item->isVisible() && item->opacity() > 0;
            if (!shown) {
                arrow->setVisible(false);
                continue;
            }
            const QPointF top = item->mapToItem(scene.root, QPointF(item->width() / 2, 0));
            const bool flipped = top.y() < kFlipAbove || CoversPanel(*arrow, top);
            const QPointF tip =
                flipped ? item->mapToItem(scene.root, QPointF(item->width() / 2, item->height())) : top;
            // The ring goes where a finger should: the middle of what takes the tap (a tile's face,
            // not its side), not the target's edge.
            auto* face = Platform::FindChild<Platform::TapArea>(item, QStringLiteral("button"));
            const QQuickItem* aim = face ? static_cast<QQuickItem*>(face) : item;
            const QPointF centre = aim->mapToItem(scene.root, QPointF(aim->width() / 2, aim->height() / 2));
            arrow->setProperty("flipped", flipped);
            arrow->setProperty("tipX", tip.x());
            arrow->setProperty("tipY", tip.y());
            arrow->setProperty("ringX", centre.x());
            arrow->setProperty("ringY", centre.y());
            arrow->setVisible(true);
        }
        co_await Platform::NextFrame();
    }
}

bool TutorialManager::CoversPanel(const QQuickItem& arrow, QPointF tip) const {
    // An arrow standing on the tip reaches up by its height and its bob; over the panel it would
    // hide the words that explain it.
    auto* plaque = panel.Get();
    if (!plaque || !plaque->isVisible() || !scene.root) {
        return false;
    }
    const QRectF above(tip.x() - arrow.width() / 2, tip.y() - arrow.height() - kArrowBob, arrow.width(),
                       arrow.height() + kArrowBob);
    return plaque->mapRectToItem(scene.root, plaque->boundingRect()).intersects(above);
}

void TutorialManager::TurnOffArrows(const Rules::GeneralConsequence* consequence) {
    if (consequence) {
        const auto* step = GetCurrentStep();
        if (!step || lessonOver) {
            return;
        }
        const auto& conditions = step->progressConditions;
        if (std::find(conditions.begin(), conditions.end(), consequence->consequenceId) == conditions.end()) {
            return;
        }
        ++consequenceCount;
        if (consequenceCount < static_cast<int>(conditions.size())) {
            return;
        }
    }
    arrowTargets.clear();
    placedArrows.clear();
    arrowsUp = false;
    follower.Stop();
    for (auto& [name, arrow] : arrowDictionary) {
        if (auto* item = arrow.Get()) {
            item->setVisible(false);
        }
    }
}

void TutorialManager::CheckProgressConsequence(const Rules::GeneralConsequence& consequence) {
    const auto* step = GetCurrentStep();
    if (!step || lessonOver) {
        return;
    }
    const auto& conditions = step->progressConditions;
    if (std::find(conditions.begin(), conditions.end(), consequence.consequenceId) == conditions.end()) {
        return;
    }
    ++consequenceCount;
    if (consequenceCount >= static_cast<int>(conditions.size())) {
        GoNextStep();
    }
}

void TutorialManager::ConsequenceStarted(const Rules::GeneralConsequence& consequence) {
    TurnOffArrows(&consequence);
    // The match's summary lies over the table's overlays; the lesson's last words and their Next
    // go over it, or its veil would swallow the tap that ends the lesson.
    if (auto* item = panel.Get(); item && consequence.consequenceId == Rules::ConsequenceId::GameEnd) {
        item->setZ(kPanelOverSummaryZ);
        item->setProperty("overSummary", true);
    }
}

void TutorialManager::ConsequencePlayed(const Rules::GeneralConsequence& consequence) {
    const bool opening = consequence.consequenceId == Rules::ConsequenceId::Startgame ||
                         consequence.consequenceId == Rules::ConsequenceId::Reload;
    if (opening && !started) {
        started = true;
        WireSpiritButtons();
        UpdateGraphic(true);
        return;
    }
    CheckProgressConsequence(consequence);
    if (lessonOver) {
        return;
    }
    ShowWhoseTurn();
    // What is free changes with every consequence, and a step that names no place follows it.
    ApplyGate();
    RefreshArrows();
    // A set's shrine goes where the step says; the board offers the places for it.
    const auto* step = GetCurrentStep();
    auto* boards = scene.boards ? scene.boards() : nullptr;
    const auto shown = scene.shown ? scene.shown() : nullptr;
    if (step && boards && shown && scene.input && scene.input->IsArmed() &&
        step->HasInteractionAvailable(PERSONALBOARD) && shown->IsPossible(Rules::CauseId::ShrinePlaced) &&
        !shown->IsPossible(Rules::CauseId::TilePlaced) && boards->Ghosts().empty()) {
        boards->SetPlacingMode(*shown, {.shown = true, .forceShrines = true});
        ApplyGate();
        PlaceArrows();
    }
}

void TutorialManager::RefreshArrows() {
    const auto* step = GetCurrentStep();
    if (!step || !arrowsUp || ArrowsFor(*step) == placedArrows) {
        return;
    }
    for (const auto& name : placedArrows) {
        if (auto* arrow = Arrow(name)) {
            arrow->setVisible(false);
        }
    }
    PlaceArrows();
}

void TutorialManager::WireSpiritButtons() {
    if (spiritWired || !scene.root) {
        return;
    }
    spiritWired = true;
    QPointer<TutorialManager> self(this);
    // Looked at once the tap has been handled everywhere: by then the card has opened, or the
    // payment mode begun, or the input refused them.
    const auto afterTap = [self](bool card) {
        if (self) {
            Platform::Scheduler::Current()->Start(self.data(), self->AfterSpiritTap(card));
        }
    };
    if (auto* button = Platform::FindChild<Platform::TapArea>(scene.root, "spiritPopupButton")) {
        button->OnTap([afterTap] { afterTap(true); });
    }
    if (auto* button = Platform::FindChild<Platform::TapArea>(scene.root, "spiritCallButton")) {
        button->OnTap([afterTap] { afterTap(false); });
    }
}

Platform::Routine TutorialManager::AfterSpiritTap(bool card) {
    co_await Platform::NextFrame();
    if (!scene.input) {
        co_return;
    }
    if (card && scene.input->UsedSpirit()) {
        SpiritPopupOpened();
    } else if (!card && scene.input->Modes().tileDiscarding) {
        DiscardModeEntered();
    }
}

void TutorialManager::DiscardModeEntered() {
    const auto* step = GetCurrentStep();
    if (step && !lessonOver && step->HasInteractionAvailable(SPIRITSACRIFICE) &&
        step->progressConditions.empty()) {
        GoNextStep();
    }
}

bool TutorialManager::AllowsSpiritPopup() const {
    const auto* step = GetCurrentStep();
    return step && !lessonOver && step->HasInteractionAvailable(SPIRITPOPUP);
}

void TutorialManager::SpiritPopupOpened() {
    // Only a step that waits for the pop-up is completed by it; elsewhere it cannot open, or
    // opening it again is no step of its own.
    if (AllowsSpiritPopup() && GetCurrentStep()->progressConditions.empty()) {
        GoNextStep();
    }
}

void TutorialManager::GoNextStep() {
    if (lessonOver || !GetCurrentStep()) {
        return;
    }
    auto& s = currentStatus;
    if (HasStep(s.currentChapter, s.currentStep + 1)) {
        ++s.currentStep;
    } else if (HasStep(s.currentChapter + 1, 0)) {
        ++s.currentChapter;
        s.currentStep = 0;
    } else {
        lessonOver = true;
        TurnOffArrows(nullptr);
        if (auto* item = panel.Get()) {
            item->setProperty("showNext", false);
        }
        ApplyGate();
        if (auto* runtime = Platform::Runtime::Instance()) {
            TutorialProgress::MarkDone(runtime->GetPreferences(), s.currentTutorial);
        }
        const int next = static_cast<int>(s.currentTutorial) + 1;
        const bool toMenu = !config.HasLesson(next);
        if (data) {
            if (toMenu) {
                if (scene.graduated) {
                    scene.graduated();
                }
                data->ClearCurrentGame();
                data->LeaveTutorial();
            } else {
                data->tutorialStep = static_cast<Tutorials>(next);
            }
        }
        Platform::Scheduler::Current()->Start(this, LeaveAfterFade(toMenu));
        return;
    }
    consequenceCount = 0;
    UpdateGraphic(false);
}

Platform::Routine TutorialManager::LeaveAfterFade(bool toMenu) {
    if (auto* item = fade.Get()) {
        item->setProperty("fading", true);
    }
    co_await Platform::Seconds(kFadeBeforeSceneChange);
    // The scene goes with this driver: the change runs once the current frame is done with it.
    auto leave = toMenu ? scene.gotoMenu : scene.reloadScene;
    if (leave) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(leave), Qt::QueuedConnection);
    }
}

}  // namespace Tav::Tutorial
