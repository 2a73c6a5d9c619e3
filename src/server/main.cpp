// tav-server: the game's backend on one port and one database file.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

#include "server/Server.h"
#include "server/ServerClock.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("tav-server");
    QCommandLineParser parser;
    parser.setApplicationDescription("Backend for online Tav matches.");
    parser.addHelpOption();
    const QCommandLineOption listen("listen", "Address to listen on (default 127.0.0.1).", "address",
                                    "127.0.0.1");
    const QCommandLineOption port("port", "Port (0 picks a free one).", "port",
                                  QString::number(Tav::Server::ServerOptions::kDefaultPort));
    const QCommandLineOption database("db", "SQLite database file.", "file");
    const QCommandLineOption cert("cert", "PEM certificate; required off loopback.", "file");
    const QCommandLineOption key("key", "PEM private key of the certificate.", "file");
    const QCommandLineOption iterations("hash-iterations", "Password hash iterations.", "count",
                                        QString::number(Tav::Server::ServerOptions::kDefaultHashIterations));
    const QCommandLineOption rate("requests-per-second", "Requests a connection may send per second.", "rate",
                                  QString::number(Tav::Server::ServerOptions::kDefaultRequestsPerSecond));
    const QCommandLineOption mail(
        "mail-command", "Program that sends recovery mails (address as argument, mail on input).", "program");
    const QCommandLineOption outbox(
        "outbox", "Private folder for recovery mails when no mail program is set.", "folder");
    const QCommandLineOption testProvider(
        "test-provider-secret", "Turns on the local test sign-in provider with this secret.", "secret");
    parser.addOptions({listen, port, database, cert, key, iterations, rate, mail, outbox, testProvider});
    parser.process(app);

    Tav::Server::ServerOptions options;
    options.address = QHostAddress(parser.value(listen));
    options.port = static_cast<quint16>(parser.value(port).toUInt());
    options.databasePath = parser.value(database);
    if (options.databasePath.isEmpty()) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
        options.databasePath = folder + "/tav-server.sqlite";
    }
    options.mailCommand = parser.value(mail);
    options.outboxPath = parser.isSet(outbox) ? parser.value(outbox)
                                              : QFileInfo(options.databasePath).absolutePath() + "/outbox";
    options.testProviderSecret = parser.value(testProvider).toStdString();
    options.certificatePath = parser.value(cert);
    options.keyPath = parser.value(key);
    options.hashIterations = parser.value(iterations).toInt();
    options.requestsPerSecond = parser.value(rate).toDouble();
    options.requestBurst = options.requestsPerSecond * 2;

    Tav::Server::SystemClock clock;
    Tav::Server::Server server(options, clock);
    QString reason;
    if (!server.Listen(&reason)) {
        std::fprintf(stderr, "tav-server: %s\n", qPrintable(reason));
        return 1;
    }
    // Scripts wait for this line to know the port.
    std::printf("tav-server listening on port %u\n", static_cast<unsigned>(server.Port()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
