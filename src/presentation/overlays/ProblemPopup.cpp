/*
 * Shows one match problem as an overlay with a single button. The constructor picks the text and
 * button keys, fills the template and wires the tap, which destroys the popup and then, for a
 * problem that ends the match, calls the leave callback. The destructor takes the overlay out of
 * the scene.
 */
#include "presentation/overlays/ProblemPopup.h"

#include <QPointer>

#include "platform/ItemTools.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/TapArea.h"
#include "platform/Templates.h"

namespace Tav::Presentation {

QString ProblemPopup::TextKey(const Match::MatchProblem& problem) {
    using Kind = Match::MatchProblemKind;
    switch (problem.kind) {
        case Kind::SaveNotWritten:
            return QStringLiteral("MATCH_PROBLEM_SAVE_NOT_WRITTEN");
        case Kind::SaveUnreadable:
            return QStringLiteral("MATCH_PROBLEM_SAVE_UNREADABLE");
        case Kind::StoredCauseRefused:
            return QStringLiteral("MATCH_PROBLEM_STORED_MOVE_REFUSED");
        case Kind::OnlineError:
            // The detail is the error's own text key; anything else is not shown as a key.
            if (QString::fromStdString(problem.detail).startsWith(QLatin1String("ONLINE_ERROR_"))) {
                return QString::fromStdString(problem.detail);
            }
            return QStringLiteral("ONLINE_ERROR_UNKNOWN_BACKEND");
    }
    // Reached only by a kind value outside the cases above.
    return QStringLiteral("MATCH_PROBLEM_SAVE_UNREADABLE");
}

ProblemPopup::ProblemPopup(QQuickItem& sceneRoot, const Match::MatchProblem& problem,
                           std::function<void()> leave, QObject* parent)
    : QObject(parent) {
    overlay = Platform::Runtime::Instance()->GetTemplates().Instantiate(
        QString::fromLatin1(kTemplate), &sceneRoot,
        {{QStringLiteral("textKey"), TextKey(problem)},
         {QStringLiteral("buttonKey"),
          problem.leavesMatch ? QStringLiteral("MATCH_PROBLEM_BTN_LEAVE") : QStringLiteral("POPUP_BTN_OK")}});
    auto* item = overlay.Get();
    // With no overlay the popup object still exists, but Item() gives null and no tap is wired.
    if (item == nullptr) {
        return;
    }
    // Above every view of the match, the spirit's card and the lesson's panel included.
    item->setZ(1000);
    auto* button = Platform::FindChild<Platform::TapArea>(item, QStringLiteral("problemButton"));
    if (button == nullptr) {
        return;
    }
    QPointer<ProblemPopup> self(this);
    // Copied because the problem is only a reference and may be gone by the time of the tap.
    const bool leaves = problem.leavesMatch;
    button->OnTap([self, leaves, leave = std::move(leave)] {
        // The button belongs to the overlay, so the tap checks that the popup still exists.
        if (!self) {
            return;
        }
        Platform::Destroy(self);
        if (leaves && leave) {
            leave();
        }
    });
}

ProblemPopup::~ProblemPopup() {
    // The overlay is placed under the scene root, not under this object, so it must be destroyed
    // explicitly; the scene may already have taken it.
    if (auto* item = overlay.Get()) {
        Platform::Destroy(item);
    }
}

}  // namespace Tav::Presentation
