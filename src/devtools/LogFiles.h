#pragma once

// The rule logs written to text files on a developer's request.
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace Tav::DevTools {

// "<prefix>yyyyMMddHHmmss.txt" for the given local time.
std::string StampedName(const std::string& prefix, const std::tm& localTime);

struct LogFilesResult {
    std::vector<std::filesystem::path> written;
    // Empty on success, else why a file could not be written.
    std::string error;
};

// Writes "Log<stamp>.txt" with the rule log and "SimulatorLog<stamp>.txt" with the
// simulator's own log into `folder` (created when missing); a file of the same name is
// replaced.
LogFilesResult WriteLogFiles(const std::filesystem::path& folder, const std::string& ruleLog,
                             const std::string& simulatorLog, const std::tm& localTime);

}  // namespace Tav::DevTools
