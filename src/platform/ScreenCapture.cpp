/*
 * Grabs the window's contents and either writes them to a PNG file or keeps them in memory for
 * QML. CaptureTo stores an image in the provider and returns the address under which an Image
 * element can load it. The provider keeps each image until it is removed or replaced under the
 * same id, and a mutex guards the map because Qt Quick may request images from another thread.
 */
#include "platform/ScreenCapture.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include "platform/Diagnostics.h"

namespace Tav::Platform {

CaptureImageProvider::CaptureImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

void CaptureImageProvider::Store(const QString& id, const QImage& image) {
    const QMutexLocker lock(&mutex);
    images.insert(id, image);
}

void CaptureImageProvider::Remove(const QString& id) {
    const QMutexLocker lock(&mutex);
    images.remove(id);
}

QImage CaptureImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage image;
    {
        const QMutexLocker lock(&mutex);
        // Copying a QImage only shares its data, so the lock is held briefly and the scaling below
        // runs outside it.
        image = images.value(id);
    }
    // A stored null image, as from a failed grab, is treated like an unknown id: both give one
    // transparent pixel.
    if (image.isNull()) {
        qCWarning(LogPlatform).noquote() << "no capture named" << id;
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    // A request with a zero width or height keeps the image's own size.
    if (requestedSize.isValid() && !requestedSize.isEmpty()) {
        image = image.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (size != nullptr) {
        *size = image.size();
    }
    return image;
}

ScreenCapture::ScreenCapture(QQuickWindow& captured, CaptureImageProvider& store)
    : window(captured), provider(store) {}

QImage ScreenCapture::Grab() const {
    return window.grabWindow();
}

bool ScreenCapture::SavePng(const QString& file) const {
    const QImage image = Grab();
    // A folder that cannot be created shows up as a failed save below.
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (image.isNull() || !image.save(file, "PNG")) {
        qCWarning(LogPlatform).noquote() << "could not save screen capture" << file;
        return false;
    }
    return true;
}

QString ScreenCapture::CaptureTo(const QString& id) const {
    provider.Store(id, Grab());
    return QStringLiteral("image://") + QLatin1String(CaptureImageProvider::kName) + QLatin1Char('/') + id;
}

}  // namespace Tav::Platform
