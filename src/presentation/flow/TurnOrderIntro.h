#pragma once

#include <QObject>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Routine.h"
#include "platform/ViewRef.h"
#include "rules/GameRecord.h"
#include "rules/MatchState.h"

namespace Tav::Presentation {

// The overlay that opens a match: the seats as cards in the order they move, the first mover on
// top, then a start button. Its tap lets the match begin and plays the cards out.
class TurnOrderIntro : public QObject {
    Q_OBJECT
  public:
    static constexpr char kTemplate[] = "Prefabs/Intro/TurnOrderIntro";
    static constexpr int kCards = 4;

    // online: the people's avatars are online avatar codes.
    TurnOrderIntro(QQuickItem& sceneRoot, std::vector<Rules::PlayerInstance> seats, bool online,
                   QObject* parent);
    // The overlay stands in the scene, not under this object: it goes with it.
    ~TurnOrderIntro() override;

    // Seat shown at each display position: the active seat first, then upwards, wrapping to 0.
    static std::vector<int> DisplayOrder(int activePlayer, int playerCount);

    // Shows the cards one by one and arms the start button.
    Platform::Routine StartSequence(std::shared_ptr<const Rules::TavMatchState> snapshot);
    // Called once, on the start tap, before the cards leave.
    void OnStart(std::function<void()> listener) { onStart.push_back(std::move(listener)); }
    // Closes at once: the match was started another way (a lesson, or a test).
    void Close();

    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] bool IsArmed() const { return armed; }
    [[nodiscard]] bool IsLeaving() const { return leaving; }
    [[nodiscard]] QQuickItem* Item() const { return overlay.Get(); }

  private:
    void FillCard(QQuickItem& card, const Rules::TavMatchState& snapshot, int seat) const;
    void Start();
    Platform::Routine PlayOut();

    std::vector<Rules::PlayerInstance> seats;
    bool online = false;
    Platform::ViewRef<QQuickItem> overlay;
    std::vector<std::function<void()>> onStart;
    int playerCount = 0;
    bool armed = false;
    bool leaving = false;
};

}  // namespace Tav::Presentation
