/*
 * Turns what the app logs into gtest failures while a guard is alive. Qt calls the static Handle,
 * which finds the guard through `active` and lets Record check the message against the patterns
 * Expect queued. A pattern must be queued before its message is logged, and leftovers are reported
 * by CheckExpectationsMet, which the destructor does not call.
 */
#include "harness/LogGuard.h"

#include <gtest/gtest.h>

#include <QMutexLocker>
#include <QRecursiveMutex>

namespace Tav::Testing {

namespace {
LogGuard* active = nullptr;
// Recursive, so that a message logged by a thread already holding it does not deadlock in Handle.
QRecursiveMutex guardMutex;  // messages may come from loader threads

// Noise of the offscreen window system, not faults of the app.
bool IsEnvironmentNoise(const QString& message) {
    static const QRegularExpression noise(
        QStringLiteral("propagateSizeHints|QStandardPaths: XDG_RUNTIME_DIR"));
    return noise.match(message).hasMatch();
}
}  // namespace

LogGuard::LogGuard() {
    const QMutexLocker lock(&guardMutex);
    active = this;
    previous = qInstallMessageHandler(&LogGuard::Handle);
}

LogGuard::~LogGuard() {
    const QMutexLocker lock(&guardMutex);
    qInstallMessageHandler(previous);
    active = nullptr;
}

void LogGuard::Expect(const QString& pattern) {
    const QMutexLocker lock(&guardMutex);
    expected.emplace_back(pattern);
}

void LogGuard::CheckExpectationsMet() {
    const QMutexLocker lock(&guardMutex);
    for (const QRegularExpression& pattern : expected) {
        ADD_FAILURE() << "expected a message matching \"" << pattern.pattern().toStdString() << "\"";
    }
    expected.clear();
}

void LogGuard::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QMutexLocker lock(&guardMutex);
    if (active != nullptr) {
        active->Record(type, context, message);
    }
}

void LogGuard::Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (previous != nullptr) {
        previous(type, context, message);
    }
    // Passed on above but not kept, so these cannot meet an expectation either.
    if (type == QtDebugMsg || type == QtInfoMsg || IsEnvironmentNoise(message)) {
        return;
    }
    const QString category = QString::fromLatin1(context.category ? context.category : "default");
    // Patterns are matched with the category in front: "x" without a category is seen as "default:
    // x".
    const QString line = category + QStringLiteral(": ") + message;
    messages.push_back(line);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (it->match(line).hasMatch()) {
            // One pattern covers one message, so two alike need two Expect calls.
            expected.erase(it);
            return;
        }
    }
    ADD_FAILURE() << "the app logged: " << line.toStdString();
}

}  // namespace Tav::Testing
