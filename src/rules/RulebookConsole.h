#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Tav::Rules {

// Where the rules and the computer players write their human-readable logs. Both
// consoles stay silent until enabled. WL writes a whole line; Write extends the
// current one. Formats use numbered placeholders: "{0} scored {1}".
class IRulebookConsole {
  public:
    virtual ~IRulebookConsole() = default;

    [[nodiscard]] virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Return() = 0;
    virtual void WL(std::string_view format, const std::vector<std::string>& parameters = {}) = 0;
    virtual void Write(std::string_view format, const std::vector<std::string>& parameters = {}) = 0;

    // Convenience for callers: any streamable values as parameters.
    template <typename... Args>
    void Line(std::string_view format, const Args&... args) {
        if (Enabled()) {
            WL(format, {ToText(args)...});
        }
    }

    static std::string Format(std::string_view format, const std::vector<std::string>& parameters);

  private:
    template <typename T>
    static std::string ToText(const T& value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
};

// Collects the text in a buffer that can later be written to a log file; without a
// buffer the text goes to standard output.
class TextFileLogger final : public IRulebookConsole {
  public:
    TextFileLogger() = default;
    explicit TextFileLogger(std::string* buffer) : output(buffer) {}

    [[nodiscard]] bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    void Return() override;
    void WL(std::string_view format, const std::vector<std::string>& parameters = {}) override;
    void Write(std::string_view format, const std::vector<std::string>& parameters = {}) override;

    [[nodiscard]] std::string* Output() const { return output; }

  private:
    void Emit(std::string_view text);

    bool enabled = false;
    std::string* output = nullptr;
};

// Keeps the lines in a list and echoes whole lines to the engine console in colour.
class EngineConsoleLogger final : public IRulebookConsole {
  public:
    using Sink = std::function<void(const std::string&)>;

    // Without a sink, echoes go to standard error.
    explicit EngineConsoleLogger(Sink sink = {});

    [[nodiscard]] bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    void Return() override;
    void WL(std::string_view format, const std::vector<std::string>& parameters = {}) override;
    void Write(std::string_view format, const std::vector<std::string>& parameters = {}) override;
    void PrintAll();

    [[nodiscard]] const std::vector<std::string>& Lines() const { return log; }

  private:
    void Echo(const std::string& line);

    bool enabled = false;
    std::vector<std::string> log;
    Sink sink;
};

// The console of every rules object prepared for simulation, one for the whole process: the
// match controller puts a new one in place at each match-scene start. Shared, because the
// sandboxes that took the previous one may still be working. Null until the first is set.
std::shared_ptr<IRulebookConsole> SandboxConsole();
void SetSandboxConsole(std::shared_ptr<IRulebookConsole> console);

}  // namespace Tav::Rules
