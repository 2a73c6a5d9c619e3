/*
 * Shows computer seats by their translated name and other seats as stored.
 */
#include "services/localization/PlayerNames.h"

#include "platform/Runtime.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Services {

namespace {
constexpr char kComputerNameRoot[] = "AI_NAME_";
}  // namespace

QString ShownPlayerName(const QString& stored) {
    // The runtime is checked before Instance() is called, since building the localization service
    // requires it.
    if (!stored.startsWith(QLatin1String(kComputerNameRoot)) || Platform::Runtime::Instance() == nullptr) {
        return stored;
    }
    const auto* texts = LocalizationManager::Instance();
    // Asking HasText first keeps an unknown computer name from being reported as a missing key.
    return texts->HasText(stored) ? texts->Text(stored) : stored;
}

QString ShownPlayerName(const std::string& stored) {
    return ShownPlayerName(QString::fromStdString(stored));
}

}  // namespace Tav::Services
