/*
 * Keeps an item's text property in step with a key by writing it when the key, the arguments or
 * the language change. The setters store the value and emit their signal before refreshing.
 */
#include "services/localization/LocalizedLabel.h"

#include <QQmlProperty>

#include "services/localization/LocalizationManager.h"

namespace Tav::Services {

LocalizedLabel::LocalizedLabel(QObject* item) : QObject(item) {
    // Building a label also creates the localization service if none exists yet.
    connect(LocalizationManager::Instance(), &LocalizationManager::LanguageUpdated, this,
            &LocalizedLabel::Refresh);
}

LocalizedLabel* LocalizedLabel::qmlAttachedProperties(QObject* item) {
    return new LocalizedLabel(item);
}

void LocalizedLabel::SetKey(const QString& next) {
    if (next == key) {
        return;
    }
    key = next;
    emit keyChanged();
    Refresh();
}

void LocalizedLabel::SetArguments(const QStringList& next) {
    if (next == arguments) {
        return;
    }
    arguments = next;
    emit argumentsChanged();
    Refresh();
}

void LocalizedLabel::Refresh() {
    const LocalizationManager* texts = LocalizationManager::Instance();
    // Format would give the same text for an empty list, so this only saves the scan for
    // placeholders.
    const QString value = arguments.isEmpty() ? texts->Text(key) : texts->Format(key, arguments);
    QQmlProperty(parent(), QStringLiteral("text")).write(value);
}

}  // namespace Tav::Services
