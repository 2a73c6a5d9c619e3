/*
 * Builds the end-of-match pop-up from templates and runs its count as a chain of coroutines. Show
 * fills the rows, waits, awaits CountRow for one row after another and then calls Finish, which
 * names the winners and unlocks the buttons. CountRow turns the steps from CountingSteps into
 * score items and keeps the subtotals and the row's total in step with them. Two flags steer the
 * rest: yielding decides whether the count waits between steps, and finished holds back the close,
 * toggle and row taps until the result stands.
 */
#include "presentation/flow/GameOverSummary.h"

#include "boardview/boards/MatchArt.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/Scheduler.h"
#include "platform/TapArea.h"
#include "platform/Templates.h"
#include "presentation/flow/FlowWaits.h"
#include "widgets/Atlases.h"

namespace Tav::Presentation {
namespace {

// Gives the name of the child item in a row that holds the score items of this line. Other leaves
// the switch and shares the final return, so there is a result for a value outside the enum too.
const char* LineName(ScoreItem::Line line) {
    switch (line) {
        case ScoreItem::Line::Sets:
            return "setsLine";
        case ScoreItem::Line::Shrines:
            return "shrinesLine";
        case ScoreItem::Line::Other:
            break;
    }
    return "otherLine";
}

// Gives the text the score item template receives as its "kind". CountRow passes one more kind,
// "partial", which has no enum value because it marks a subtotal and not a scoring step.
const char* KindName(ScoreItem::Kind kind) {
    switch (kind) {
        case ScoreItem::Kind::Set:
            return "set";
        case ScoreItem::Kind::Discard:
            return "discard";
        case ScoreItem::Kind::Shrine:
            return "shrine";
        case ScoreItem::Kind::Token:
            return "token";
        case ScoreItem::Kind::Dragon:
            break;
    }
    return "dragon";
}

}  // namespace

// Creates the overlay hidden and wires its buttons once; Show makes it visible later. If the
// template yields no item, nothing is wired, and Show returns at once without ever setting
// finished.
GameOverSummary::GameOverSummary(QQuickItem& sceneRoot, Listeners handlers, bool isOnline, QObject* parent)
    : QObject(parent), listeners(std::move(handlers)), online(isOnline) {
    overlay = Platform::Runtime::Instance()->GetTemplates().Instantiate(kTemplate, &sceneRoot);
    auto* item = overlay.Get();
    if (!item) {
        return;
    }
    item->setVisible(false);
    // The tap handlers hold this object weakly and test it on each tap, since they belong to
    // buttons in the scene and not to this object.
    QPointer<GameOverSummary> self(this);
    auto wire = [item](const char* name, std::function<void()> listener) {
        if (auto* button = Platform::FindChild<Platform::TapArea>(item, QString::fromLatin1(name))) {
            button->OnTap(std::move(listener));
        }
    };
    wire("skipButton", [self] {
        if (self) {
            self->Skip();
        }
    });
    wire("closeButton", [self] {
        if (self && self->finished && self->listeners.close) {
            self->listeners.close();
        }
    });
    // Both buttons share one handler. It reads isLandscape at the time of the tap, because the
    // layout is not known until Show stores it.
    for (const char* name : {"showGameOverButton", "hideSummaryButton"}) {
        wire(name, [self] {
            if (self) {
                self->ToggleShown(self->isLandscape);
            }
        });
    }
    for (int i = 0; i < kRows; ++i) {
        auto* row = Row(i);
        auto* button = row ? Platform::FindChild<Platform::TapArea>(row, "rowButton") : nullptr;
        if (!button) {
            continue;
        }
        button->OnTap([self, i] {
            // A row answers in portrait after the count, and only if a seat stands behind it: with
            // two seats, rows 2 and 3 do nothing.
            if (!self || !self->finished || self->isLandscape ||
                static_cast<std::size_t>(i) >= self->shownRows.size()) {
                return;
            }
            // A look at the seat's final board; the show button brings the summary back.
            if (auto* shown = self->overlay.Get()) {
                shown->setProperty("popupShown", false);
                shown->setProperty("showButtonShown", true);
            }
            if (self->listeners.showSeat) {
                // The row number is a place in the ranking, so the seat is looked up through
                // localId.
                self->listeners.showSeat(self->shownRows[static_cast<std::size_t>(i)].localId);
            }
        });
    }
}

QQuickItem* GameOverSummary::Row(int index) const {
    auto* item = overlay.Get();
    return item ? Platform::FindItem(item, QStringLiteral("row%1").arg(index)) : nullptr;
}

int GameOverSummary::ShownTotal(int index) const {
    auto* row = Row(index);
    return row && row->isVisible() && static_cast<std::size_t>(index) < shownRows.size()
               ? row->property("total").toInt()
               : -1;
}

// In landscape a tap flips the pop-up open or shut. In portrait it can only bring the pop-up back
// and hide the show button, since there the pop-up is put away by tapping a row.
void GameOverSummary::ToggleShown(bool landscape) {
    auto* item = overlay.Get();
    if (!item || !finished) {
        return;
    }
    if (landscape) {
        item->setProperty("popupShown", !item->property("popupShown").toBool());
    } else {
        item->setProperty("popupShown", true);
        item->setProperty("showButtonShown", false);
    }
}

// Reads yielding on every call, so after Skip the next call returns without waiting. A wait that
// has already begun still runs to its end.
Platform::Routine GameOverSummary::Pause() const {
    if (yielding) {
        co_await Platform::Frames(kSummaryPauseFrames);
    }
}

Platform::Routine GameOverSummary::Gap() const {
    if (yielding) {
        co_await Platform::Seconds(kSummaryGap);
    }
}

Platform::Routine GameOverSummary::Show(std::vector<PlayerScoreInfo> rows, Dragon dragon, bool landscape) {
    auto* item = overlay.Get();
    if (!item) {
        co_return;
    }
    counting = true;
    isLandscape = landscape;
    // Kept beyond this routine for the row taps and ShownTotal, which need the seat behind each
    // row after the count.
    shownRows = rows;
    item->setVisible(true);
    item->setProperty("popupShown", true);
    static const Widgets::Atlases atlases = {BoardView::Atlas(), {}};
    // Seats beyond kRows get no row and are not counted; rows beyond the number of seats are
    // hidden.
    const int count = std::min(static_cast<int>(rows.size()), kRows);
    for (int i = 0; i < kRows; ++i) {
        if (auto* row = Row(i)) {
            row->setVisible(i < count);
            row->setProperty("tappable", false);
            row->setProperty("totalShown", false);
            if (i < count) {
                const auto& info = rows[static_cast<std::size_t>(i)];
                row->setProperty("seat", info.localId);
                row->setProperty("playerName", info.name);
                row->setProperty("avatarSource",
                                 BoardView::ArtUrl(Widgets::GetPlayerAvatar(
                                     atlases, info.avatarIndex, info.localId, false, false, online)));
            }
        }
    }
    // This wait does not look at yielding, so it is kept even when the count is skipped early.
    co_await Platform::Seconds(kSummaryFirstRow);
    for (int i = count - 1; i >= 0; --i) {
        co_await CountRow(i, rows[static_cast<std::size_t>(i)], dragon);
    }
    Finish(rows, landscape);
}

// Takes info and dragon by value: the routine is suspended between steps, and the lambdas below
// refer to these copies throughout.
Platform::Routine GameOverSummary::CountRow(int index, PlayerScoreInfo info, Dragon dragon) {
    auto* row = Row(index);
    if (!row) {
        co_return;
    }
    auto& templates = Platform::Runtime::Instance()->GetTemplates();
    row->setProperty("total", 0);
    row->setProperty("totalShown", true);
    if (yielding) {
        co_await Platform::NextFrame();
    }
    auto makeItem = [&templates, row, &info, &dragon](ScoreItem::Line line, const QString& kind, int points,
                                                      int level) -> Platform::ViewRef<QQuickItem> {
        auto* parent = Platform::FindItem(row, QString::fromLatin1(LineName(line)));
        if (!parent) {
            return {};
        }
        return templates.Instantiate(kItemTemplate, parent,
                                     {{"kind", kind},
                                      {"points", points},
                                      {"level", level},
                                      {"seat", info.localId},
                                      {"dragonSource", dragon.tokenUrl},
                                      {"dragonColor", dragon.color}});
    };
    // Each step's items gather before its subtotal, which keeps the points of that step so far.
    // The subtotal sits in a tail with the step's last item, so the line never wraps it alone.
    struct Partial {
        Platform::ViewRef<QQuickItem> view;
        Platform::ViewRef<QQuickItem> tail;
        int points = 0;
    };
    auto makePartial = [&](ScoreItem::Line line) {
        Partial partial;
        auto* parent = Platform::FindItem(row, QString::fromLatin1(LineName(line)));
        partial.tail =
            parent ? templates.Instantiate(kTailTemplate, parent) : Platform::ViewRef<QQuickItem>();
        partial.view = makeItem(line, "partial", 0, 0);
        if (auto* tail = partial.tail.Get(), *shown = partial.view.Get(); tail && shown) {
            shown->setParentItem(tail);
        }
        return partial;
    };
    // Sets and discards share one line but have separate subtotals; the sets' subtotal is made
    // first, so it stands ahead.
    Partial sets = makePartial(ScoreItem::Line::Sets);
    Partial discards = makePartial(ScoreItem::Line::Sets);
    Partial shrines = makePartial(ScoreItem::Line::Shrines);
    // Without a dragon or tokens these stay empty, so no subtotal of 0 appears for them. Their
    // null views are tested before use.
    Partial dragonPart;
    Partial tokens;
    if (dragon.index != 0) {
        dragonPart = makePartial(ScoreItem::Line::Other);
    }
    if (info.endGameToken > 0) {
        tokens = makePartial(ScoreItem::Line::Other);
    }
    auto partialOf = [&](ScoreItem::Kind kind) -> Partial& {
        switch (kind) {
            case ScoreItem::Kind::Set:
                return sets;
            case ScoreItem::Kind::Discard:
                return discards;
            case ScoreItem::Kind::Shrine:
                return shrines;
            case ScoreItem::Kind::Token:
                return tokens;
            case ScoreItem::Kind::Dragon:
                break;
        }
        return dragonPart;
    };
    int total = 0;
    const auto steps = CountingSteps(info, dragon.index != 0);
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const auto& step = steps[s];
        auto& partial = partialOf(step.kind);
        auto view = makeItem(step.line, QString::fromLatin1(KindName(step.kind)), step.points, step.level);
        if (auto* placed = view.Get(), *tail = partial.tail.Get(); placed && tail) {
            // The item before leaves the tail for the line, just ahead of it; the new one joins it.
            for (QQuickItem* earlier : tail->childItems()) {
                if (earlier != partial.view.Get()) {
                    earlier->setParentItem(tail->parentItem());
                    Platform::SetSiblingIndex(earlier, Platform::SiblingIndex(tail));
                }
            }
            placed->setParentItem(tail);
            Platform::SetSiblingIndex(placed, 0);
        } else if (placed && partial.view) {
            // Without a tail the subtotal sits in the line itself, and the item goes directly
            // before it.
            Platform::SetSiblingIndex(placed, Platform::SiblingIndex(partial.view.Get()));
        }
        // True at the end of a run of one kind. With steps Set 3, Set 6, Discard 0, the sets'
        // subtotal goes 3, 9 and a gap follows the 6; the discard item then appears with no pause,
        // no gap and no change to the total.
        const bool last = s + 1 == steps.size() || steps[s + 1].kind != step.kind;
        // A discard item stands even when there is nothing to count on it.
        if (step.points > 0 || step.kind != ScoreItem::Kind::Discard) {
            co_await Pause();
            total += step.points;
            partial.points += step.points;
            row->setProperty("total", total);
            if (auto* shown = partial.view.Get()) {
                shown->setProperty("points", partial.points);
            }
        }
        if (last && step.points > 0) {
            co_await Gap();
        }
    }
}

