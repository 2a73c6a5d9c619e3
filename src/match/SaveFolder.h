#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace Tav::Match {

// The folder of the local saved games. Every write replaces a file whole and atomically, so a
// crash or a kill mid-write leaves the old save or the new one, never half of either. Nothing
// outside the folder is ever written, read or deleted: a game record's path may also hold an
// online challenge id, or come from a damaged file.
class SaveFolder {
  public:
    static constexpr char kPrefix[] = "Save";
    static constexpr char kExtension[] = ".tvs";
    static constexpr char kStampFormat[] = "yyyyMMddHHmmss";

    explicit SaveFolder(QString folder);

    const QString& Path() const { return folder; }
    // Creates the folder when it is missing; false when it cannot be made.
    bool Ensure() const;

    // A path for a game first saved at `now`: its stamp, or the next second that no file and no
    // earlier call of this object has taken, so two games saved within one second keep apart.
    QString NewSavePath(const QDateTime& now);
    // Whether `path` names a save file directly inside this folder.
    bool Holds(const QString& path) const;

    // Writes `text` as the whole file at `path`; the reason on failure.
    std::optional<QString> Write(const QString& path, const std::string& text) const;
    std::optional<std::string> Read(const QString& path) const;
    bool Delete(const QString& path) const;
    // The save files in the folder, in the order the folder lists them: "Save", the stamp and
    // ".tvs", as the game names them.
    QStringList List() const;
    // Removes what writes cut short by a crash left beside the saves: never a save itself.
    int RemoveUnfinishedWrites() const;

  private:
    QString FileFor(const QDateTime& stamp) const;

    QString folder;
    QSet<QString> handedOut;
};

}  // namespace Tav::Match
