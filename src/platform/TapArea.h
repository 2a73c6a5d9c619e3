#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointF>
#include <QQuickItem>
#include <functional>
#include <vector>

namespace Tav::Platform {

// The touch target of a button: a press and release inside it, without dragging, is a tap.
// A non-interactable area still swallows the touch, so nothing beneath it reacts either.
class TapArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
  public:
    // A finger wobbles; past this many pixels of the item's own scale the touch is a drag.
    static constexpr qreal kTapSlop = 24;

    explicit TapArea(QQuickItem* parent = nullptr);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on);
    bool IsPressed() const { return pressed; }

    void OnTap(std::function<void()> listener);
    // Removes the listeners added from code; handlers written in the template stay.
    void ClearTapListeners();
    // Acts as if tapped (for keyboard shortcuts and scripted tutorials).
    Q_INVOKABLE void Tap();

  signals:
    // Lower case: QML names handlers after signals (onTapped) and wants them so.
    void tapped();
    void interactableChanged();
    void pressedChanged();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Two quick taps read as a double click; the second is a tap like the first.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    // A finger is taken as itself, not as a mouse made from it: quick taps stay taps.
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;

  private:
    void SetPressed(bool on);
    void Press(QPointF position);
    void MoveTo(QPointF position);
    void Release(QPointF position);

    bool interactable = true;
    bool pressed = false;
    QPointF pressPosition;
    int finger = -1;  // the touch point that pressed, while it is down
    std::vector<std::function<void()>> listeners;
};

}  // namespace Tav::Platform
