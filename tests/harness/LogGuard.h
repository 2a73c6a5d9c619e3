#pragma once

#include <QRegularExpression>
#include <QString>
#include <QtMessageHandler>
#include <vector>

namespace Tav::Testing {

// While it lives, every warning, critical or fatal message (QML errors, missing assets and text
// keys, unknown animator parameters) fails the running test, unless a test said it expects it.
class LogGuard {
  public:
    LogGuard();
    ~LogGuard();
    LogGuard(const LogGuard&) = delete;
    LogGuard& operator=(const LogGuard&) = delete;

    // The next message matching pattern is expected once and does not fail the test.
    void Expect(const QString& pattern);
    // Fails for every expected message that never came.
    void CheckExpectationsMet();
    const std::vector<QString>& Messages() const { return messages; }

  private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void Record(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler previous = nullptr;
    std::vector<QRegularExpression> expected;
    std::vector<QString> messages;
};

}  // namespace Tav::Testing
