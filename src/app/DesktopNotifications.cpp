/*
 * Translates one piece of news, logs it, and hands it to the desktop as a D-Bus method call whose
 * reply is not read. The log line is written before the bus is checked, so the news is recorded
 * even when nothing can be shown.
 */
#include "app/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QVariantMap>

#include "services/localization/LocalizationManager.h"

namespace Tav::App {
namespace {

Q_LOGGING_CATEGORY(LogNotify, "tav.app.notify")

constexpr int kShownMs = 8000;

}  // namespace

void DesktopNotifications::Notify(const QString& textKey, const std::string& challengeId) {
    auto* texts = Services::LocalizationManager::Instance();
    const QString body = texts != nullptr ? texts->Text(textKey) : textKey;
    qCInfo(LogNotify).noquote() << "game" << QString::fromStdString(challengeId) << textKey;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // The flag holds this notice to the first failure of each object; a later call still tries
        // the bus again.
        if (!warned) {
            warned = true;
            qCInfo(LogNotify) << "no desktop notification service; news is only logged";
        }
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The receiver matches arguments by order and type: 0U is the unsigned id of a notification to
    // replace, here none, and the signed timeout of 8000 ms comes last.
    message << QGuiApplication::applicationName() << 0U << QString() << QGuiApplication::applicationName()
            << body << QStringList() << QVariantMap() << kShownMs;
    // Not waited for: a slow notification service must not hold the game.
    bus.asyncCall(message);
}

}  // namespace Tav::App
