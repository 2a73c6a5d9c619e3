/*
 * Keeps a scaled design surface fitted to the window and remembers where the last press landed.
 * Window size changes and a new landscape test both lead to Relayout, which picks the design, sets
 * scale and size, resizes the layers and then signals. The event filter only listens, so presses
 * still reach the items below.
 */
#include "platform/Canvas.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <cmath>

namespace Tav::Platform {

Canvas::Canvas(QQuickWindow& shown)
    : QQuickItem(shown.contentItem()),
      window(&shown),
      sceneLayer(new QQuickItem(this)),
      overlayLayer(new QQuickItem(this)),
      isLandscape([](QSize size) { return size.width() > size.height(); }) {
    setObjectName(QStringLiteral("canvas"));
    sceneLayer->setObjectName(QStringLiteral("sceneLayer"));
    overlayLayer->setObjectName(QStringLiteral("overlayLayer"));
    // With the origin at the top left, scaling leaves position (0, 0) on the window's corner.
    setTransformOrigin(QQuickItem::TopLeft);
    connect(&shown, &QWindow::widthChanged, this, &Canvas::Relayout);
    connect(&shown, &QWindow::heightChanged, this, &Canvas::Relayout);
    shown.installEventFilter(this);
    Relayout();
}

void Canvas::SetLandscapeTest(LandscapeTest test) {
    isLandscape = std::move(test);
    Relayout();
}

void Canvas::Relayout() {
    const QSizeF windowSize(window->width(), window->height());
    // A zero side would make the logarithm infinite, so the previous layout stays and nothing is
    // signalled.
    if (windowSize.isEmpty()) {
        return;
    }
    portrait = !isLandscape(window->size());
    const QSizeF design = portrait ? kPortraitDesign : kLandscapeDesign;
    const qreal logWidth = std::log(windowSize.width() / design.width());
    const qreal logHeight = std::log(windowSize.height() / design.height());
    // For a 390x844 window in portrait the ratios are 0.361 and 0.440, the scale about 0.398 and
    // the canvas about 979x2118 units.
    const qreal canvasScale = std::exp(logWidth * (1 - kMatch) + logHeight * kMatch);
    setScale(canvasScale);
    setPosition({0, 0});
    setSize(windowSize / canvasScale);
    for (QQuickItem* layer : {sceneLayer, overlayLayer}) {
        layer->setSize(size());
    }
    // Size changes matter as much as orientation ones: edge-anchored layouts follow them.
    emit LayoutChanged();
}

bool Canvas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window) {
        if (event->type() == QEvent::MouseButtonPress) {
            lastTouch = FromWindow(static_cast<QMouseEvent*>(event)->scenePosition());
        } else if (event->type() == QEvent::TouchBegin) {
            const auto* touch = static_cast<QTouchEvent*>(event);
            if (!touch->points().isEmpty()) {
                lastTouch = FromWindow(touch->points().first().scenePosition());
            }
        }
    }
    return QQuickItem::eventFilter(watched, event);
}

}  // namespace Tav::Platform
