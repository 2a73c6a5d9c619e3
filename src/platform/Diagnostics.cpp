/*
 * Defines the platform's logging categories and words the content warnings, each logged under its
 * own category so that it can be filtered by name.
 */
#include "platform/Diagnostics.h"

namespace Tav::Platform {

Q_LOGGING_CATEGORY(LogAssets, "tav.assets")
Q_LOGGING_CATEGORY(LogAnimator, "tav.animator")
Q_LOGGING_CATEGORY(LogRoutines, "tav.routines")
Q_LOGGING_CATEGORY(LogText, "tav.text")
Q_LOGGING_CATEGORY(LogPlatform, "tav.platform")

void ReportMissingAsset(const QString& path, const QString& kind) {
    // Without noquote, Qt would print each QString in quotation marks with special characters
    // escaped.
    qCWarning(LogAssets).noquote() << "missing asset" << kind << path;
}

void ReportUnknownParameter(const QString& animator, const QString& kind, const QString& name) {
    qCWarning(LogAnimator).noquote() << "unknown animator parameter" << kind << name << "on" << animator;
}

void ReportMissingTextKey(const QString& key) {
    qCWarning(LogText).noquote() << "missing text key" << key;
}

}  // namespace Tav::Platform
