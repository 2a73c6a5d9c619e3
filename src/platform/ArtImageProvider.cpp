/*
 * Turns an image id into pixels: requestImage splits off the query, Load finds the file and draws
 * or scales it, and Tinted recolours the result if a tint was given. Url builds the ids that
 * requestImage takes apart, so the two must agree on the format. A missing file gives a
 * transparent image instead of a null one.
 */
#include "platform/ArtImageProvider.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QUrlQuery>

namespace Tav::Platform {

namespace {
// SVG has no pixel size of its own worth trusting; without a source size draw it at this width.
constexpr int kDefaultSvgWidth = 256;
// Scaling to one side only: the other side may grow as far as the aspect ratio wants.
constexpr int kUnbounded = 1 << 20;
}  // namespace

// The store is kept by reference and must outlive the provider.
ArtImageProvider::ArtImageProvider(const Assets& store)
    : QQuickImageProvider(QQuickImageProvider::Image), assets(store) {}

QImage ArtImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // For "Tiles/shrine?tint=%23c8a040" the mark is at 12: the path is "Tiles/shrine", and the
    // value after it decodes to "#c8a040".
    const qsizetype queryStart = id.indexOf(QLatin1Char('?'));
    const QString path = queryStart < 0 ? id : id.left(queryStart);
    QImage image = Load(path, requestedSize);
    if (queryStart >= 0) {
        const QUrlQuery query(id.mid(queryStart + 1));
        const QString tint = query.queryItemValue(QStringLiteral("tint"), QUrl::FullyDecoded);
        if (!tint.isEmpty()) {
            image = Tinted(std::move(image), QColor(tint));
        }
    }
    if (size != nullptr) {
        *size = image.size();
    }
    return image;
}

QImage ArtImageProvider::Load(const QString& path, const QSize& requestedSize) const {
    const auto file = assets.Resolve(path, AssetKind::Art);
    if (!file) {
        QImage missing(requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(1, 1),
                       QImage::Format_ARGB32_Premultiplied);
        missing.fill(Qt::transparent);
        return missing;
    }
    if (file->endsWith(QStringLiteral(".svg"))) {
        QSvgRenderer renderer(*file);
        // Both sides given: drawn at exactly that size, even if the proportions differ. One side
        // given: the other follows, so a 100x50 drawing asked for width 200 becomes 200x100.
        QSize target = renderer.defaultSize();
        if (target.isEmpty()) {
            target = QSize(kDefaultSvgWidth, kDefaultSvgWidth);
        }
        if (requestedSize.width() > 0 && requestedSize.height() > 0) {
            target = requestedSize;
        } else if (requestedSize.width() > 0) {
            target = target.scaled(requestedSize.width(), kUnbounded, Qt::KeepAspectRatio);
        } else if (requestedSize.height() > 0) {
            target = target.scaled(kUnbounded, requestedSize.height(), Qt::KeepAspectRatio);
        }
        QImage image(target, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the drawing may not cover them all.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        return image;
    }
    QImage image(*file);
    // Unlike SVG, a bitmap keeps its proportions inside the requested box: 100x50 asked for at
    // 80x80 becomes 80x40.
    if (requestedSize.isValid() && !requestedSize.isEmpty()) {
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

QString ArtImageProvider::Url(const QString& path, const QColor& tint) {
    QString url = QStringLiteral("image://") + QLatin1String(kName) + QLatin1Char('/') + path;
    if (tint.isValid()) {
        // The "#" is cut off and written as %23, since a bare one would start a URL fragment.
        // Alpha is added only when needed: "%23c8a040" when opaque, "%2380c8a040" at alpha 128.
        const QString colour = tint.alpha() == 255 ? tint.name(QColor::HexRgb) : tint.name(QColor::HexArgb);
        url += QStringLiteral("?tint=%23") + colour.mid(1);
    }
    return url;
}

QImage ArtImageProvider::Tinted(QImage image, const QColor& tint) {
    // The loop reads each line as 32-bit QRgb, which this format guarantees.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const float red = tint.redF();
    const float green = tint.greenF();
    const float blue = tint.blueF();
    const float alpha = tint.alphaF();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            auto scale = [](int channel, float factor) {
                return static_cast<int>(static_cast<float>(channel) * factor + 0.5f);
            };
            // Pixels are premultiplied, so colours take the tint's alpha too, or they could exceed
            // the pixel's own alpha. Opaque white under opaque #c8a040 gives red 255 * 200/255 +
            // 0.5, cut to 200, and alpha stays 255.
            line[x] = qRgba(scale(qRed(pixel), red * alpha), scale(qGreen(pixel), green * alpha),
                            scale(qBlue(pixel), blue * alpha), scale(qAlpha(pixel), alpha));
        }
    }
    return image;
}

}  // namespace Tav::Platform
