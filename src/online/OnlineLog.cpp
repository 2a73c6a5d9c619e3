/*
 * Builds log text from a copy of the JSON in which values under secret keys are masked; the
 * caller's object stays untouched.
 */
#include "online/OnlineLog.h"

#include <QJsonArray>
#include <QJsonDocument>

Q_LOGGING_CATEGORY(LogOnline, "tav.online")

namespace Tav::Online {

namespace {

// "authToken" and "oldPassword" match as substrings in lower case, while "psw" must be the whole
// key.
bool IsSecret(const QString& key) {
    const QString lower = key.toLower();
    return lower.contains("token") || lower.contains("password") || lower == "psw" ||
           lower.contains("ticket");
}

QJsonValue Redact(const QJsonValue& value);

QJsonObject RedactObject(const QJsonObject& object) {
    QJsonObject result;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A secret key hides its whole value, even an object or array.
        result.insert(it.key(), IsSecret(it.key()) ? QJsonValue("<hidden>") : Redact(it.value()));
    }
    return result;
}

// Array entries have no key of their own, so only objects inside them can be masked.
QJsonValue Redact(const QJsonValue& value) {
    if (value.isObject()) {
        return RedactObject(value.toObject());
    }
    if (value.isArray()) {
        QJsonArray result;
        for (const auto& entry : value.toArray()) {
            result.append(Redact(entry));
        }
        return result;
    }
    return value;
}

}  // namespace

QString RedactedJson(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(RedactObject(object)).toJson(QJsonDocument::Compact));
}

}  // namespace Tav::Online
