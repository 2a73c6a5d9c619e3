// Off loopback the server never listens in the clear.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "server/Server.h"

using namespace Tav;

TEST(ListenTest, OffLoopbackWithoutACertificateTheServerRefusesToStart) {
    QTemporaryDir folder;
    Server::ServerOptions options;
    options.databasePath = folder.filePath("server.sqlite");
    options.port = 0;
    options.address = QHostAddress::AnyIPv4;
    Server::ManualClock clock(0);
    Server::Server server(options, clock);
    QString reason;
    EXPECT_FALSE(server.Listen(&reason));
    EXPECT_TRUE(reason.contains("--cert")) << reason.toStdString();

    options.certificatePath = folder.filePath("missing.pem");
    options.keyPath = folder.filePath("missing.key");
    Server::Server withMissingFiles(options, clock);
    EXPECT_FALSE(withMissingFiles.Listen(&reason));
}
