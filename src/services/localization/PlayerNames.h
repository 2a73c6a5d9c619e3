#pragma once

#include <QString>
#include <string>

namespace Tav::Services {

// A seat's name as shown. Computer seats are stored under a text key ("AI_NAME_..."),
// shown in the current language; any other name is a person's own and is shown exactly
// as stored, even when it happens to spell a text key. Without a running app (tools and
// the rules' own tests) the stored name is returned.
QString ShownPlayerName(const QString& stored);
QString ShownPlayerName(const std::string& stored);

}  // namespace Tav::Services
