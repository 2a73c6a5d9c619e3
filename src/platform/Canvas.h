#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QSizeF>
#include <functional>

namespace Tav::Platform {

// The design canvas: screens are laid out in design units for one size per orientation, and the
// canvas scales them to the window. Like a phone's, the canvas grows or shrinks along the axis
// where the window's shape differs, so edges stay at the window's edges.
//
// Layers, back to front: scenes, then the overlay for views that fly across scenes and boards
// (z orders only siblings, so a tile in flight is moved up here).
class Canvas : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool portrait READ IsPortrait NOTIFY LayoutChanged)
  public:
    static constexpr QSizeF kPortraitDesign{1080, 1920};
    static constexpr QSizeF kLandscapeDesign{2048, 1536};
    // 0 matches the width, 1 the height; between them the scale is their geometric blend.
    static constexpr qreal kMatch = 0.5;

    // Whether a window of this size gets the landscape design. Wider than high unless told
    // otherwise; the app sets the screens' own test, so the design and the screens' layouts agree.
    using LandscapeTest = std::function<bool(QSize window)>;

    explicit Canvas(QQuickWindow& window);

    void SetLandscapeTest(LandscapeTest test);

    bool IsPortrait() const { return portrait; }
    qreal CanvasScale() const { return scale(); }
    QQuickItem* SceneLayer() const { return sceneLayer; }
    QQuickItem* OverlayLayer() const { return overlayLayer; }

    // A window (scene) point in canvas units.
    QPointF FromWindow(QPointF windowPoint) const { return mapFromScene(windowPoint); }
    // Where the last touch went down, in canvas units.
    QPointF LastTouch() const { return lastTouch; }

  signals:
    void LayoutChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Relayout();

    QPointer<QQuickWindow> window;
    QQuickItem* sceneLayer;
    QQuickItem* overlayLayer;
    LandscapeTest isLandscape;
    bool portrait = true;
    QPointF lastTouch;
};

}  // namespace Tav::Platform
