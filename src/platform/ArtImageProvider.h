#pragma once

#include <QColor>
#include <QQuickImageProvider>

#include "platform/Assets.h"

namespace Tav::Platform {

// Art by asset path, SVG or PNG, optionally tinted: Image { source: "image://art/Tiles/face_3" }
// or "image://art/Tiles/shrine?tint=%23c8a040". Tinting multiplies the colours (alpha kept), the
// software renderer's stand-in for a tint shader. SVG is drawn at the requested source size.
class ArtImageProvider : public QQuickImageProvider {
  public:
    static constexpr char kName[] = "art";

    explicit ArtImageProvider(const Assets& assets);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    static QImage Tinted(QImage image, const QColor& tint);
    // The image source of art by path, tinted when tint is valid.
    static QString Url(const QString& path, const QColor& tint = QColor());

  private:
    QImage Load(const QString& path, const QSize& requestedSize) const;

    const Assets& assets;
};

}  // namespace Tav::Platform
