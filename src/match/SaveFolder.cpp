#include "match/SaveFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace Tav::Match {

namespace {

// "Save" and fourteen digits: the form every save file is created with.
const QRegularExpression& SaveNamePattern() {
    static const QRegularExpression pattern(QStringLiteral("^Save[0-9]{14}\\.tvs$"));
    return pattern;
}

// What an atomic write leaves when the process dies before it is done: the save's name and a
// random suffix.
const QRegularExpression& UnfinishedWritePattern() {
    static const QRegularExpression pattern(QStringLiteral("^Save[0-9]{14}\\.tvs\\.[A-Za-z0-9]{6}$"));
    return pattern;
}

// A clash moves a stamp on by one second; a day of clashes means something else is wrong.
constexpr int kMaxStampTries = 24 * 60 * 60;

}  // namespace

SaveFolder::SaveFolder(QString path) : folder(QDir(path).absolutePath()) {}

bool SaveFolder::Ensure() const {
    return QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

QString SaveFolder::FileFor(const QDateTime& stamp) const {
    return QDir(folder).filePath(QLatin1String(kPrefix) + stamp.toString(QLatin1String(kStampFormat)) +
                                 QLatin1String(kExtension));
}

QString SaveFolder::NewSavePath(const QDateTime& now) {
    QDateTime stamp = now;
    for (int tries = 0; tries < kMaxStampTries; ++tries, stamp = stamp.addSecs(1)) {
        const QString path = FileFor(stamp);
        if (!handedOut.contains(path) && !QFileInfo::exists(path)) {
            handedOut.insert(path);
            return path;
        }
    }
    return {};
}

bool SaveFolder::Holds(const QString& path) const {
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo file(path);
    if (!file.isAbsolute() || !SaveNamePattern().match(file.fileName()).hasMatch()) {
        return false;
    }
    // Compare real folders, so neither "..", a link nor a second spelling leads out.
    const QString parent = QDir(file.absolutePath()).canonicalPath();
    const QString own = QDir(folder).canonicalPath();
    return !own.isEmpty() && parent == own;
}

std::optional<QString> SaveFolder::Write(const QString& path, const std::string& text) const {
    if (!Ensure()) {
        return QStringLiteral("the save folder %1 cannot be made").arg(folder);
    }
    if (!Holds(path)) {
        return QStringLiteral("%1 is not a save file of %2").arg(path, folder);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        file.cancelWriting();
        return file.errorString();
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

std::optional<std::string> SaveFolder::Read(const QString& path) const {
    if (!Holds(path)) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool SaveFolder::Delete(const QString& path) const {
    return Holds(path) && QFile::remove(path);
}

QStringList SaveFolder::List() const {
    QStringList saves;
    if (!Ensure()) {
        return saves;
    }
    const QDir dir(folder);
    const auto names = dir.entryList({QLatin1String("*") + QLatin1String(kExtension)}, QDir::Files);
    // Only names in the form the game creates: a file it did not make is never listed, read,
    // overwritten nor deleted, even when its name holds "Save".
    for (const QString& name : names) {
        if (SaveNamePattern().match(name).hasMatch()) {
            saves.append(dir.filePath(name));
        }
    }
    return saves;
}

int SaveFolder::RemoveUnfinishedWrites() const {
    // Writes are made and finished within one call on one thread, so none is under way here.
    const QDir dir(folder);
    int removed = 0;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (UnfinishedWritePattern().match(name).hasMatch() && QFile::remove(dir.filePath(name))) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace Tav::Match
