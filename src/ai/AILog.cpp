#include "AILog.h"

#include <array>
#include <charconv>

namespace Tav::AI {
namespace {

// WL reads "{n}" as a placeholder; the lines carry no parameters, so the text is passed
// as the only one.
void Emit(Rules::IRulebookConsole& console, std::string_view text) {
    console.WL("{0}", {std::string(text)});
}

}  // namespace

void AILog::Info(std::string_view text, bool force) const {
    if (InfoOn(force)) {
        Emit(*console, "[AI] " + std::string(text));
    }
}

void AILog::Line(std::string_view text) const {
    if (On()) {
        Emit(*console, text);
    }
}

std::string AILog::Number(float value) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string("?");
}

}  // namespace Tav::AI
