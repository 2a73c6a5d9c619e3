#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

namespace Tav::Platform {

// Swallows every touch, click and wheel turn that reaches it, so what lies beneath cannot be used.
// Shown or hidden (visible, enabled) to switch it.
class InputBlocker : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
  public:
    explicit InputBlocker(QQuickItem* parent = nullptr);

  signals:
    // A touch was swallowed (a pop-up may close on a tap beside it).
    void blocked();  // lower case for QML handlers (onBlocked)

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
};

}  // namespace Tav::Platform
