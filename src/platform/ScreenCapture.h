#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QString>

namespace Tav::Platform {

// Captured screens shown as images: a capture stored under an id is drawn by
// Image { source: "image://capture/<id>" }.
class CaptureImageProvider : public QQuickImageProvider {
  public:
    static constexpr char kName[] = "capture";

    CaptureImageProvider();
    void Store(const QString& id, const QImage& image);
    void Remove(const QString& id);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

  private:
    QMutex mutex;  // image providers may be asked from loader threads
    QHash<QString, QImage> images;
};

class ScreenCapture {
  public:
    explicit ScreenCapture(QQuickWindow& window, CaptureImageProvider& provider);

    // The window as it is drawn now (renders a frame if needed).
    QImage Grab() const;
    bool SavePng(const QString& file) const;
    // Grabs the window and returns the source URL under which QML can show it.
    QString CaptureTo(const QString& id) const;

  private:
    QQuickWindow& window;
    CaptureImageProvider& provider;
};

}  // namespace Tav::Platform
