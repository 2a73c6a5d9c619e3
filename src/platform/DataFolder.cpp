/*
 * Fixes the folder's path at construction and creates it with any missing parents; a failure is
 * only logged, and File still builds paths from it.
 */
#include "platform/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/Diagnostics.h"

namespace Tav::Platform {

DataFolder::DataFolder(const QString& requested)
    : path(requested.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               : QDir(requested).absolutePath()) {
    if (!QDir().mkpath(path)) {
        qCWarning(LogPlatform).noquote() << "cannot create the data folder" << path;
    }
}

// Only joins the names: nothing is created or checked here.
QString DataFolder::File(const QString& relative) const {
    return QDir(path).filePath(relative);
}

}  // namespace Tav::Platform
