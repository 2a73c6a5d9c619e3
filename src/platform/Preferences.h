#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace Tav::Platform {

// The key-value preference store, one file in the data folder. Booleans are kept as 0 and 1, so
// they read back as ints and ints as booleans.
class Preferences {
  public:
    explicit Preferences(const QString& file);

    int GetInt(const QString& key, int fallback = 0) const;
    void SetInt(const QString& key, int value);
    float GetFloat(const QString& key, float fallback = 0) const;
    void SetFloat(const QString& key, float value);
    QString GetString(const QString& key, const QString& fallback = {}) const;
    void SetString(const QString& key, const QString& value);
    bool GetBool(const QString& key, bool fallback = false) const;
    void SetBool(const QString& key, bool value);

    void DeleteKey(const QString& key);
    // Writes pending changes to disk now (they are also written on exit).
    void Save();
    QString FilePath() const;

  private:
    std::unique_ptr<QSettings> settings;
};

}  // namespace Tav::Platform
