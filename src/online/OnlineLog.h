#pragma once

#include <QJsonObject>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(LogOnline)

namespace Tav::Online {

// The JSON text of an answer or request with every secret (passwords, tokens) replaced,
// at any depth: logs never hold a usable credential.
QString RedactedJson(const QJsonObject& object);

}  // namespace Tav::Online
