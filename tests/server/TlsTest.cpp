// TLS: either common kind of key serves a real handshake, and files that cannot serve stop
// the server before it claims to listen, with the reason.
#include "ServerFixture.h"
#include "TestCertificate.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

class TlsTest : public ServerFixture {
  protected:
    // The fixture's own plain server is not used here.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    bool ListenWith(const QString& certificate, const QString& key, QString* reason) {
        options.port = 0;
        options.databasePath = folder.filePath("server.sqlite");
        options.hashIterations = kTestHashIterations;
        options.certificatePath = certificate;
        options.keyPath = key;
        server = std::make_unique<Server::Server>(options, clock);
        return server->Listen(reason);
    }
};

}  // namespace

TEST_F(TlsTest, RsaAndEcKeysBothServeAPlayerOverARealHandshake) {
    for (const auto kind : {TestCertificate::Kind::Rsa, TestCertificate::Kind::Ec}) {
        const bool rsa = kind == TestCertificate::Kind::Rsa;
        SCOPED_TRACE(rsa ? "RSA" : "EC");
        const auto made = TestCertificate::Make(kind, folder.path(), rsa ? "rsa" : "ec");
        QString reason;
        ASSERT_TRUE(ListenWith(made.certificatePath, made.keyPath, &reason)) << reason.toStdString();
        WireClient player(QUrl(QString("wss://127.0.0.1:%1").arg(server->Port())), {made.certificate});
        ASSERT_TRUE(player.IsConnected()) << "no TLS handshake";
        EXPECT_TRUE(player.RegisterAndLogin(rsa ? "rosa" : "ezra", "a-password"));
        player.Close();
    }
}

TEST_F(TlsTest, FilesThatCannotServeStopTheServerWithTheReason) {
    const auto rsa = TestCertificate::Make(TestCertificate::Kind::Rsa, folder.path(), "rsa");
    const auto ec = TestCertificate::Make(TestCertificate::Kind::Ec, folder.path(), "ec");
    const auto expired = TestCertificate::Make(TestCertificate::Kind::Ec, folder.path(), "old", -1);
    QFile garbage(folder.filePath("garbage.key"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("-----BEGIN PRIVATE KEY-----\nnot a key\n-----END PRIVATE KEY-----\n");
    garbage.close();
    const struct {
        QString certificate;
        QString key;
        const char* reason;
    } cases[] = {
        {rsa.certificatePath, ec.keyPath, "is not the key of the certificate"},
        {ec.certificatePath, rsa.keyPath, "is not the key of the certificate"},
        {rsa.certificatePath, garbage.fileName(), "no PEM private key"},
        {rsa.keyPath, rsa.keyPath, "no PEM certificate"},
        {expired.certificatePath, expired.keyPath, "is valid only from"},
        {folder.filePath("missing.pem"), rsa.keyPath, "the certificate cannot be read"},
        {rsa.certificatePath, folder.filePath("missing.key"), "the key cannot be read"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.reason);
        QString reason;
        EXPECT_FALSE(ListenWith(refused.certificate, refused.key, &reason));
        EXPECT_TRUE(reason.contains(refused.reason)) << reason.toStdString();
        EXPECT_EQ(server->Port(), 0) << "nothing listens";
    }
}
