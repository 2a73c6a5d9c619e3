/*
 * Checks the file that holds an install's pass phrase and salt, from first creation to reuse,
 * repair and override. Open returns the stored pair, makes a new random one when the file is
 * missing or damaged, and gives nullopt when no file can be made. Each fixture test works in its
 * own temporary folder, and file modes are checked through POSIX calls.
 */
#include "lobby/SecureStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace Tav::Lobby {
namespace {

mode_t ModeOf(const QString& file) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    // The mask drops the file type bits and keeps the permissions. If stat fails, the zeroed
    // struct gives 0, which does not match 0600 either.
    return info.st_mode & 0777;
}

void WriteRaw(const QString& file, const QByteArray& content, mode_t mode) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
    out.close();
    // The mode is set after writing because the one a new file starts with depends on the
    // process's umask.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode), 0);
}

class SecureStoreTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // Built from dir, so it must stay declared after it.
    QString file = dir.filePath("secure-store");
};

TEST_F(SecureStoreTest, FirstUseMakesOwnerOnlySecretsThatLaterRunsReuse) {
    const auto made = SecureStore::Open(file);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->passPhrase.size(), SecureStore::kPassPhraseLetters);
    EXPECT_EQ(made->salt.size(), SecureStore::kSaltLetters);
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_FALSE(QFile::exists(file + ".new"));

    const auto again = SecureStore::Open(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->passPhrase, made->passPhrase);
    EXPECT_EQ(again->salt, made->salt);

    // Another install gets other secrets.
    QTemporaryDir other;
    const auto elsewhere = SecureStore::Open(other.filePath("secure-store"));
    ASSERT_TRUE(elsewhere);
    EXPECT_NE(elsewhere->passPhrase, made->passPhrase);
}

TEST_F(SecureStoreTest, AStoreOthersCouldReadIsNarrowedToItsOwner) {
    // The format is the pass phrase on one line and the salt on the next. Only the mode may change
    // here; the values must survive.
    WriteRaw(file, "abcd\nsaltsalt\n", 0644);
    const auto secrets = SecureStore::Open(file);
    ASSERT_TRUE(secrets);
    EXPECT_EQ(secrets->passPhrase, "abcd");
    EXPECT_EQ(secrets->salt, "saltsalt");
    EXPECT_EQ(ModeOf(file), 0600u);
}

TEST_F(SecureStoreTest, ADamagedStoreIsReplacedWithFreshSecrets) {
    // In turn: an empty file, no salt line, a space inside the pass phrase, an empty salt, and
    // bytes that are not UTF-8.
    for (const QByteArray& damaged : {QByteArray(), QByteArray("abcd"), QByteArray("ab cd\nsalt\n"),
                                      QByteArray("abcd\n\n"), QByteArray("\xff\xfe\nsalt\n")}) {
        WriteRaw(file, damaged, 0600);
        const auto secrets = SecureStore::Open(file);
        ASSERT_TRUE(secrets) << damaged.toStdString();
        EXPECT_EQ(secrets->passPhrase.size(), SecureStore::kPassPhraseLetters);
        // Opening again shows that the replacement reached the file and was not just returned.
        EXPECT_EQ(SecureStore::Open(file)->passPhrase, secrets->passPhrase);
    }
}

TEST_F(SecureStoreTest, SettingsOverrideTheStoreOnlyWithBothValues) {
    QSettings settings(dir.filePath("online.ini"), QSettings::IniFormat);
    // With the salt still unset this value is ignored whole, and the store file is made as usual.
    settings.setValue("secureStore/passPhrase", "Wxyz");
    auto secrets = SecureStore::Open(file, &settings);
    ASSERT_TRUE(secrets);
    EXPECT_NE(secrets->passPhrase, "Wxyz");
    EXPECT_TRUE(QFile::exists(file));

    settings.setValue("secureStore/salt", "Peppered");
    // The file from the first Open still exists, so this also shows that a complete pair in the
    // settings wins over it.
    secrets = SecureStore::Open(file, &settings);
    ASSERT_TRUE(secrets);
    EXPECT_EQ(secrets->passPhrase, "Wxyz");
    EXPECT_EQ(secrets->salt, "Peppered");
}

TEST_F(SecureStoreTest, NoSecretsWhereNoFileCanBeMade) {
    // Open does not create the missing parent folder.
    EXPECT_EQ(SecureStore::Open(dir.filePath("missing-folder/secure-store")), std::nullopt);
}

TEST(SecureStoreRandomTest, LettersOnlyAndOfTheAskedLength) {
    const QString text = SecureStore::RandomLetters(500);
    ASSERT_EQ(text.size(), 500);
    for (QChar c : text)
        EXPECT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'));
    // With 52 letters and 32 places, two equal draws are practically impossible, so a match would
    // mean the generator repeats itself.
    EXPECT_NE(SecureStore::RandomLetters(32), SecureStore::RandomLetters(32));
}

}  // namespace
}  // namespace Tav::Lobby
