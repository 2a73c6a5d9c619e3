/*
 * Pins down the key derivation and cipher behind the stored password. Fixed examples hold the
 * format still, round trips cover awkward passwords, and a table of bad inputs must each give no
 * value. Encrypt reports failure with an empty string and Decrypt with nullopt.
 */
#include "lobby/RememberedPassword.h"

#include <gtest/gtest.h>

namespace Tav::Lobby {
namespace {

using namespace RememberedPassword;

// Values computed with an independent tool, so that passwords stored by earlier builds stay
// readable.
constexpr char kKeyHex[] = "fad6a45091c8068ee37c65b8831f006f";

TEST(RememberedPasswordTest, KeyAndCipherKeepTheStoredFormat) {
    const QByteArray key = GetHashKey("abcd", "saltsalt");
    EXPECT_EQ(key.toHex(), kKeyHex);
    EXPECT_EQ(GetHashKey(QString::fromUtf8("päss"), QString::fromUtf8("Sälz")).toHex(),
              "284fa2e5f48369a84a3a82cdaa301788");

    const QString password = QString::fromUtf8("pässword-1");
    EXPECT_EQ(Encrypt(key, password), "AUTaV/eVaTchw/MXL2PYAg==");
    EXPECT_EQ(Decrypt(key, "AUTaV/eVaTchw/MXL2PYAg=="), password);
    // An empty password still fills one 16-byte block, 24 characters in Base64, so it differs from
    // the empty string of a failed Encrypt and decrypts to "" instead of nullopt.
    EXPECT_EQ(Encrypt(key, ""), "lCkffekw65WnJuL8VPcOMQ==");
    EXPECT_EQ(Decrypt(key, "lCkffekw65WnJuL8VPcOMQ=="), QString(""));
}

TEST(RememberedPasswordTest, RoundTripsAnyPassword) {
    const QByteArray key = GetHashKey("Zq", "pepper");
    // The 16-byte password ends exactly on a block boundary, where padding has to add a whole
    // block; the 300 letters run over many blocks.
    for (const QString& password : {QString("a"), QString("exactly16bytes!!"), QString(300, u'x'),
                                    QString::fromUtf8("日本語 ünd émoji 🎲"), QString("  spaces  ")}) {
        const QString stored = Encrypt(key, password);
        ASSERT_FALSE(stored.isEmpty());
        EXPECT_NE(stored, password);
        EXPECT_EQ(Decrypt(key, stored), password) << password.toStdString();
    }
}

TEST(RememberedPasswordTest, RefusesWhatItCannotReadBack) {
    // This is the key that "abcd" and "saltsalt" give, so rows using it fail because of their
    // stored text alone.
    const QByteArray key = QByteArray::fromHex(kKeyHex);
    const struct {
        const char* what;
        QByteArray key;
        QString stored;
    } cases[] = {
        {"wrong pass phrase", GetHashKey("abce", "saltsalt"), "AUTaV/eVaTchw/MXL2PYAg=="},
        {"wrong salt", GetHashKey("abcd", "saltsalT"), "AUTaV/eVaTchw/MXL2PYAg=="},
        {"tampered", key, "BUShH/fZgGhal/PPC2HBJw=="},
        {"truncated to part of a block", key, "AUShH/fZgGhal/PP"},
        {"one block too many", key, "AUShH/fZgGhal/PPC2HBJwAUTaV/eVaTchw/MXL2PYAg=="},
        {"not Base64", key, "AUShH/fZgGhal*PPC2HBJw=="},
        {"not Latin-1", key, QString::fromUtf8("AUShH/fZgGhal/PPC2HBJ€==")},
        {"empty", key, ""},
        {"plain text not UTF-8", key, "UuQkgzoOpR76cPE6iD568g=="},
        {"short key", QByteArray(8, 'k'), "AUTaV/eVaTchw/MXL2PYAg=="},
        {"no key", QByteArray(), "AUTaV/eVaTchw/MXL2PYAg=="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decrypt(c.key, c.stored), std::nullopt) << c.what;
    // The expected key has 16 bytes; 8 are refused here too, before anything could be stored under
    // it.
    EXPECT_EQ(Encrypt(QByteArray(8, 'k'), "secret"), QString());
}

}  // namespace
}  // namespace Tav::Lobby
