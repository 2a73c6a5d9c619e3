/*
 * Maps an asset path without extension, plus a kind, to a file in an ordered list of root folders.
 * Find does the search silently; Resolve adds a report when nothing is found, and Url, ReadBytes
 * and ReadJson build on Resolve. Exists uses Find directly, so asking is never reported.
 */
#include "platform/Assets.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonParseError>

#include "assetfolders/AssetFolders.h"
#include "platform/Diagnostics.h"

namespace Tav::Platform {

Assets::Assets() {
    for (const auto& folder : AssetFolders::Folders()) {
        roots.append(QString::fromStdString(folder.string()));
    }
}

void Assets::AddRootFront(const QString& directory) {
    // Roots are searched in order, so files here hide those with the same path and extension in
    // the roots behind.
    roots.prepend(directory);
}

QStringList Assets::Extensions(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template:
            return {QStringLiteral(".qml")};
        case AssetKind::Art:
            // Order is preference: within one root an SVG is taken before a PNG of the same name.
            return {QStringLiteral(".svg"), QStringLiteral(".png")};
        case AssetKind::Data:
            return {QStringLiteral(".json")};
        case AssetKind::Audio:
            return {QStringLiteral(".wav")};
        case AssetKind::Font:
            return {QStringLiteral(".ttf"), QStringLiteral(".otf")};
    }
    return {};
}

QString Assets::KindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template:
            return QStringLiteral("template");
        case AssetKind::Art:
            return QStringLiteral("art");
        case AssetKind::Data:
            return QStringLiteral("data");
        case AssetKind::Audio:
            return QStringLiteral("audio");
        case AssetKind::Font:
            return QStringLiteral("font");
    }
    return {};
}

std::optional<QString> Assets::Find(const QString& path, AssetKind kind) const {
    // Two dots are refused anywhere, even inside a name such as "a..b", so a path cannot climb out
    // of its root.
    if (path.isEmpty() || path.contains(QStringLiteral(".."))) {
        return std::nullopt;
    }
    // Roots are the outer loop: a PNG in the first root beats an SVG in the second. "Tiles/face_3"
    // as art tries Tiles/face_3.svg, then Tiles/face_3.png, before the next root.
    for (const QString& root : roots) {
        for (const QString& extension : Extensions(kind)) {
            const QString file = root + QLatin1Char('/') + path + extension;
            if (QFileInfo::exists(file)) {
                return file;
            }
        }
    }
    return std::nullopt;
}

std::optional<QString> Assets::Resolve(const QString& path, AssetKind kind) const {
    auto file = Find(path, kind);
    if (!file) {
        ReportMissingAsset(path, KindName(kind));
    }
    return file;
}

bool Assets::Exists(const QString& path, AssetKind kind) const {
    return Find(path, kind).has_value();
}

QUrl Assets::Url(const QString& path, AssetKind kind) const {
    const auto file = Resolve(path, kind);
    // A missing file gives an empty QUrl, which callers can test with isEmpty.
    return file ? QUrl::fromLocalFile(*file) : QUrl();
}

std::optional<QByteArray> Assets::ReadBytes(const QString& path, AssetKind kind) const {
    const auto file = Resolve(path, kind);
    if (!file) {
        return std::nullopt;
    }
    QFile input(*file);
    // The file can exist and still not open. Both failures return nullopt, while an empty file
    // returns an empty array.
    if (!input.open(QIODevice::ReadOnly)) {
        qCWarning(LogAssets).noquote() << "cannot read asset" << *file << input.errorString();
        return std::nullopt;
    }
    return input.readAll();
}

std::optional<QJsonDocument> Assets::ReadJson(const QString& path) const {
    const auto bytes = ReadBytes(path, AssetKind::Data);
    if (!bytes) {
        return std::nullopt;
    }
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    // A parse error gives nullopt, not an empty document, and that includes an empty file. The
    // logged offset is the position in the bytes where parsing stopped.
    if (error.error != QJsonParseError::NoError) {
        qCWarning(LogAssets).noquote()
            << "bad json in asset" << path << error.errorString() << "at" << error.offset;
        return std::nullopt;
    }
    return document;
}

}  // namespace Tav::Platform
