/*
 * Turns the command line into settings, or into a reason for refusing it. Parse reads the options,
 * rejects stray arguments, then checks the window, backend and scene values in turn, stopping at
 * the first bad one. Options not given keep the defaults of the struct.
 */
#include "platform/LaunchSettings.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace Tav::Platform {

namespace {
constexpr int kMaxWindowSide = 8192;

// The message is dropped when the caller passed no place for it.
bool Fail(QString* error, const QString& message) {
    if (error != nullptr) {
        *error = message;
    }
    return false;
}
}  // namespace

std::optional<LaunchSettings> LaunchSettings::Parse(const QStringList& arguments, QString* error) {
    QCommandLineParser parser;
    const QCommandLineOption window(QStringLiteral("window"), QStringLiteral("Window size, as WxH."),
                                    QStringLiteral("WxH"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Data folder."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption backend(QStringLiteral("backend"), QStringLiteral("Backend address."),
                                     QStringLiteral("URL"));
    const QCommandLineOption scene(QStringLiteral("scene"), QStringLiteral("First scene."),
                                   QStringLiteral("N"));
    parser.addOptions({window, dataDir, backend, scene});
    // Unlike process(), parse() returns on an error instead of ending the program, so the caller
    // decides what to do.
    if (!parser.parse(arguments)) {
        Fail(error, parser.errorText());
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        Fail(error, QStringLiteral("unexpected argument ") + parser.positionalArguments().first());
        return std::nullopt;
    }
    LaunchSettings settings;
    if (parser.isSet(window)) {
        static const QRegularExpression pattern(QStringLiteral("^(\\d+)x(\\d+)$"));
        const auto match = pattern.match(parser.value(window));
        // A failed match and a number too large for int both give 0, which the range check below
        // turns away along with sides above 8192.
        const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
        if (width <= 0 || height <= 0 || width > kMaxWindowSide || height > kMaxWindowSide) {
            Fail(error, QStringLiteral("--window wants WxH, such as 390x844"));
            return std::nullopt;
        }
        settings.window = QSize(width, height);
    }
    // Needs no isSet test: an absent option yields an empty string, which DataFolder takes as the
    // platform's location.
    settings.dataDir = parser.value(dataDir);
    if (parser.isSet(backend)) {
        settings.backend = QUrl(parser.value(backend), QUrl::StrictMode);
        // Text such as "play/lobby" is a valid relative URL, so the scheme is checked separately.
        if (!settings.backend.isValid() || settings.backend.scheme().isEmpty()) {
            Fail(error, QStringLiteral("--backend wants a URL, such as wss://host:port"));
            return std::nullopt;
        }
    }
    if (parser.isSet(scene)) {
        bool ok = false;
        settings.scene = parser.value(scene).toInt(&ok);
        // "abc" fails the conversion, while "-1" converts and is refused by the sign test.
        if (!ok || settings.scene < 0) {
            Fail(error, QStringLiteral("--scene wants a scene number"));
            return std::nullopt;
        }
    }
    return settings;
}

}  // namespace Tav::Platform