// Sets the flags before testing the overlay, so IsFinished tells the truth even if the overlay has
// gone.
void GameOverSummary::Finish(const std::vector<PlayerScoreInfo>& rows, bool landscape) {
    auto* item = overlay.Get();
    counting = false;
    finished = true;
    if (!item) {
        return;
    }
    for (int i = 0; i < static_cast<int>(rows.size()) && i < kRows; ++i) {
        if (auto* row = Row(i)) {
            row->setProperty("tappable", !landscape);
        }
    }
    item->setProperty("showButtonShown", landscape);
    item->setProperty("finished", true);
    const auto winners = WinnerNames(rows);
    // Marks the first rows, as many as there are winners, which relies on the rows arriving with
    // the winners first.
    for (int i = 0; i < static_cast<int>(winners.size()) && i < kRows; ++i) {
        if (auto* animator =
                Row(i) ? Platform::FindChild<Platform::Animator>(Row(i), "slotAnima") : nullptr) {
            animator->SetTrigger("winLocal");
        }
    }
    // Several winners share the win: every one of them is named.
    item->setProperty("winnerName", winners.join(QStringLiteral(", ")));
    item->setProperty("winnerStateKey", QString::fromLatin1(ResultKey(static_cast<int>(winners.size()))));
}

GameOverSummary::~GameOverSummary() {
    if (auto* item = overlay.Get()) {
        Platform::Destroy(item);
    }
}

}  // namespace Tav::Presentation
