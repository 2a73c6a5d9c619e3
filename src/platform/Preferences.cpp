/*
 * Typed reads and writes over one QSettings INI file, where a getter returns its fallback when
 * nothing usable is stored under the key.
 */
#include "platform/Preferences.h"

namespace Tav::Platform {

Preferences::Preferences(const QString& file)
    : settings(std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

int Preferences::GetInt(const QString& key, int fallback) const {
    bool ok = false;
    // A missing key and a value that does not parse, such as the text "abc", both leave ok false
    // and so give the fallback.
    const int value = settings->value(key).toInt(&ok);
    return ok ? value : fallback;
}

void Preferences::SetInt(const QString& key, int value) {
    settings->setValue(key, value);
}

float Preferences::GetFloat(const QString& key, float fallback) const {
    bool ok = false;
    const float value = settings->value(key).toFloat(&ok);
    return ok ? value : fallback;
}

void Preferences::SetFloat(const QString& key, float value) {
    settings->setValue(key, value);
}

QString Preferences::GetString(const QString& key, const QString& fallback) const {
    // Asks contains() first because a missing key would also read as an empty string; a stored
    // empty string is returned as it is.
    return settings->contains(key) ? settings->value(key).toString() : fallback;
}

void Preferences::SetString(const QString& key, const QString& value) {
    settings->setValue(key, value);
}

bool Preferences::GetBool(const QString& key, bool fallback) const {
    // The fallback travels as 0 or 1, and a stored 2 reads as true.
    return GetInt(key, fallback ? 1 : 0) != 0;
}

void Preferences::SetBool(const QString& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void Preferences::DeleteKey(const QString& key) {
    settings->remove(key);
}

void Preferences::Save() {
    settings->sync();
}

QString Preferences::FilePath() const {
    return settings->fileName();
}

}  // namespace Tav::Platform
