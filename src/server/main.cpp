// tav-server: the game's backend on one port and one database file.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>
#include <cstdio>
#include <optional>

#include "server/Server.h"
#include "server/ServerClock.h"

namespace {

using Tav::Server::ServerOptions;

// A sign-in would take minutes above this; below the minimum a stolen table is cheap to crack.
constexpr int kMinHashIterations = 1000;
constexpr int kMaxHashIterations = 10'000'000;
constexpr int kMaxPort = 65535;
constexpr double kMaxRequestsPerSecond = 1e6;

// One set of option objects serves both sides: main registers them with the parser, and Read looks
// their values up through them. Numeric defaults are kept as text, so an option left out runs
// through the same parsing and range checks as a typed one.
struct Settings {
    QCommandLineOption listen{"listen", "Address to listen on (default 127.0.0.1).", "address", "127.0.0.1"};
    QCommandLineOption port{"port", "Port, 0 to 65535 (0 picks a free one).", "port",
                            QString::number(ServerOptions::kDefaultPort)};
    QCommandLineOption database{"db", "SQLite database file; its folder is made when missing.", "file"};
    QCommandLineOption cert{"cert", "PEM certificate; required off loopback.", "file"};
    QCommandLineOption key{"key", "PEM private key of the certificate.", "file"};
    QCommandLineOption iterations{
        "hash-iterations",
        QString("Password hash iterations (%1 to %2).").arg(kMinHashIterations).arg(kMaxHashIterations),
        "count", QString::number(ServerOptions::kDefaultHashIterations)};
    QCommandLineOption rate{"requests-per-second", "Requests a connection may send per second.", "rate",
                            QString::number(ServerOptions::kDefaultRequestsPerSecond)};
    QCommandLineOption mail{
        "mail-command", "Program that sends recovery mails (address as argument, mail on input).", "program"};
    QCommandLineOption outbox{"outbox", "Private folder for recovery mails when no mail program is set.",
                              "folder"};
    QCommandLineOption testProvider{"test-provider-secret",
                                    "Turns on the local test sign-in provider with this secret.", "secret"};
};

// The options the command line asks for, or the reason it cannot serve, naming the setting.
std::optional<ServerOptions> Read(const QCommandLineParser& parser, const Settings& settings,
                                  QString& error) {
    ServerOptions options;
    // Stores the reason and yields the empty result, so each failed check is a single return;
    // error is left untouched on success.
    const auto refuse = [&error](const QString& reason) {
        error = reason;
        return std::nullopt;
    };
    if (!parser.positionalArguments().isEmpty()) {
        return refuse("unexpected argument: " + parser.positionalArguments().first());
    }
    const QString address = parser.value(settings.listen);
    if (!options.address.setAddress(address)) {
        return refuse("--listen: not an IP address: " + address);
    }
    bool ok = false;
    // toUInt clears ok for text, a minus sign or an overflow, so only the upper bound needs its
    // own test: 65535 passes, 65536 is refused. The narrowing to quint16 below relies on this
    // check.
    const uint port = parser.value(settings.port).toUInt(&ok);
    if (!ok || port > kMaxPort) {
        return refuse(QString("--port: not a port number from 0 to %1: %2")
                          .arg(kMaxPort)
                          .arg(parser.value(settings.port)));
    }
    options.port = static_cast<quint16>(port);
    const int iterations = parser.value(settings.iterations).toInt(&ok);
    if (!ok || iterations < kMinHashIterations || iterations > kMaxHashIterations) {
        return refuse(QString("--hash-iterations: not a whole number from %1 to %2: %3")
                          .arg(kMinHashIterations)
                          .arg(kMaxHashIterations)
                          .arg(parser.value(settings.iterations)));
    }
    options.hashIterations = iterations;
    const double rate = parser.value(settings.rate).toDouble(&ok);
    if (!ok || !std::isfinite(rate) || rate <= 0 || rate > kMaxRequestsPerSecond) {
        return refuse("--requests-per-second: not a positive rate: " + parser.value(settings.rate));
    }
    options.requestsPerSecond = rate;
    options.requestBurst = rate * 2;
    options.certificatePath = parser.value(settings.cert);
    options.keyPath = parser.value(settings.key);
    if (options.certificatePath.isEmpty() != options.keyPath.isEmpty()) {
        return refuse("--cert and --key go together: give both or neither");
    }
    options.databasePath = parser.value(settings.database);
    // isSet separates an explicit empty --db from one left out: the first is refused, the second
    // takes the default path below.
    if (parser.isSet(settings.database) && options.databasePath.isEmpty()) {
        return refuse("--db: empty file name");
    }
    // AppDataLocation includes the application name, so main has to set that name before calling
    // Read.
    if (options.databasePath.isEmpty()) {
        options.databasePath =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/tav-server.sqlite";
    }
    const QString folder = QFileInfo(options.databasePath).absolutePath();
    // Has to be read before mkpath, which creates the folder and also succeeds when it already
    // exists; afterwards new and old could not be told apart.
    const bool folderIsNew = !QFileInfo::exists(folder);
    if (!QDir().mkpath(folder)) {
        return refuse("--db: cannot make the folder " + folder);
    }
    // The database holds addresses and password hashes: a folder made here is the server's
    // alone. A folder the host made keeps the rights the host gave it.
    if (folderIsNew) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    options.mailCommand = parser.value(settings.mail);
    // findExecutable resolves a bare name through PATH; the second test accepts a path to an
    // executable file. An explicit empty value fails both and is refused, while an absent option
    // skips the check.
    if (parser.isSet(settings.mail) && QStandardPaths::findExecutable(options.mailCommand).isEmpty() &&
        !QFileInfo(options.mailCommand).isExecutable()) {
        return refuse("--mail-command: no such program: " + options.mailCommand);
    }
    // Without --outbox the folder sits beside the database: /srv/tav/game.sqlite gives
    // /srv/tav/outbox. So only an explicit empty value can trip the next check.
    options.outboxPath = parser.isSet(settings.outbox) ? parser.value(settings.outbox) : folder + "/outbox";
    if (options.outboxPath.isEmpty()) {
        return refuse("--outbox: empty folder name");
    }
    options.testProviderSecret = parser.value(settings.testProvider).toStdString();
    if (parser.isSet(settings.testProvider) && options.testProviderSecret.empty()) {
        return refuse("--test-provider-secret: empty secret");
    }
    return options;
}

}  // namespace

