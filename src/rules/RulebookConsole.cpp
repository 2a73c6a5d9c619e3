/*
 * Formats log text for two loggers and holds the process-wide sandbox console behind a mutex. Both
 * loggers drop text while disabled and build it with Format. TextFileLogger passes it straight to
 * its buffer or standard output, whereas EngineConsoleLogger stores lines and echoes the ones WL
 * adds at once; text added by Write is echoed only by PrintAll, which repeats the whole list.
 */
#include "RulebookConsole.h"

#include <cstdio>
#include <iostream>
#include <mutex>
#include <utility>

namespace Tav::Rules {

namespace {
// Set on the main thread while a search's worker may be preparing its sandbox.
std::mutex sandboxConsoleMutex;
std::shared_ptr<IRulebookConsole> sandboxConsole;
}  // namespace

// Copies the pointer under the lock, so the caller's console stays alive even if SetSandboxConsole
// replaces it right afterwards.
std::shared_ptr<IRulebookConsole> SandboxConsole() {
    const std::scoped_lock lock(sandboxConsoleMutex);
    return sandboxConsole;
}

void SetSandboxConsole(std::shared_ptr<IRulebookConsole> console) {
    const std::scoped_lock lock(sandboxConsoleMutex);
    sandboxConsole = std::move(console);
}

// Swaps {n} for parameter n and copies any brace group it can't resolve as it stands: with two
// parameters, "{0} beat {2}" fills {0} and keeps {2}.
std::string IRulebookConsole::Format(std::string_view format, const std::vector<std::string>& parameters) {
    std::string text;
    text.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            auto close = format.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                auto number = format.substr(i + 1, close - i - 1);
                std::size_t index = 0;
                bool digits = true;
                for (char c : number) {
                    if (c < '0' || c > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<std::size_t>(c - '0');
                }
                if (digits && index < parameters.size()) {
                    text += parameters[index];
                    // Moves on to the closing brace, so inserted text isn't scanned again and
                    // braces inside a parameter stay literal.
                    i = close;
                    continue;
                }
            }
        }
        text += format[i];
    }
    return text;
}

void TextFileLogger::Emit(std::string_view text) {
    if (output != nullptr) {
        output->append(text);
    } else {
        std::cout << text;
    }
}

void TextFileLogger::Return() {
    if (enabled) {
        Emit("\n");
    }
}

void TextFileLogger::WL(std::string_view format, const std::vector<std::string>& parameters) {
    if (enabled) {
        Emit(Format(format, parameters));
        Emit("\n");
    }
}

void TextFileLogger::Write(std::string_view format, const std::vector<std::string>& parameters) {
    if (enabled) {
        Emit(Format(format, parameters));
    }
}

EngineConsoleLogger::EngineConsoleLogger(Sink echo) : sink(std::move(echo)) {}

void EngineConsoleLogger::Echo(const std::string& line) {
    auto marked = "<color=magenta>" + line + "</color>";
    if (sink) {
        sink(marked);
    } else {
        std::cerr << marked << '\n';
    }
}

// Opens an empty line for the next Write to extend, without an echo.
void EngineConsoleLogger::Return() {
    if (enabled) {
        log.emplace_back();
    }
}

void EngineConsoleLogger::WL(std::string_view format, const std::vector<std::string>& parameters) {
    if (enabled) {
        log.push_back(Format(format, parameters));
        Echo(log.back());
    }
}

void EngineConsoleLogger::Write(std::string_view format, const std::vector<std::string>& parameters) {
    if (enabled) {
        // Calling back() on an empty vector is undefined, so the first Write needs a line to
        // extend.
        if (log.empty()) {
            log.emplace_back();
        }
        log.back() += Format(format, parameters);
    }
}

void EngineConsoleLogger::PrintAll() {
    if (enabled) {
        for (const auto& line : log) {
            Echo(line);
        }
    }
}

}  // namespace Tav::Rules
