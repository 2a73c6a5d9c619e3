// Writes every clip of the game under an assets folder: tav-soundgen OUTPUT_DIR [PATH_PREFIX...]
// With prefixes, only clips whose asset path starts with one of them are written (handy while
// tuning a single sound). `tav-soundgen --table` prints the clip table as Markdown instead.
#include <exception>
#include <filesystem>
#include <future>
#include <iostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "ClipTable.h"
#include "WavWriter.h"

namespace {

bool Wanted(const std::string& path, const std::vector<std::string>& prefixes) {
    if (prefixes.empty()) {
        return true;
    }
    for (const std::string& prefix : prefixes) {
        if (path.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

const char* RoleName(tav::soundgen::ClipRole role) {
    switch (role) {
        case tav::soundgen::ClipRole::MenuMusic:
            return "menu music";
        case tav::soundgen::ClipRole::GameplayMusic:
            return "gameplay music";
        case tav::soundgen::ClipRole::OneShot:
            return "one-shot";
        case tav::soundgen::ClipRole::Random:
            return "random";
        case tav::soundgen::ClipRole::Indexed:
            return "indexed";
        case tav::soundgen::ClipRole::Loop:
            return "loop";
    }
    return "";
}

void PrintTable() {
    std::cout << "| Key | List | Index | Asset path | Channels |\n|---|---|---|---|---|\n";
    for (const tav::soundgen::ClipSpec& clip : tav::soundgen::Clips()) {
        std::cout << "| " << (clip.key.empty() ? "–" : clip.key) << " | " << RoleName(clip.role) << " | "
                  << clip.index << " | " << clip.path << " | " << clip.channels << " |\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tav-soundgen OUTPUT_DIR [PATH_PREFIX...]\n";
        return 2;
    }
    if (std::string(argv[1]) == "--table") {
        PrintTable();
        return 0;
    }
    const std::filesystem::path output = argv[1];
    const std::vector<std::string> prefixes(argv + 2, argv + argc);
    try {
        // Clips are independent, so each renders on its own thread: the build waits for the
        // longest piece of music rather than for the sum of all of them.
        std::vector<std::future<void>> jobs;
        for (const tav::soundgen::ClipSpec& clip : tav::soundgen::Clips()) {
            if (!Wanted(clip.path, prefixes)) {
                continue;
            }
            jobs.push_back(std::async(std::launch::async, [&clip, &output] {
                try {
                    const std::filesystem::path file = output / (clip.path + ".wav");
                    std::visit([&file](const auto& rendered) { tav::soundgen::WriteWav(file, rendered); },
                               clip.render());
                } catch (const std::exception& error) {
                    throw std::runtime_error(clip.path + ": " + error.what());
                }
            }));
        }
        // Every failure is reported, not just the first, so one run shows all that needs fixing.
        bool failed = false;
        for (std::future<void>& job : jobs) {
            try {
                job.get();
            } catch (const std::exception& error) {
                std::cerr << "tav-soundgen: " << error.what() << '\n';
                failed = true;
            }
        }
        if (failed) {
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "tav-soundgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
