#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <vector>

namespace Tav::Platform {

// A smooth curve through control points, walked by relative position 0..1 along its length.
// The points are given in the path item's own coordinates, or as anchor items whose centres
// are read each time, so a path moves with the views it is hung on.
class SplinePath : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList points READ Points WRITE SetPoints NOTIFY PathChanged)
    Q_PROPERTY(QList<QQuickItem*> anchorItems READ AnchorItems WRITE SetAnchorItems NOTIFY PathChanged)
    Q_PROPERTY(bool closed READ IsClosed WRITE SetClosed NOTIFY PathChanged)
  public:
    explicit SplinePath(QQuickItem* parent = nullptr);

    QVariantList Points() const;
    void SetPoints(const QVariantList& values);
    void SetControlPoints(std::vector<QPointF> localPoints);
    QList<QQuickItem*> AnchorItems() const;
    void SetAnchorItems(const QList<QQuickItem*>& items);
    bool IsClosed() const { return closed; }
    void SetClosed(bool on);

    // The point at relative position t (0 start, 1 end; wraps on a closed path), in path coordinates.
    QPointF PointAt(double t) const;
    QPointF ScenePointAt(double t) const { return mapToScene(PointAt(t)); }
    double Length() const;

  signals:
    void PathChanged();

  private:
    std::vector<QPointF> ControlPoints() const;
    // Samples of the curve with their running length, rebuilt when anchors may have moved.
    void Sample(std::vector<QPointF>& samples, std::vector<double>& lengths) const;

    std::vector<QPointF> points;
    QList<QPointer<QQuickItem>> anchors;
    bool closed = false;
};

}  // namespace Tav::Platform
