#include "boardview/input/TavInteractionManager.h"

#include "boardview/boards/TavTileGraphic.h"
#include "platform/Animator.h"

namespace Tav::BoardView {

using Rules::CauseId;
using Rules::CellIndex;
using Rules::GeneralCause;

namespace {

constexpr CellIndex kNothing{-1, -1, -1};

void Select(TavTileGraphic* view, bool on) {
    auto* animator = view ? view->GetAnimator() : nullptr;
    if (!animator) {
        return;
    }
    animator->SetBool("select", on);
    if (on) {
        view->SetConfirmSprite();
        animator->SetTrigger("confirm");
    } else {
        view->SetNormalSprite();
    }
}

}  // namespace

TavInteractionManager::TavInteractionManager(Hooks interactionHooks, QObject* parent)
    : QObject(parent), hooks(std::move(interactionHooks)) {}

void TavInteractionManager::Bind(const Rules::TavRules& matchRules) {
    rules = &matchRules;
    DeselectTile();
}

void TavInteractionManager::BlockAllInteractions(bool avatarsInteractable) {
    (void)avatarsInteractable;
    armed = false;
    canPass = false;
    canQuit = false;
}

void TavInteractionManager::Arm(const Rules::TavMatchState& shown) {
    seat = shown.ActivePlayer();
    // Another seat's turn, a computer's or a remote player's, gives this device nothing to do.
    const bool local = hooks.isLocalSeat && hooks.isLocalSeat(seat) && !shown.IsOver();
    armed = local;
    canPass = local && shown.IsPossible(CauseId::TurnPassed);
    canQuit = local && shown.IsPossible(CauseId::QuitConsolidation);
    if (!local) {
        DeselectTile();
    }
}

std::optional<Rules::GeneralConsequence> TavInteractionManager::Test(GeneralCause cause) const {
    if (!rules) {
        return std::nullopt;
    }
    auto sandbox = rules->CopyRulebook();
    auto answer = sandbox->CauseManager().CauseValidator(cause);
    for (const auto& consequence : answer) {
        if (consequence.IsInvalid()) {
            return consequence;
        }
    }
    return std::nullopt;
}

void TavInteractionManager::DeselectTile() {
    Select(selected.Get(), false);
    selected.Reset();
    lastClicked = kNothing;
}

void TavInteractionManager::Send(const GeneralCause& cause) {
    DeselectTile();
    // Input stays shut until the cause's consequences have been played.
    BlockAllInteractions(false);
    if (hooks.enqueue) {
        hooks.enqueue(cause);
    }
}

void TavInteractionManager::FirstOrSecondTap(CellIndex target, GeneralCause cause, TavTileGraphic* view) {
    if (lastClicked == target) {
        Send(cause);
        return;
    }
    if (auto refusal = Test(cause)) {
        DeselectTile();
        if (hooks.refused) {
            hooks.refused(*refusal);
        }
        return;
    }
    DeselectTile();
    selected = view;
    lastClicked = target;
    Select(view, true);
}

void TavInteractionManager::SendIndexToCauseMaker(CellIndex cell) {
    if (!armed || !rules) {
        return;
    }
    const auto& live = rules->GetReadonlySnapshot();
    if (cell == kShrinePick || cell == kDiscardPick) {
        const auto id = cell == kShrinePick ? CauseId::ShrinePickClosure : CauseId::DiscardPickClosure;
        FirstOrSecondTap(cell, GeneralCause::Plain(seat, id), nullptr);
        return;
    }
    const auto id =
        live.IsPossible(CauseId::PairPickClosure) ? CauseId::PairPickClosure : CauseId::FirstTilePick;
    FirstOrSecondTap(cell, GeneralCause::WithIndexes(seat, id, {}, {cell}),
                     hooks.castleTile ? hooks.castleTile(cell) : nullptr);
}

void TavInteractionManager::SendGhost(CellIndex cell) {
    if (!armed || !rules) {
        return;
    }
    const auto& live = rules->GetReadonlySnapshot();
    const bool tile = live.IsPossible(CauseId::TilePlaced);
    const auto cause = tile ? GeneralCause::WithIndexes(seat, CauseId::TilePlaced, {0}, {cell})
                            : GeneralCause::WithIndexes(seat, CauseId::ShrinePlaced, {}, {cell});
    FirstOrSecondTap(cell, cause, hooks.ghostAt ? hooks.ghostAt(seat, cell) : nullptr);
}

void TavInteractionManager::Pass() {
    if (canPass) {
        Send(GeneralCause::Plain(seat, CauseId::TurnPassed));
    }
}

void TavInteractionManager::QuitConsolidation() {
    if (canQuit) {
        Send(GeneralCause::Plain(seat, CauseId::QuitConsolidation));
    }
}

}  // namespace Tav::BoardView
