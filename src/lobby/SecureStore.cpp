/*
 * Supplies the pass phrase and salt for the stored login. Open takes them from the overrides if
 * both are set, else from the store file, else makes random ones and writes them to that file for
 * the next start.
 */
#include "lobby/SecureStore.h"

#include <QFile>

#include <algorithm>

#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tav::Lobby {

namespace {

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kLetterCount = 52;
// The largest multiple of 52 below 256, so that every letter is equally likely.
constexpr int kFairLimit = 208;
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// One line each: the pass phrase, then the salt.
std::optional<StoreSecrets> Parse(const QByteArray& content) {
    const QList<QByteArray> lines = content.split('\n');
    // A file written here ends in a newline and so splits into three pieces, the last one empty;
    // extra lines are ignored.
    if (lines.size() < 2)
        return std::nullopt;
    StoreSecrets secrets{QString::fromLatin1(lines[0].trimmed()), QString::fromLatin1(lines[1].trimmed())};
    const auto letters = [](const QString& text) {
        return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
            return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        });
    };
    if (!letters(secrets.passPhrase) || !letters(secrets.salt))
        return std::nullopt;
    return secrets;
}

std::optional<StoreSecrets> ReadFile(const QString& storeFile) {
    const QByteArray path = QFile::encodeName(storeFile);
    // O_NOFOLLOW makes the open fail if the path itself is a symbolic link.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    // Checked on the open descriptor, so the file examined is the one that is read, even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return std::nullopt;
    }
    if ((info.st_mode & 0777) != kOwnerOnly)
        ::fchmod(fd, kOwnerOnly);
    QByteArray content;
    char buffer[256];
    // Reading stops at 4096 bytes, which bounds the memory used if the file is unexpectedly large.
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0 && content.size() < 4096;) {
        content.append(buffer, got);
    }
    ::close(fd);
    return Parse(content);
}

// Written beside the file and renamed over it, so a crash never leaves half a store, and made
// owner-only before any secret is in it.
bool WriteFile(const QString& storeFile, const StoreSecrets& secrets) {
    const QByteArray path = QFile::encodeName(storeFile);
    // A leftover from an interrupted write is removed first, because O_EXCL refuses a name that
    // exists. Being in the same directory keeps the rename within one file system.
    const QByteArray temporary = path + ".new";
    ::unlink(temporary.constData());
    const int fd =
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (fd < 0)
        return false;
    const QByteArray content = secrets.passPhrase.toLatin1() + '\n' + secrets.salt.toLatin1() + '\n';
    // The umask can take bits away from the mode given to open, so it is set again. A short write
    // counts as failure, and fsync puts the content on disk before the rename.
    bool ok = ::fchmod(fd, kOwnerOnly) == 0 &&
              ::write(fd, content.constData(), static_cast<size_t>(content.size())) == content.size() &&
              ::fsync(fd) == 0;
    // close stands first so that it runs even when ok is already false.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), path.constData()) == 0;
    if (!ok)
        ::unlink(temporary.constData());
    return ok;
}

}  // namespace

QString SecureStore::RandomLetters(int count) {
    QString text;
    unsigned char bytes[64];
    while (text.size() < count) {
        if (RAND_bytes(bytes, sizeof bytes) != 1)
            return {};
        for (unsigned char b : bytes) {
            // Byte 207 gives 207 % 52 = 51, the letter z; 208 and above are skipped, so the outer
            // loop draws more bytes until the count is reached.
            if (b < kFairLimit && text.size() < count)
                text.append(QChar::fromLatin1(kLetters[b % kLetterCount]));
        }
    }
    return text;
}

std::optional<StoreSecrets> SecureStore::Open(const QString& storeFile, const QSettings* overrides) {
    if (overrides) {
        const QString phrase = overrides->value("secureStore/passPhrase").toString();
        const QString salt = overrides->value("secureStore/salt").toString();
        // Both must be set, or neither is used. They are taken as they stand, without the
        // letters-only check, and are not written to the file.
        if (!phrase.isEmpty() && !salt.isEmpty())
            return StoreSecrets{phrase, salt};
    }
    if (auto stored = ReadFile(storeFile))
        return stored;
    StoreSecrets made{RandomLetters(kPassPhraseLetters), RandomLetters(kSaltLetters)};
    // Secrets that could not be saved are not handed out, since a password encrypted with them
    // would be unreadable after a restart.
    if (made.passPhrase.isEmpty() || made.salt.isEmpty() || !WriteFile(storeFile, made))
        return std::nullopt;
    return made;
}

}  // namespace Tav::Lobby
