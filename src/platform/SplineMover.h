#pragma once

#include <QtQml/qqmlregistration.h>

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include "platform/Routine.h"
#include "platform/SplinePath.h"

namespace Tav::Platform {

// Keeps a view's centre on a path at a relative position. While enabled it follows the path
// every frame (anchors may move); disabled, it leaves the view where it is.
class SplineMover : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget NOTIFY Changed)
    Q_PROPERTY(Tav::Platform::SplinePath* path READ Path WRITE SetPath NOTIFY Changed)
    Q_PROPERTY(double position READ Position WRITE SetPosition NOTIFY PositionChanged)
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY Changed)
  public:
    explicit SplineMover(QObject* parent = nullptr);

    // The view it moves; the item it is declared in unless set.
    QQuickItem* Target() const;
    void SetTarget(QQuickItem* view);
    SplinePath* Path() const { return path; }
    void SetPath(SplinePath* newPath);
    double Position() const { return position; }
    void SetPosition(double relative);
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);

    // Places the target now.
    void Apply();

  signals:
    void Changed();
    void PositionChanged();

  private:
    QPointer<QQuickItem> target;
    QPointer<SplinePath> path;
    double position = 0;
    bool enabled = true;
};

// Moves along the path from the current position to `to` in scaled seconds, eased.
Routine MoveAlong(QPointer<SplineMover> mover, double to, double seconds,
                  QEasingCurve easing = QEasingCurve::InOutQuad);

}  // namespace Tav::Platform
