#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace Tav::Platform {

enum class AssetKind { Template, Art, Data, Audio, Font };

// Assets are named by path without extension, as code loads them: "Prefabs/tile",
// "LayoutSO/Layout_3". The roots are the program's asset folders (AssetFolders), in which
// generated files shadow checked-in ones of the same path.
class Assets {
  public:
    Assets();

    // Searched first; for tests that bring assets of their own.
    void AddRootFront(const QString& directory);
    const QStringList& Roots() const { return roots; }

    // The file of an asset, or nothing (and a logged missing-asset warning).
    std::optional<QString> Resolve(const QString& path, AssetKind kind) const;
    bool Exists(const QString& path, AssetKind kind) const;
    QUrl Url(const QString& path, AssetKind kind) const;
    std::optional<QByteArray> ReadBytes(const QString& path, AssetKind kind) const;
    std::optional<QJsonDocument> ReadJson(const QString& path) const;

    static QStringList Extensions(AssetKind kind);
    static QString KindName(AssetKind kind);

  private:
    std::optional<QString> Find(const QString& path, AssetKind kind) const;

    QStringList roots;
};

}  // namespace Tav::Platform
