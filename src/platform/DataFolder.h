#pragma once

#include <QString>

namespace Tav::Platform {

// The persistent folder of the app: saves, preferences, logs. Given by --data-dir, else the
// platform's application data location.
class DataFolder {
  public:
    explicit DataFolder(const QString& requested = {});

    const QString& Path() const { return path; }
    // A file or folder inside it, by relative path ("SaveFiles/Save20260101120000.tvs").
    QString File(const QString& relative) const;

  private:
    QString path;
};

}  // namespace Tav::Platform
