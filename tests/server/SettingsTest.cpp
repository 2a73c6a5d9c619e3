// The real server program started with each bad setting: it refuses at once, naming the
// setting, instead of listening on another port or failing at the first sign-up.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int kWaitMs = 10000;

struct Outcome {
    int exitCode = -1;
    QString errors;
    QString output;
};

// Runs the server and stops it once it says that it listens.
Outcome Start(const QStringList& arguments) {
    QProcess process;
    process.setProgram(TAV_SERVER_BIN);
    process.setArguments(arguments);
    process.start();
    Outcome run;
    if (!process.waitForStarted(kWaitMs)) {
        return run;
    }
    QByteArray out;
    while (process.state() == QProcess::Running && !out.contains('\n') && process.waitForReadyRead(kWaitMs)) {
        out += process.readAllStandardOutput();
    }
    if (process.state() == QProcess::Running) {
        process.kill();
    }
    process.waitForFinished(kWaitMs);
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(out + process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace

TEST(SettingsTest, EachBadSettingIsRefusedAtStartWithAMessageNamingIt) {
    QTemporaryDir folder;
    const QString db = folder.filePath("server.sqlite");
    QFile plainFile(folder.filePath("a-file"));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    const struct {
        QStringList arguments;
        const char* named;
    } cases[] = {
        {{"--hash-iterations", "abc"}, "--hash-iterations"},
        {{"--hash-iterations", "0"}, "--hash-iterations"},
        {{"--hash-iterations", "999"}, "--hash-iterations"},
        {{"--port", "70000"}, "--port"},
        {{"--port", "abc"}, "--port"},
        {{"--port", "-1"}, "--port"},
        {{"--listen", "nonsense"}, "--listen"},
        {{"--requests-per-second", "0"}, "--requests-per-second"},
        {{"--requests-per-second", "abc"}, "--requests-per-second"},
        {{"--cert", folder.filePath("tav.pem")}, "--key"},
        {{"--key", folder.filePath("tav.key")}, "--cert"},
        {{"--mail-command", folder.filePath("no-such-program")}, "--mail-command"},
        {{"extra"}, "extra"},
    };
    for (const auto& c : cases) {
        const Outcome run = Start(QStringList{"--port", "0", "--db", db} << c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.contains(c.named))
            << c.arguments.join(' ').toStdString() << ": " << run.errors.toStdString();
        EXPECT_FALSE(run.output.contains("listening")) << c.arguments.join(' ').toStdString();
    }
    // A database folder that cannot be made, under a plain file.
    const Outcome blocked = Start({"--port", "0", "--db", folder.filePath("a-file/tav/tav.sqlite")});
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_TRUE(blocked.errors.contains("--db")) << blocked.errors.toStdString();
}

// A host's first start: the database's folder does not exist yet; the server makes it.
TEST(SettingsTest, TheDatabaseFolderIsMadeWhenMissing) {
    QTemporaryDir folder;
    const QString db = folder.filePath("var/lib/tav/tav.sqlite");
    const Outcome run = Start({"--port", "0", "--db", db});
    EXPECT_TRUE(run.output.startsWith("tav-server listening on port ")) << run.errors.toStdString();
    EXPECT_TRUE(QFile::exists(db));
    // It holds addresses and password hashes: the folder the server made is the server's alone.
    EXPECT_EQ(QFileInfo(folder.filePath("var/lib/tav")).permissions() &
                  (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther | QFile::ReadGroup |
                   QFile::WriteGroup | QFile::ExeGroup),
              QFileDevice::Permissions());
}
