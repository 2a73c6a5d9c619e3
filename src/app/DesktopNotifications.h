#pragma once

#include <QString>

#include <string>

#include "online/PushNotifications.h"

namespace Tav::App {

// News of an online game that is not on screen, as a message of the desktop's notification
// service. Without one (no session bus) the news is only logged.
class DesktopNotifications : public Online::DesktopNotifier {
  public:
    void Notify(const QString& textKey, const std::string& challengeId) override;

  private:
    bool warned = false;
};

}  // namespace Tav::App