// Turns the command line into options, starts listening and then hands control to the event loop,
// whose result is the exit code. Bad options and a failed Listen both print their reason on stderr
// and return 1 before the loop starts.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("tav-server");
    QCommandLineParser parser;
    parser.setApplicationDescription("Backend for online Tav matches.");
    parser.addHelpOption();
    const Settings settings;
    parser.addOptions({settings.listen, settings.port, settings.database, settings.cert, settings.key,
                       settings.iterations, settings.rate, settings.mail, settings.outbox,
                       settings.testProvider});
    // Ends the process itself for --help or an unknown option, so Read sees only a command line
    // that parsed.
    parser.process(app);

    QString error;
    const auto options = Read(parser, settings, error);
    if (!options) {
        std::fprintf(stderr, "tav-server: %s\n", qPrintable(error));
        return 1;
    }
    // Declared before the server that is handed it, so that it is destroyed after the server.
    Tav::Server::SystemClock clock;
    Tav::Server::Server server(*options, clock);
    QString reason;
    if (!server.Listen(&reason)) {
        std::fprintf(stderr, "tav-server: %s\n", qPrintable(reason));
        return 1;
    }
    // Scripts wait for this line to know the port.
    std::printf("tav-server listening on port %u\n", static_cast<unsigned>(server.Port()));
    // Piped stdout is usually block buffered; without the flush the line could stay in the buffer
    // while the loop runs.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
