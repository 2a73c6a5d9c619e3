#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <chrono>
#include <optional>
#include <thread>

#include "app/App.h"
#include "harness/AppHarness.h"
#include "match/MatchController.h"
#include "menus/GenericPopup.h"
#include "menus/MenuLogic.h"
#include "platform/ItemTools.h"
#include "platform/SceneIds.h"
#include "presentation/director/MatchViews.h"
#include "presentation/director/TavGraphicManager.h"
#include "rules/TavRules.h"

namespace Tav::Testing {

// What the app tests do with the app's own screens, by taps.
class AppSteps {
  public:
    explicit AppSteps(AppHarness& harness) : app(harness) {}

    static QQuickItem* HomeButton(const char* labelKey) {
        for (QQuickItem* child : Menus::MenuLogic::Instance()->Element("MainButtons")->childItems()) {
            if (child->property("labelKey").toString() == QLatin1String(labelKey)) {
                return child;
            }
        }
        return nullptr;
    }
    static QQuickItem* PopupButton(const char* name) {
        auto* popup = Menus::MenuLogic::Instance()->CurrentPopup();
        return popup ? popup->findChild<QQuickItem*>(name) : nullptr;
    }
    // A tap on an item looked up by the test; a missing one fails the test instead of crashing it.
    void TapFound(QQuickItem* item, const char* what) {
        if (item == nullptr) {
            ADD_FAILURE() << "no " << what << " to tap";
            return;
        }
        app.Tap(item);
    }
    int SaveCount() const {
        return static_cast<int>(QDir(app.DataDir() + "/SaveFiles").entryList({"*.tvs"}).size());
    }

    QQuickItem* MatchRoot() { return app.Runtime().GetScenes().Root(Platform::kGameplayScene); }
    Presentation::TavGraphicManager* Director() {
        auto* root = MatchRoot();
        return root ? root->findChild<Presentation::TavGraphicManager*>() : nullptr;
    }
    Match::MatchController* Controller() {
        auto* root = MatchRoot();
        return root ? root->findChild<Match::MatchController*>() : nullptr;
    }
    const Rules::TavMatchState& Live() { return Controller()->Rulebook()->GetReadonlySnapshot(); }

    // Taps the intro's start button once it is armed.
    bool StartMatch() {
        if (!app.StepUntil(
                [this] { return Director() && Director()->Flow() && Director()->Flow()->Intro().IsArmed(); },
                10, "the start button")) {
            return false;
        }
        app.Step(0.3);
        // Off screen a click now and then does not reach the window: a player would tap again.
        for (int attempt = 0; attempt < 3 && !Director()->Flow()->Intro().IsLeaving(); ++attempt) {
            app.Tap("introStartButton");
            app.StepFrames(2);
        }
        return Director()->Flow()->Intro().IsLeaving();
    }

    // Plays a match to its end: the computers think, the seat at this device moves by taps, each
    // move the simplest the rules allow. Returns false when the match did not end in time.
    bool FinishByTaps(double deadline) {
        const auto started = std::chrono::steady_clock::now();
        while (!Live().IsOver()) {
            if (std::chrono::steady_clock::now() - started > std::chrono::duration<double>(deadline)) {
                ADD_FAILURE() << "the match did not end; it stands at " << Live().GetPossibleCausesAsString();
                return false;
            }
            if (Controller()->IsThinking()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            if (!TapWhenArmed()) {
                return false;
            }
        }
        return app.StepUntil([this] { return Controller()->PendingConsequences() == 0; }, 30,
                             "the end to play out");
    }

    // One move by taps if the seat at this device may move now, else two frames of waiting for
    // the others. Returns false when a move was due and nothing on screen could make it.
    bool TapWhenArmed() {
        if (!MyMoveArmed()) {
            app.StepFrames(2);
            return true;
        }
        app.Step(0.3);
        if (beforeMove) {
            beforeMove();
        }
        if (!TapOneMove()) {
            return false;
        }
        app.StepFrames(2);
        return true;
    }

    int movesTapped = 0;
    // Called with the screen settled before each move the seat at this device makes.
    std::function<void()> beforeMove;

  private:
    bool MyMoveArmed() {
        auto* director = Director();
        return director && director->Input().IsArmed() && Controller()->PendingConsequences() == 0 &&
               director->IsHumanSeat(Live().ActivePlayer());
    }

    // A first and a second tap on one place, as a finger does: the view may be rebuilt between.
    void TapTwice(QQuickItem* item) {
        if (item == nullptr) {
            ADD_FAILURE() << "nothing on screen where the move is";
            return;
        }
        QPointer<QQuickItem> view(item);
        // A taller stack in front can hide the middle of a place: the finger goes where it shows.
        const QPointF at = app.VisiblePoint(item);
        app.TapAt(at);
        app.Step(0.3);
        app.TapAt(view ? app.VisiblePoint(view.data()) : at);
        ++movesTapped;
    }

    // The free tile that closes a pick as its twin, if the rules would take it.
    std::optional<Rules::CellIndex> Twin(std::optional<Rules::CellIndex> first, Rules::CauseId cause) {
        const auto& rules = *Controller()->Rulebook();
        const auto& state = rules.GetReadonlySnapshot();
        const auto free = state.CentralBoard().GetAllAvailableCells();
        for (const auto& a : free) {
            for (const auto& b : free) {
                if (first && a.Index() != *first) {
                    continue;
                }
                if (!first && (a.Index() == b.Index() || a.Value() != b.Value())) {
                    continue;
                }
                auto sandbox = rules.CopyRulebook();
                const auto target = first ? b.Index() : a.Index();
                auto pick = Rules::GeneralCause::WithIndexes(state.ActivePlayer(), cause, {}, {target});
                if (!Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(pick))) {
                    if (first || cause != Rules::CauseId::FirstTilePick) {
                        return target;
                    }
                    auto second = Rules::GeneralCause::WithIndexes(
                        state.ActivePlayer(), Rules::CauseId::PairPickClosure, {}, {b.Index()});
                    if (!Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(second))) {
                        return target;
                    }
                }
            }
            if (first) {
                break;
            }
        }
        return std::nullopt;
    }

