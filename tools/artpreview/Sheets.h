#pragma once

#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>

#include <memory>

// Draws contact sheets and castles from the sprite manifest.
class ArtPreview {
  public:
    ArtPreview(QString assetsDir, QString outDir);

    bool LoadManifest();
    bool RenderAll();
    bool RenderSheet(const QString& name);
    bool RenderCastle(int layoutId);
    // Loads every picture the manifest names; false when one is missing, invalid or draws with warnings.
    bool Check();

  private:
    struct Sheet {
        QString name;
        QString title;
        QStringList files;
        QString under;
        QList<int> widths;
        int columns = 10;
    };

    QSvgRenderer* Renderer(const QString& file);
    void DrawSvg(QPainter& painter, const QString& file, const QRectF& target);
    QSizeF NaturalSize(const QString& file);
    bool DrawSheet(const Sheet& sheet);
    QImage CastleImage(int layoutId, double tileWidth, bool shaded, int seed);
    static QImage Greyscale(const QImage& image);
    bool Save(const QImage& image, const QString& name) const;

    QString assets;
    QString out;
    QJsonObject manifest;
    QList<Sheet> sheets;
    QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    int missing = 0;
};
