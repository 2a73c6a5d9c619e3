#pragma once

#include <QLoggingCategory>
#include <QString>

// Faults that are the content's, not the code's: a template that names a missing asset, an animator
// parameter no controller declares. They are logged as warnings so the app keeps running, and the test
// harness turns every warning into a failure.
namespace Tav::Platform {

Q_DECLARE_LOGGING_CATEGORY(LogAssets)
Q_DECLARE_LOGGING_CATEGORY(LogAnimator)
Q_DECLARE_LOGGING_CATEGORY(LogRoutines)
Q_DECLARE_LOGGING_CATEGORY(LogText)
Q_DECLARE_LOGGING_CATEGORY(LogPlatform)

void ReportMissingAsset(const QString& path, const QString& kind);
void ReportUnknownParameter(const QString& animator, const QString& kind, const QString& name);
// For the localization service: a text key absent from the table.
void ReportMissingTextKey(const QString& key);

}  // namespace Tav::Platform
