/*
 * Writes two logs into one folder under names stamped with the same time, and reports failures in
 * the result instead of throwing.
 */
#include "LogFiles.h"

#include <array>
#include <fstream>
#include <system_error>

namespace Tav::DevTools {

std::string StampedName(const std::string& prefix, const std::tm& localTime) {
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d%H%M%S", &localTime);
    return prefix + stamp.data() + ".txt";
}

LogFilesResult WriteLogFiles(const std::filesystem::path& folder, const std::string& ruleLog,
                             const std::string& simulatorLog, const std::tm& localTime) {
    LogFilesResult result;
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    // An existing folder is no error; the code is set only when the folder cannot be made.
    if (code) {
        result.error = folder.string() + ": " + code.message();
        return result;
    }
    for (const auto& [prefix, text] :
         {std::pair<std::string, const std::string*>{"Log", &ruleLog},
          std::pair<std::string, const std::string*>{"SimulatorLog", &simulatorLog}}) {
        const auto path = folder / StampedName(prefix, localTime);
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << *text;
        // Closed before the check, because buffered text may fail only when flushed. A failed open
        // is caught here too.
        file.close();
        if (!file) {
            // Files written before the failure stay listed in `written`.
            result.error = path.string() + ": not written";
            return result;
        }
        result.written.push_back(path);
    }
    return result;
}

}  // namespace Tav::DevTools
