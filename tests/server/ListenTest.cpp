// Off loopback the server never listens in the clear.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <utility>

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

    // The folder is fresh, so neither file exists: paths that are set but lead nowhere must be
    // refused as unset ones are.
    options.certificatePath = folder.filePath("missing.pem");
    options.keyPath = folder.filePath("missing.key");
    Server::Server withMissingFiles(options, clock);
    // Only the refusal is checked here, since reason is shared with the first server and may still
    // hold its text.
    EXPECT_FALSE(withMissingFiles.Listen(&reason));
}

// Settings given in code rather than on the command line are checked too: a zero session
// lifetime or mail budget would sign nobody in or send no mail, silently.
TEST(ListenTest, AServerWithAnUnusableLimitRefusesToStartNamingIt) {
    QTemporaryDir folder;
    Server::ManualClock clock(0);
    // Each name does two jobs: it is the option that the function spoils and the word that the
    // reason must contain, so renaming an option means changing both.
    const std::pair<const char*, std::function<void(Server::ServerOptions&)>> cases[] = {
        {"hashIterations", [](auto& o) { o.hashIterations = 0; }},
        {"sessionMs", [](auto& o) { o.sessionMs = 0; }},
        {"addressFailures", [](auto& o) { o.addressFailures = -1; }},
        {"mailsPerAddress", [](auto& o) { o.mailsPerAddress = 0; }},
        {"recoveriesPerConnection", [](auto& o) { o.recoveriesPerConnection = 0; }},
        {"openPerAccount", [](auto& o) { o.openPerAccount = 0; }},
        {"maxUnsentBytes", [](auto& o) { o.maxUnsentBytes = 0; }},
    };
    for (const auto& [name, spoil] : cases) {
        // Fresh options for each row keep a single limit wrong at a time, so the reason cannot owe
        // its name to an earlier row.
        Server::ServerOptions options;
        options.databasePath = folder.filePath("server.sqlite");
        options.port = 0;
        spoil(options);
        Server::Server server(options, clock);
        QString reason;
        EXPECT_FALSE(server.Listen(&reason)) << name;
        EXPECT_TRUE(reason.contains(name)) << name << ": " << reason.toStdString();
    }
}
