#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>

#include "platform/ViewRef.h"

namespace Tav::BoardView {

// The banner that tells a person at this device that its turn begins, with the seat's name.
class YourTurnBanner : public QObject {
    Q_OBJECT
  public:
    static inline const QString kTemplate = QStringLiteral("Prefabs/TurnOrder/ItsYourTurn");

    YourTurnBanner(QQuickItem* parent, QObject* owner);
    ~YourTurnBanner() override;

    // The name label is rewritten at every turn; the banner is made active exactly when needed,
    // and then plays its clip from the start.
    void Announce(const QString& playerName, bool needed);

    [[nodiscard]] QQuickItem* Item() const { return view.Get(); }
    [[nodiscard]] bool IsActive() const { return view && view->isVisible(); }
    [[nodiscard]] QString ShownName() const;

  private:
    Platform::ViewRef<QQuickItem> view;
};

}  // namespace Tav::BoardView