    QQuickItem* CastleTile(Rules::CellIndex cell) {
        auto* tile = Director()->Views()->Castle().TileAt(cell);
        return tile ? tile->Item() : nullptr;
    }

    QQuickItem* DiscardSlot() {
        auto* bg = Platform::FindItem(MatchRoot(), "discardBg");
        return bg ? Platform::FindItem(bg, "slotButton") : nullptr;
    }

    // One picture of each kind of moment, the first time it comes, and one in the final round.
    void Picture(const QString& moment) {
        if (!taken.contains(moment)) {
            taken.insert(moment);
            app.Screenshot(moment);
        }
    }

    bool TapOneMove() {
        auto& views = *Director()->Views();
        const auto& state = Live();
        using Rules::CauseId;
        if (state.LastRoundTriggered()) {
            Picture(QStringLiteral("final-round"));
        }
        if (!views.Boards().Ghosts().empty() && state.PlacementPending()) {
            Picture(QStringLiteral("placing"));
            // A ghost rebuilt meanwhile is looked for again on the next step.
            if (auto* ghost = views.Boards().Ghosts().front().Get()) {
                TapTwice(ghost->Item());
            }
            return true;
        }
        if (state.IsPossible(CauseId::PairPickClosure) && !state.PickedList().empty()) {
            Picture(QStringLiteral("closing-a-pick"));
            const auto picked = state.PickedList()[0].Index();
            for (const auto& cell : state.CentralBoard().GetAllAvailableCells()) {
                auto sandbox = Controller()->Rulebook()->CopyRulebook();
                auto pick = Rules::GeneralCause::WithIndexes(state.ActivePlayer(), CauseId::PairPickClosure,
                                                             {}, {cell.Index()});
                if (cell.Index() != picked &&
                    !Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(pick))) {
                    TapTwice(CastleTile(cell.Index()));
                    return true;
                }
            }
            TapTwice(DiscardSlot());
            return true;
        }
        if (state.IsPossible(CauseId::DiscardPickClosure)) {
            Picture(QStringLiteral("closing-a-pick"));
            TapTwice(DiscardSlot());
            return true;
        }
        if (state.IsPossible(CauseId::FirstTilePick)) {
            auto first = Twin(std::nullopt, CauseId::FirstTilePick);
            if (!first) {
                // No pair to be had: any free tile, closed by a discard.
                for (const auto& cell : state.CentralBoard().GetAllAvailableCells()) {
                    auto sandbox = Controller()->Rulebook()->CopyRulebook();
                    auto pick = Rules::GeneralCause::WithIndexes(state.ActivePlayer(), CauseId::FirstTilePick,
                                                                 {}, {cell.Index()});
                    if (!Rules::ContainsInvalid(sandbox->CauseManager().CauseValidator(pick))) {
                        first = cell.Index();
                        break;
                    }
                }
            }
            if (!first) {
                ADD_FAILURE() << "no tile to take";
                return false;
            }
            TapTwice(CastleTile(*first));
            return true;
        }
        if (state.IsPossible(CauseId::SummonTheDragon)) {
            // The castle's upper floors are bare: the plaque takes the turn once its delay opens it.
            auto* summon = Platform::FindItem(MatchRoot(), "summonButton");
            if (summon == nullptr || !summon->property("interactable").toBool()) {
                app.StepFrames(2);
                return true;
            }
            Picture(QStringLiteral("summoning"));
            TapTwice(summon);
            return true;
        }
        if (Director()->Input().CanQuitConsolidation()) {
            app.Tap("doneButton");
            ++movesTapped;
            return true;
        }
        if (Director()->Input().CanPass()) {
            Picture(QStringLiteral("ending-the-turn"));
            app.Tap("passButton");
            ++movesTapped;
            return true;
        }
        ADD_FAILURE() << "nothing to tap for " << state.GetPossibleCausesAsString();
        return false;
    }

    AppHarness& app;
    QSet<QString> taken;
};

}  // namespace Tav::Testing
