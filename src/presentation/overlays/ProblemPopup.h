#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <functional>

#include "match/MatchProblem.h"
#include "platform/ViewRef.h"

namespace Tav::Presentation {

// Tells the player what went wrong with the match's record or with the server. Its button
// closes it, or leaves the match when the problem ends it. A newer problem replaces it.
class ProblemPopup : public QObject {
    Q_OBJECT
  public:
    static constexpr char kTemplate[] = "Prefabs/MatchProblem";

    ProblemPopup(QQuickItem& sceneRoot, const Match::MatchProblem& problem, std::function<void()> leave,
                 QObject* parent = nullptr);
    ~ProblemPopup() override;

    // The text the player reads: a server error names its own; the rest by kind.
    static QString TextKey(const Match::MatchProblem& problem);

    [[nodiscard]] QQuickItem* Item() const { return overlay.Get(); }

  private:
    Platform::ViewRef<QQuickItem> overlay;
};

}  // namespace Tav::Presentation
